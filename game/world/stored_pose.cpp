/*
 * Moves a pose between its vectors and the preferences store. Load picks a free name, records it
 * in a process-wide map and fills the key list; Save reuses those keys and does nothing until a
 * Load has run. Release gives the name back, from the destructor or when Load is called again.
 */
#include "game/world/stored_pose.h"

#include <map>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

// Owner names in use by live poses, with how many claimed each.
std::map<std::string, int>& Claims() {
    static std::map<std::string, int> claims;
    return claims;
}

// Fields 0 to 2 are the position's x, y, z and 3 to 5 the rotation's: 4 picks the rotation, and 4
// % 3 = 1 its y.
float& Field(engine::Vector3& position, engine::Vector3& rotation, int field) {
    engine::Vector3& v = field < 3 ? position : rotation;
    return field % 3 == 0 ? v.x : field % 3 == 1 ? v.y : v.z;
}

}  // namespace

StoredPose::~StoredPose() {
    Release();
}

void StoredPose::Release() {
    if (!claimed_)
        return;
    auto it = Claims().find(owner_);
    if (it != Claims().end() && --it->second <= 0)
        Claims().erase(it);
    claimed_ = false;
}

void StoredPose::Load(const std::string& owner, engine::Vector3& position,
                      engine::Vector3& rotation) {
    // Drops the former claim first, so that loading the same owner again gets its plain name and
    // not "#2".
    Release();
    owner_ = owner;
    for (int n = 2; Claims().contains(owner_); ++n)
        owner_ = owner + "#" + std::to_string(n);
    if (owner_ != owner)
        engine::log::Warning("Another object keeps its pose as '" + owner +
                             "'; this one is kept as '" + owner_ + "'");
    Claims()[owner_] = 1;
    claimed_ = true;
    for (int field = 0; field < 6; ++field) {
        const std::string& key = keys_[field] = keys::PoseKey(owner_, field);
        float& value = Field(position, rotation, field);
        if (engine::prefs::HasKey(key))
            value = engine::prefs::GetFloat(key);
        else
            engine::prefs::SetFloat(key, value);
    }
}

void StoredPose::Save(const engine::Vector3& position, const engine::Vector3& rotation) {
    // Copies, since Field takes non-const references.
    engine::Vector3 p = position, r = rotation;
    if (!claimed_)
        return;
    for (int field = 0; field < 6; ++field) {
        const std::string& key = keys_[field];
        float value = Field(p, r, field);
        if (!engine::prefs::HasKey(key) || engine::prefs::GetFloat(key) != value)
            engine::prefs::SetFloat(key, value);
    }
}

}  // namespace railmoor
