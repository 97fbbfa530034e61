/*
 * Keeps the quality settings in force as a working copy of one row of a fixed table.
 * SetQualityLevel replaces the copy, SetAntiAliasing alters it, and current() hands out a
 * reference to it, so a holder sees later changes while the table stays as configured.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>
#include <array>

namespace engine::QualitySettings {
namespace {

// Rows are found by level number, so their order is part of their meaning.
const std::array<QualityLevel, kLevelCount>& Table() {
    static const std::array<QualityLevel, kLevelCount> table{{
        {"Fastest", 250, 0.25f, false, 512, 0, 0.5f, 0.7f},
        {"Fast", 400, 0.4f, false, 512, 0, 0.7f, 0.8f},
        {"Simple", 600, 0.6f, false, 1024, 0, 0.85f, 1},
        {"Good", 900, 0.8f, true, 1024, 2, 1.0f, 1},
        {"Beautiful", 1400, 1.0f, true, 2048, 4, 1.4f, 1},
        {"Fantastic", 2000, 1.0f, true, 4096, 4, 2.0f, 1},
        {"Automatic", 900, 0.8f, true, 1024, 2, 1.0f, 1},
    }};
    return table;
}

struct State {
    int level = kAutomaticLevel;
    QualityLevel settings = Table()[kAutomaticLevel];
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

int GetQualityLevel() {
    return Get().level;
}

void SetQualityLevel(int level, bool applyExpensiveChanges) {
    level = std::clamp(level, 0, kLevelCount - 1);
    State& s = Get();
    // Read before the copy is overwritten, so that the old sample count can be put back.
    int samples = s.settings.antiAliasing;
    s.level = level;
    s.settings = Table()[static_cast<size_t>(level)];
    if (!applyExpensiveChanges)
        s.settings.antiAliasing = samples;
}

const QualityLevel& current() {
    return Get().settings;
}

const QualityLevel& Level(int level) {
    return Table()[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

int antiAliasing() {
    return Get().settings.antiAliasing;
}

void SetAntiAliasing(int samples) {
    // Multisampling comes in powers of two up to 8; anything below 2 is off.
    int valid = 0;
    // The last match wins: 5 samples pass 2 and 4, giving 4.
    for (int n : {2, 4, 8})
        if (samples >= n)
            valid = n;
    Get().settings.antiAliasing = valid;
}

void Reset() {
    Get() = State{};
}

}  // namespace engine::QualitySettings
