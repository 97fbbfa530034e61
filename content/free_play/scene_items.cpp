/*
 * Supplies the bodies of four object templates, two for the HUD and two for the world. Each
 * builder gets a root object that already exists and adds sizes, pictures, meshes, colliders and
 * behaviours to it. RegisterFreePlayTemplates binds the builders to their names, so it has to run
 * before a component asks for one of those names.
 */
#include "content/free_play/scene_items.h"

#include <string>
#include <vector>

#include "content/free_play/free_play_world.h"
#include "content/free_play/kit_object.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/button_selected_behaviour.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/wagon_percentage_indicator.h"
#include "game/track/mail_hook.h"

namespace railmoor {
namespace {

using namespace ui_kit;

// The layer the ground and the track bed are on.
constexpr int kGroundLayer = 10;

void RoadCollider(engine::GameObject& root) {
    // Without a packaged world, or with fewer than two samples a side, which span no cell, the
    // root stays empty and has no ground.
    std::shared_ptr<const FreePlayWorld> world = PackagedFreePlayWorld();
    if (!world || world->world.terrain.resolution < 2)
        return;
    const RailwayTerrain& terrain = world->world.terrain;
    engine::GameObject* ground = engine::CreateGameObject("Ground", &root.transform());
    ground->SetLayer(kGroundLayer);
    // The origin is the corner of the height grid. The position is local, so the ground lines up
    // with the land only under a root at the world's origin.
    ground->transform().SetLocalPosition({terrain.originX, 0, terrain.originZ});
    ground->AddComponent<engine::HeightfieldCollider>()->SetHeights(
        terrain.resolution, terrain.resolution, terrain.heights,
        {terrain.cellSize, terrain.cellSize});
}

void FuelLamp(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({16, 34});
    AddPicture(root, HudArt::Lamp, engine::Color::white)->raycastTarget = false;
}

// A card of the slot panel: child 0 the wagon's picture, its child 0 the cargo icon.
void WagonSlot(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({130, 150});
    AddPicture(root, HudArt::Panel, theme::kPanelLight, 2);
    // Made before the bars, because the picture has to stay child 0 of the card.
    engine::GameObject* picture = Element(root, "Wagon", anchor::kCenter, {0, 8}, {100, 100});
    AddPicture(*picture, HudArt::IconWagon, theme::kText)->raycastTarget = false;
    engine::GameObject* cargo =
        Element(*picture, "Cargo", anchor::kBottomRight, {14, -20}, {48, 48});
    AddPicture(*cargo, HudArt::IconStar, theme::kGold)->raycastTarget = false;
    // How full the wagon is: ten bars along the card's foot, lit from the left.
    engine::GameObject* bars =
        Element(root, WagonPercentageIndicator::kBarsContent, anchor::kBottom, {0, 10}, {110, 14});
    // Bars are 9 wide and step by 11, leaving gaps of 2; the tenth runs from 99 to 108 and still
    // fits the strip's 110.
    for (int i = 0; i < WagonPercentageIndicator::kBars; ++i) {
        engine::GameObject* bar = Element(*bars, "Bar" + std::to_string(i), anchor::kLeft,
                                          {static_cast<float>(i) * 11.0f, 0}, {9, 14});
        AddPicture(*bar, HudArt::PanelFlat, theme::kGold)->raycastTarget = false;
        // Every bar starts hidden, so a new card reads as an empty wagon.
        bar->SetActive(false);
    }
    root.AddComponent<ButtonSelectedBehaviour>();
}

void MailBag(engine::GameObject& root) {
    // The tag and the collider both sit on the root, while the mesh is on the child "Sack", so the
    // object that is touched is also the one that carries the tag.
    root.SetTag(MailHook::kBagTag);
    parts::MeshKit kit;
    kit.Box({0, 0, 0}, {0.5f, 0.7f, 0.35f}, engine::Color::FromRgba8(150, 120, 80));
    kit.Sphere({0, 0.38f, 0}, 0.2f, engine::Color::FromRgba8(140, 110, 72), 8);
    kit.Box({0, 0.55f, 0}, {0.06f, 0.2f, 0.06f}, engine::Color::FromRgba8(60, 50, 40));
    KitObject(&root.transform(), "Sack", kit);
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = {0.6f, 0.9f, 0.5f};
}

}  // namespace

// Two of the names are constants of the menu classes and two come from this module's header, so a
// name is changed in one place for both sides.
void RegisterFreePlayTemplates() {
    engine::Templates::Register(MenuController::kRoadColliderTemplate, RoadCollider);
    engine::Templates::Register(kFuelLampTemplate, FuelLamp);
    engine::Templates::Register(MainMenuManager::kWagonSlotTemplate, WagonSlot);
    engine::Templates::Register(kMailBagTemplate, MailBag);
}

}  // namespace railmoor
