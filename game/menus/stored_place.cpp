/*
 * Reads the saved station and direction and checks each before handing it out, so callers get a
 * station name that parses and a direction of -1 or 1. Bad values are overwritten with the
 * default, which keeps the error from repeating on the next read.
 */
#include "game/menus/stored_place.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/data/cities.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

namespace {

constexpr int32_t kDefaultDirection = -1;

}  // namespace

std::string StoredLastStation() {
    const std::string fallback(EnumNames<Cities>::names[0]);
    if (!engine::prefs::HasKey(keys::kLastStation))
        return fallback;
    const std::string stored = engine::prefs::GetString(keys::kLastStation);
    if (ParseCities(stored))
        return stored;
    engine::log::Error("Saved game: the last station \"" + stored +
                       "\" is no station of the line; starting at " + fallback);
    engine::prefs::SetString(keys::kLastStation, fallback);
    return fallback;
}

int32_t StoredDirection() {
    if (!engine::prefs::HasKey(keys::kLastDirection))
        return kDefaultDirection;
    // The default 0 is neither direction, so a value that does not read as an integer also ends in
    // the error below, where stored text is quoted as it stands.
    const int32_t stored = engine::prefs::GetInt(keys::kLastDirection, 0);
    if (stored == -1 || stored == 1)
        return stored;
    engine::log::Error("Saved game: the direction " +
                       (engine::prefs::GetString(keys::kLastDirection).empty()
                            ? std::to_string(stored)
                            : "\"" + engine::prefs::GetString(keys::kLastDirection) + "\"") +
                       " is neither -1 nor 1; using " + std::to_string(kDefaultDirection));
    engine::prefs::SetInt(keys::kLastDirection, kDefaultDirection);
    return kDefaultDirection;
}

}  // namespace railmoor
