/*
 * Keeps one table row per setting and puts reads, steps and changes through it. StoredSetting
 * turns what the preferences store holds into one of the row's choices, SteppedSetting walks on
 * from that value, and ChangeSetting checks, stores and then applies a new one.
 * ApplyStoredSettings sends the stored values through the same Apply switch, which hands each to
 * the engine or the social service. A new setting therefore needs a row here, a case in Apply and
 * a case in SettingText.
 */
#include "game/menus/settings_options.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/pref_keys.h"
#include "toolkit/social/nuv_social.h"

namespace railmoor {
namespace {

using engine::QualitySettings::kAutomaticLevel;

// Given to GetInt as its default, so a stored value that does not read as an integer comes back as
// this and StoredText prints it as text or as a float instead.
constexpr int32_t kNotAnInteger = std::numeric_limits<int32_t>::min();
const std::vector<int32_t> kOnOff{0, 1};
const std::vector<int32_t> kPercent{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Volumes and the UI scale are kept as whole percentages: 70 becomes 0.7 and 125 becomes 1.25.
float Fraction(int32_t percent) {
    return static_cast<float>(percent) / 100.0f;
}

void ApplyQuality(int32_t level) {
    if (level == kAutomaticLevel) {
        // At start the loading scene picks the level; from the screen it is picked now.
        if (engine::QualitySettings::GetQualityLevel() != kAutomaticLevel)
            NuvLoadingScene::ApplyAutomaticQuality();
        return;
    }
    engine::QualitySettings::SetQualityLevel(level, true);
}

// Neither stores the value nor checks it against the choices, so callers pass one that came from
// StoredSetting or passed IsChoice.
void Apply(Setting setting, int32_t value) {
    switch (setting) {
        case Setting::Quality:
            ApplyQuality(value);
            break;
        case Setting::MasterVolume:
            engine::AudioListener::SetVolume(Fraction(value));
            break;
        case Setting::EffectsVolume:
            engine::AudioListener::SetGroupVolume(engine::SoundGroup::Effects, Fraction(value));
            break;
        case Setting::EngineVolume:
            engine::AudioListener::SetGroupVolume(engine::SoundGroup::Engine, Fraction(value));
            break;
        case Setting::FullScreen:
            engine::Screen::SetFullScreen(value == 1);
            break;
        case Setting::VSync:
            engine::Screen::SetVSync(value == 1);
            break;
        case Setting::FrameRateCap:
            engine::Screen::SetFrameRateCap(value);
            break;
        case Setting::UiScale:
            engine::CanvasScaler::SetUserScale(Fraction(value));
            break;
        case Setting::DepartureFilms:
            // The social service reads the flag itself when it starts; a change reaches a running
            // one here (looked up, so that no hub is made for it).
            if (!engine::Runtime::HasCurrent())
                break;
            if (auto* social = engine::FindObjectOfType<NuvSocial>(true))
                social->spendProbability = value == 1;
            break;
    }
}

// What a stored value that is no choice holds, for the error line.
std::string StoredText(std::string_view key, int32_t value) {
    if (value != kNotAnInteger)
        return std::to_string(value);
    if (std::string text = engine::prefs::GetString(key); !text.empty())
        return "\"" + text + "\"";
    return engine::FormatNumber(engine::prefs::GetFloat(key));
}

bool IsChoice(const SettingOption& option, int32_t value) {
    return std::find(option.choices.begin(), option.choices.end(), value) != option.choices.end();
}

}  // namespace

// Built on the first call from copies of kOnOff and kPercent, so that call must not come from
// another file's static initializer, which may run before the two lists are filled. Each fallback
// must be among its own row's choices, because StoredSetting returns it unchecked and
// SteppedSetting looks it up there.
const std::vector<SettingOption>& SettingOptions() {
    static const std::vector<SettingOption> options{
        {Setting::Quality,
         keys::kSettingQuality,
         "QUALITY",
         {kAutomaticLevel, 0, 1, 2, 3, 4, 5},
         kAutomaticLevel},
        {Setting::MasterVolume, keys::kSettingMasterVolume, "MASTER VOLUME", kPercent, 100},
        {Setting::EffectsVolume, keys::kSettingEffectsVolume, "EFFECTS VOLUME", kPercent, 100},
        {Setting::EngineVolume, keys::kSettingEngineVolume, "ENGINE VOLUME", kPercent, 100},
        {Setting::FullScreen, keys::kSettingFullScreen, "FULL SCREEN", kOnOff, 0},
        {Setting::VSync, keys::kSettingVSync, "VSYNC", kOnOff, 1},
        {Setting::FrameRateCap,
         keys::kSettingFrameRateCap,
         "FRAME RATE CAP",
         {0, 30, 60, 120, 144},
         0},
        {Setting::UiScale, keys::kSettingUiScale, "UI SCALE", {80, 90, 100, 110, 125}, 100},
        {Setting::DepartureFilms, keys::kNuvSocialSpendProbability, "DEPARTURE FILMS", kOnOff, 0},
    };
    return options;
}

// Relies on the table having a row for each Setting member, as the search result is dereferenced
// directly.
const SettingOption& OptionOf(Setting setting) {
    const auto& options = SettingOptions();
    return *std::find_if(options.begin(), options.end(),
                         [setting](const SettingOption& o) { return o.setting == setting; });
}

int32_t StoredSetting(Setting setting) {
    const SettingOption& option = OptionOf(setting);
    if (!engine::prefs::HasKey(option.key))
        return option.fallback;
    const int32_t value = engine::prefs::GetInt(option.key, kNotAnInteger);
    if (IsChoice(option, value))
        return value;
    // A stored UI scale of 95 is logged as "UI SCALE 95" with "using 100%", and 100 is written
    // back, so the next read finds a valid choice and logs nothing.
    engine::log::Error("Settings: the stored " + std::string(option.label) + " " +
                       StoredText(option.key, value) + " is not one of its choices; using " +
                       SettingText(setting, option.fallback));
    engine::prefs::SetInt(option.key, option.fallback);
    return option.fallback;
}

std::string SettingText(Setting setting, int32_t value) {
    switch (setting) {
        case Setting::Quality:
            return value == kAutomaticLevel ? "AUTO" : std::to_string(value);
        case Setting::MasterVolume:
        case Setting::EffectsVolume:
        case Setting::EngineVolume:
        case Setting::UiScale:
            return std::to_string(value) + "%";
        case Setting::FullScreen:
        case Setting::VSync:
            return value == 1 ? "ON" : "OFF";
        case Setting::FrameRateCap:
            return value == 0 ? "NONE" : std::to_string(value) + " FPS";
        case Setting::DepartureFilms:
            return value == 1 ? "OFF" : "ON";
    }
    return {};
}

int32_t SteppedSetting(Setting setting, int steps) {
    const std::vector<int32_t>& choices = OptionOf(setting).choices;
    const auto count = static_cast<int>(choices.size());
    const auto at = static_cast<int>(
        std::find(choices.begin(), choices.end(), StoredSetting(setting)) - choices.begin());
    // The remainder of a negative number is not positive in C++, so count is added and the
    // remainder taken again. From UI scale 80, index 0 of 5, a step of -1 gives -1, then 4, which
    // is 125.
    return choices[static_cast<size_t>(((at + steps) % count + count) % count)];
}

bool ChangeSetting(Setting setting, int32_t value) {
    const SettingOption& option = OptionOf(setting);
    if (!IsChoice(option, value))
        return false;
    {
        // The inner scope ends the action before Apply runs, so the value is committed first and
        // then takes effect.
        engine::prefs::Action change;
        engine::prefs::SetInt(option.key, value);
    }
    Apply(setting, value);
    return true;
}

// Reading through StoredSetting also repairs bad stored values, and settings with no key are
// applied at their defaults.
void ApplyStoredSettings() {
    for (const SettingOption& option : SettingOptions())
        Apply(option.setting, StoredSetting(option.setting));
}

}  // namespace railmoor
