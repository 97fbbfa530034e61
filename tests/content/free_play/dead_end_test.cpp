#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/slider.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game_fixture.h"
#include "toolkit/ads/house_film.h"

namespace free_play_testing {
namespace {

// Every control a finger can press on the station HUD, the driving HUD and the minimap canvas:
// buttons, and the cards and map cities that take a click themselves.
void CollectControls(engine::Transform& t, std::vector<engine::GameObject*>& controls) {
    engine::GameObject& o = t.gameObject();
    bool pressable = o.GetComponent<engine::Button>() != nullptr;
    for (const auto& c : o.components())
        pressable |= dynamic_cast<engine::IPointerClickHandler*>(c.get()) != nullptr;
    if (pressable)
        controls.push_back(&o);
    for (engine::Transform* child : t.children())
        CollectControls(*child, controls);
}

std::vector<engine::GameObject*> Controls() {
    std::vector<engine::GameObject*> controls;
    // The film an ad network shows after a departure is a menu of its own, with its skip button.
    for (const char* root : {"StationHUD", "GameHUD", "ControlCanvas", HouseFilm::kOverlayName})
        if (engine::GameObject* object = engine::GameObject::Find(root))
            CollectControls(object->transform(), controls);
    return controls;
}

bool Reachable(engine::GameObject& control) {
    if (!control.activeInHierarchy())
        return false;
    if (auto* button = control.GetComponent<engine::Button>(); button && !button->IsInteractable())
        return false;
    const engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(at); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &control)
            return true;
    return false;
}

class DeadEndTest : public GameTest {
  protected:
    // Presses random controls at random moments; the throttle is opened now and then so that
    // the drive, its stops and the pause all come up.
    void Burst(std::mt19937& random, int presses) {
        std::uniform_int_distribution<int> wait(0, 12);
        std::bernoulli_distribution drive(0.1);
        for (int i = 0; i < presses; ++i) {
            // Looked up again before every press: cards and panels come and go.
            const std::vector<engine::GameObject*> controls = Controls();
            std::uniform_int_distribution<std::size_t> pick(0, controls.size() - 1);
            engine::GameObject& control = *controls[pick(random)];
            if (Reachable(control)) {
                const engine::Vector2 at =
                    engine::RectTransform::Of(control).ScreenBounds().center();
                engine::EventSystem::PointerDown(kTapFinger, at);
                engine::EventSystem::PointerUp(kTapFinger, at);
            }
            if (drive(random))
                if (auto* throttle =
                        engine::GameObject::Find("GameHUD/Canvas/Panel/sliderThrottle"))
                    throttle->GetComponent<engine::Slider>()->SetValue(1);
            Frames(wait(random));
        }
    }
};

TEST_F(DeadEndTest, NoOrderOfPressesLeavesTheGameStuck) {
    StartGame();
    ASSERT_GT(Controls().size(), 30u);
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        for (int burst = 0; burst < 8; ++burst) {
            Burst(random, 60);
            Frames(150);  // every animation and message has ended
            int responding = 0;
            for (engine::GameObject* control : Controls())
                responding += Reachable(*control) ? 1 : 0;
            auto* controller = engine::FindObjectOfType<MenuController>();
            ASSERT_GT(responding, 0)
                << "seed " << seed << " burst " << burst
                << ": no control takes a press; station HUD "
                << controller->mainMenuHUD->activeInHierarchy() << ", driving HUD "
                << controller->gameHud->activeInHierarchy() << ", map " << hub->isMiniMapMenuOn
                << ", canvas " << hub->canvas->IsEnabled() << ", station view " << hub->isInStation
                << ", time " << engine::Time::timeScale();
            const bool menuOnScreen = (hub->isMiniMapMenuOn && hub->canvas->IsEnabled()) ||
                                      engine::GameObject::Find(HouseFilm::kOverlayName);
            ASSERT_TRUE(engine::Time::timeScale() > 0 || menuOnScreen)
                << "seed " << seed << " burst " << burst << ": time stopped with no menu open";
        }
    }
}

// The dead end found first: another train tapped within a few frames of DEPART.
TEST_F(DeadEndTest, ATrainTappedRightAfterDepartLeavesAHudUp) {
    StartGame();
    Tap("StationHUD/DeppartButton");
    Frames(3);
    engine::GameObject* other = engine::GameObject::Find(
        "StationHUD/BannerControll/MoveToLeftAnims/StationBottom/TrainScroll/Viewport/"
        "TrainScrollContent/TrainVORTAN");
    if (other && Reachable(*other))
        Tap(*other);
    Frames(200);
    auto* controller = engine::FindObjectOfType<MenuController>();
    EXPECT_TRUE(controller->mainMenuHUD->activeInHierarchy() ||
                controller->gameHud->activeInHierarchy())
        << "one of the two HUDs is up";
    int responding = 0;
    for (engine::GameObject* control : Controls())
        responding += Reachable(*control) ? 1 : 0;
    EXPECT_GT(responding, 0);
}

}  // namespace
}  // namespace free_play_testing
