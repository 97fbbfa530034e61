/*
 * Opens one chosen menu by itself, a fixed number of frames after the free-play scene loads.
 * OpenMenuAtStart registers a scene listener that creates a MenuPreview object and gives it the
 * menu's name; its Update then counts frames, opens the menu at the first step and, for the wagon
 * list, scrolls at the second.
 */
#include "content/free_play/menu_preview.h"

#include <array>

#include "content/start/game_scenes.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/settings_screen.h"

namespace railmoor {
namespace {

// Each name except "wagons" has its own branch in MenuPreview::Update. "wagons" takes the final
// else, so a name added here without a branch would open the wagon list.
constexpr std::array<std::string_view, 6> kMenus{"map",    "offer",    "station",
                                                 "wagons", "settings", "hint"};
// Frames after the scene's start: the fade is over, then the carousel has slid open.
constexpr int kFirstStep = 45;
constexpr int kSecondStep = 90;

void OpenSettings() {
    if (auto* settings = engine::FindObjectOfType<SettingsScreen>())
        settings->Open();
}

// The first departure brings up the driving HUD with the first drive's hint.
void Depart() {
    if (auto* departure = engine::FindObjectOfType<DeppartButton>())
        departure->OnDepart();
}

// The name is assigned right after the component is added, before the first step can come up.
class MenuPreview : public engine::Component {
  public:
    std::string menu;

    void Update() override {
        // Counted before the managers are looked up, so the steps stay tied to frames since the
        // object appeared, not to when the managers did.
        ++frames_;
        auto* hub = engine::FindObjectOfType<MiniMapMenuManager>();
        auto* menus = engine::FindObjectOfType<MainMenuManager>();
        if (!hub || !menus)
            return;
        // Tested for equality, so the menu is opened once and the player can close it afterwards.
        if (frames_ == kFirstStep) {
            if (menu == "map")
                hub->SetMapOpen(true);
            else if (menu == "offer")
                hub->OnMiniMapDetailShowOutside(Cities::Winnipeg);
            else if (menu == "station")
                hub->OnMiniMapDetailShowOutside(Cities::New_York);
            else if (menu == "settings")
                OpenSettings();
            else if (menu == "hint")
                Depart();
            else
                for (ButtonTrain* button : engine::FindObjectsOfType<ButtonTrain>())
                    if (button->index == menus->convoyManager.SelectedTrainIndex)
                        button->OnSelectTrain();
        }
        // Only the wagon list has a second step: its first entry is passed on as the one scrolled
        // to. If the panel, its scroll row or the entries are absent, nothing is done.
        if (frames_ == kSecondStep && menu == "wagons") {
            auto* row =
                menus->WagonAttachedPanel()
                    ? menus->WagonAttachedPanel()->GetComponentInChildren<engine::ScrollRect>()
                    : nullptr;
            if (row && row->content && row->content->transform().childCount() > 0)
                menus->OnScrollWagons(&row->content->transform().GetChild(0)->gameObject());
        }
    }
    bool WantsFixedUpdate() const override { return false; }

  private:
    int frames_ = 0;
};

}  // namespace

// The match is exact and case-sensitive: "map" is accepted, "Map" is not.
bool IsPreviewMenu(std::string_view name) {
    for (std::string_view menu : kMenus)
        if (menu == name)
            return true;
    return false;
}

void OpenMenuAtStart(engine::Runtime& runtime, const std::string& name) {
    // Only the address of this static matters: it identifies the listener and stays valid for the
    // whole run. The lambda copies the name, so the caller's string need not outlive the call.
    static int listener = 0;
    runtime.sceneLoaded().Add(&listener, [name](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == kFreePlaySceneName)
            engine::CreateGameObject("MenuPreview")->AddComponent<MenuPreview>()->menu = name;
    });
}

}  // namespace railmoor
