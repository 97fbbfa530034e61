#include <gtest/gtest.h>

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

class DeadEndTest : public GameTest {};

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
