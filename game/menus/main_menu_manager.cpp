/*
 * Restores the player's convoys when the hub wakes and rebuilds the wagon slot buttons from the
 * selected train. Awake has to run first, since it looks up the panel the buttons go under and
 * fills the convoys they are built from. The convoys are kept as JSON text under one preferences
 * key, which saving writes and loading reads. A completed rebuild ends by notifying the mini map
 * menu, if the scene has one.
 */
#include "game/menus/main_menu_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/button_selected_behaviour.h"
#include "game/menus/image_repository.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

constexpr const char* kMissingPanels = "FATAL ERROR: ControlCanvas not inserted in this scene";

engine::GameObject* FindPanel(const char* name) {
    engine::GameObject* panel = engine::GameObject::Find(name);
    if (!panel)
        engine::log::Error(kMissingPanels);
    return panel;
}

void SetOverrideSprite(engine::Transform* picture, engine::SpritePtr sprite) {
    if (!picture)
        return;
    if (auto* image = picture->gameObject().GetComponent<engine::Image>())
        image->overrideSprite = std::move(sprite);
}

}  // namespace

void MainMenuManager::Awake() {
    wagonSelectionPanel_ = FindPanel(names::kWagonSelectionPanel);
    wagonAttachedPanel_ = FindPanel(names::kWagonAttachedPanel);
    miniMapMenuManager = engine::FindObjectOfType<MiniMapMenuManager>();
    // Starts from a default set, which stays in place when nothing is stored or the stored text
    // does not parse.
    convoyManager = ConvoyManager{};
    if (!engine::prefs::GetString(keys::kConvoyManager).empty())
        LoadConvoyStatus();
}

void MainMenuManager::LoadConvoyStatus() {
    if (auto stored = ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager)))
        convoyManager = std::move(*stored);
}

void MainMenuManager::SaveConvoyStatus() {
    engine::prefs::SetString(keys::kConvoyManager, convoyManager.ToJson());
}

void MainMenuManager::InstatiateWagonButtons() {
    auto* scroll = wagonAttachedPanel_
                       ? wagonAttachedPanel_->GetComponentInChildren<engine::ScrollRect>(true)
                       : nullptr;
    if (!scroll || !scroll->content) {
        engine::log::Error("MainMenuManager: the wagon slot panel has no scroll view content");
        return;
    }
    engine::Transform& holder = scroll->content->transform();
    // Each old button is detached first because Destroy only takes effect at the end of the frame;
    // otherwise childCount would not fall and the loop would not end.
    while (holder.childCount() > 0) {
        engine::GameObject& old = holder.GetChild(0)->gameObject();
        old.transform().SetParent(nullptr);
        engine::Destroy(&old);
    }

    const auto* pictures = wagonAttachedPanel_->GetComponent<ImageRepository>();
    const Train& train = convoyManager.SelectedTrain();
    for (int32_t i = 0; i < train.maxSlots; ++i) {
        engine::GameObject* slot = engine::Templates::Instantiate(kWagonSlotTemplate);
        // A missing template ends the build here, without the mini map call below.
        if (!slot)
            return;
        if (auto* button = slot->GetComponent<ButtonSelectedBehaviour>())
            button->wagonIndex = i;
        // Slots past the end of the wagon list show as Empty: with maxSlots 4 and two wagons
        // attached, slots 2 and 3 do.
        const auto model = static_cast<std::size_t>(i) < train.WagonAttachedList.size()
                               ? train.WagonAttachedList[static_cast<std::size_t>(i)].model
                               : Wagon::WagonModels::Empty;
        engine::Transform* picture =
            slot->transform().childCount() > 0 ? slot->transform().GetChild(0) : nullptr;
        // The slot's first child takes the wagon picture and that child's own first child the
        // icon; SetOverrideSprite skips a null one.
        if (pictures && picture) {
            SetOverrideSprite(picture, ImageRepository::Of(pictures->wagonsImagens, model));
            SetOverrideSprite(picture->childCount() > 0 ? picture->GetChild(0) : nullptr,
                              ImageRepository::Of(pictures->icons, model));
        }
        slot->transform().SetParent(&holder, false);
        slot->transform().SetLocalScale(engine::Vector3::one);
    }
    if (miniMapMenuManager)
        miniMapMenuManager->OnUpdadeStatusToUI();
}

}  // namespace railmoor
