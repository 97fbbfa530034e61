#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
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

// The MISSIONS button leaves free play for the mission menu, a scene of its own.
constexpr const char* kLeavesFreePlay = "ButtonMissions";

// Every control a finger can press on the canvases on screen (the HUDs, the minimap canvas, an ad
// film, any other menu): buttons, sliders, and the cards and map cities that take a click
// themselves.
void CollectControls(engine::Transform& t, std::vector<engine::GameObject*>& controls) {
    engine::GameObject& o = t.gameObject();
    bool pressable =
        o.GetComponent<engine::Button>() != nullptr || o.GetComponent<engine::Slider>() != nullptr;
    for (const auto& c : o.components())
        pressable |= dynamic_cast<engine::IPointerClickHandler*>(c.get()) != nullptr;
    if (pressable && o.name() != kLeavesFreePlay)
        controls.push_back(&o);
    for (engine::Transform* child : t.children())
        CollectControls(*child, controls);
}

std::vector<engine::GameObject*> Controls() {
    std::vector<engine::GameObject*> controls;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (canvas->isRootCanvas())
            CollectControls(canvas->transform(), controls);
    return controls;
}

const std::string& RootName(const engine::GameObject& object) {
    const engine::Transform* root = &object.transform();
    while (root->parent())
        root = root->parent();
    return root->gameObject().name();
}

bool Reachable(engine::GameObject& control) {
    if (!control.activeInHierarchy())
        return false;
    if (auto* button = control.GetComponent<engine::Button>(); button && !button->IsInteractable())
        return false;
    const engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    if (!screen.Contains(at))
        return false;
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(at); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &control)
            return true;
    return false;
}

std::vector<engine::GameObject*> ReachableControls() {
    std::vector<engine::GameObject*> reachable;
    for (engine::GameObject* control : Controls())
        if (Reachable(*control))
            reachable.push_back(control);
    return reachable;
}

// While game time stands still, the menu that holds it is on screen: an ad film (it counts down
// to its skip button), or a menu (the minimap canvas, any canvas but the two HUDs) with a control
// of its own within reach.
bool AMenuHoldsTime(const std::vector<engine::GameObject*>& reachable) {
    const engine::GameObject* film = engine::GameObject::Find(HouseFilm::kOverlayName);
    if (film && film->activeInHierarchy())
        return true;
    for (engine::GameObject* control : reachable)
        if (RootName(*control) != "StationHUD" && RootName(*control) != "GameHUD")
            return true;
    return false;
}

class DeadEndTest : public GameTest {
  protected:
    // Long enough for the departure animation, a fade and a loading flight to end.
    static constexpr int kPatienceFrames = 600;

    std::string Trail() const {
        std::ostringstream out;
        for (const std::string& name : trail_)
            out << name << " > ";
        return out.str();
    }
    void Pressed(const engine::GameObject& control) {
        trail_.push_back(control.transform().parent()
                             ? control.transform().parent()->gameObject().name() + "/" +
                                   control.name()
                             : control.name());
        if (trail_.size() > 16)
            trail_.pop_front();
    }
    // Seeded presses at random moments on whatever the player could press; after each, some
    // control comes within reach, and stopped time always comes with a menu on screen.
    void PressAtRandom(unsigned seed, int presses) {
        std::set<std::string> pressedOn;
        std::mt19937 random(seed);
        // The game's own draws (where the mail bags lie) follow the walk's seed too.
        engine::SeedGameRandom(seed);
        for (int press = 0; press < presses; ++press) {
            // Fades, films and animations hold the controls for a while; then one must come.
            std::vector<engine::GameObject*> reachable = ReachableControls();
            auto wayBack = [&] {
                return !reachable.empty() &&
                       (engine::Time::timeScale() > 0 || AMenuHoldsTime(reachable));
            };
            for (int waited = 0; !wayBack() && waited < kPatienceFrames; ++waited) {
                Frames(1);
                reachable = ReachableControls();
            }
            ASSERT_FALSE(reachable.empty())
                << "seed " << seed << ": nothing to press after " << Trail() << State();
            ASSERT_TRUE(wayBack())
                << "seed " << seed << ": time stopped with no menu after " << Trail() << State();
            engine::GameObject& control = *reachable[std::uniform_int_distribution<std::size_t>(
                0, reachable.size() - 1)(random)];
            Pressed(control);
            pressedOn.insert(RootName(control));
            const engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
            engine::EventSystem::PointerDown(kTapFinger, at);
            engine::EventSystem::PointerUp(kTapFinger, at);
            Frames(std::uniform_int_distribution<int>(0, 40)(random));
        }
        EXPECT_EQ(ActiveScene(), kFreePlaySceneName);
        // Only the long walk is sure to have left the station and driven; a short one still proves
        // that no press order leaves the game without a way back.
        if (presses < kWalkReachingEveryHud)
            return;
        for (const char* root : {"StationHUD", "GameHUD"})
            EXPECT_TRUE(pressedOn.count(root)) << "seed " << seed << " never pressed on " << root;
    }
    static constexpr int kWalkReachingEveryHud = 700;

  private:
    static std::string State() {
        std::ostringstream out;
        out << "\nscene " << ActiveScene() << ", time scale " << engine::Time::timeScale();
        if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>())
            out << ", map menu on " << hub->isMiniMapMenuOn << ", canvas enabled "
                << hub->canvas->IsEnabled();
        if (auto* controller = engine::FindObjectOfType<MenuController>())
            out << ", station HUD " << controller->mainMenuHUD->activeInHierarchy()
                << ", driving HUD " << controller->gameHud->activeInHierarchy();
        for (engine::GameObject* control : ReachableControls())
            out << "\n  reachable " << control->name();
        return out.str();
    }
    std::deque<std::string> trail_;
};

#ifdef NDEBUG
constexpr int kRandomPresses = 700;
#else
// The sanitizer build walks fewer presses; the optimised build covers the long runs and checks
// that they reach every HUD.
constexpr int kRandomPresses = 120;
#endif

class RandomPressTest : public DeadEndTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomPressTest, NoPressOrderLeavesTheGameWithoutAWayBack) {
    StartGame();
    PressAtRandom(GetParam(), kRandomPresses);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPressTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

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
