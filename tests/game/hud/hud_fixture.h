#pragma once
// A driving scene for the HUD tests: a 1920 x 1080 screen with the driving HUD (throttle and
// brake sliders, gauges, safe-brake switch, horn, bell, light and mail-hook buttons), a convoy
// with its locomotive, smoke, headlight and sound controller, and the minimap hub with its
// message panel. Every frame is one physics step of 0.02 s. Sounds are recorded by a backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/track/custom_ui_button.h"
#include "game/track/game_hud_slider_event_handler.h"
#include "game/track/sound_controller.h"
#include "game/track/vort_train_engine.h"

namespace hud_testing {

using namespace railmoor;

// Counts what the game asks of the sound device, per source.
class SoundLog : public engine::AudioBackend {
  public:
    void Play(engine::AudioSource& source) override { plays.push_back(&source); }
    void Stop(engine::AudioSource&) override {}
    void Refresh(engine::AudioSource&) override {}
    void Forget(engine::AudioSource&) override {}
    int Plays(const engine::AudioSource* source) const {
        int n = 0;
        for (const engine::AudioSource* s : plays)
            n += s == source;
        return n;
    }
    std::vector<engine::AudioSource*> plays;
};

class HudTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    HudTest();
    ~HudTest() override;

    // Screen point of a HUD element's centre.
    static engine::Vector2 Centre(const engine::GameObject& element);
    static void Click(const engine::GameObject& element);
    void Frames(int count, float dt = kStep);
    engine::AudioSource* Source(const std::string& name, bool loop = false);
    // The text the message panel was last asked to show.
    std::string Message() const;
    engine::GameObject* Control(const std::string& name) const;

    engine::Runtime runtime;
    SoundLog sounds;
    engine::GameObject* hud = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Slider* throttle = nullptr;
    engine::Slider* brake = nullptr;
    engine::GameObject* convoy = nullptr;
    VortTrainEngine* locomotive = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    engine::Light* headlight = nullptr;
    SoundController* sound = nullptr;
    MiniMapMenuManager* hub = nullptr;
    MiniMapNoMoneyBhehaviour* messages = nullptr;

  private:
    engine::GameObject* Button(const std::string& name, engine::Vector2 at, bool isSwitch);
    engine::Slider* MakeSlider(const std::string& name, engine::Vector2 at);
    void BuildHud();
    void BuildConvoy();
    void BuildHub();
    std::shared_ptr<engine::AudioClip> clip_;
};

}  // namespace hud_testing
