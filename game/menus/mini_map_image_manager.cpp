/*
 * Draws the map's city buttons from the list of owned cities and supplies station and cargo
 * sprites to other panels. ShowMiniMapDetails looks up each button's city: an owned one gets the
 * active look, its level and its production gauges, any other the inactive look without gauges.
 * The list belongs to the hub's economy; a pointer to it is cached on first use, so a redraw reads
 * the current values. The button's children are found by position, so their order in the scene
 * must match the constants below.
 */
#include "game/menus/mini_map_image_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/city.h"
#include "game/menus/mini_map_city_button_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
namespace {

constexpr int kStationImage = 0;
constexpr int kLevelBadge = 1;
// Gauges follow the badge, one per production slot: slot 2 is child 4.
constexpr int kFirstGauge = 2;
// Compared with the displayed level, which is one above the stored one, so it matches a stored
// Level of 10.
constexpr const char* kTopLevelText = "11";

engine::GameObject* Child(engine::GameObject& parent, int i) {
    return i < parent.transform().childCount() ? &parent.transform().GetChild(i)->gameObject()
                                               : nullptr;
}

void SetSprite(engine::GameObject* object, engine::SpritePtr sprite) {
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr)
        image->sprite = std::move(sprite);
}

// A null `text` hides the label; otherwise the label is shown and given the text.
void SetLevelText(engine::GameObject* badge, const std::string* text) {
    engine::GameObject* label = badge ? Child(*badge, 0) : nullptr;
    if (!label)
        return;
    label->SetActive(text != nullptr);
    if (auto* t = label->GetComponent<engine::Text>(); t && text)
        t->text = *text;
}

}  // namespace

engine::SpritePtr ImageMiniMapManager::Icon(StationIcons icon) const {
    const auto index = static_cast<size_t>(icon);
    // An index past the end of the list yields no sprite instead of reading out of range.
    return index < images.size() ? images[index] : nullptr;
}

engine::SpritePtr ImageMiniMapManager::CargoIcon(Wagon::CargoType cargo) const {
    const auto k = static_cast<int32_t>(cargo);
    // Negative cargo values have no icon and would otherwise land on the station icons before
    // IconPeople.
    if (k < 0)
        return nullptr;
    // Cargo sprites lie in CargoType order from IconPeople on, so cargo 2 is found two places
    // after it.
    return Icon(static_cast<StationIcons>(static_cast<int32_t>(StationIcons::IconPeople) + k));
}

void ImageMiniMapManager::Start() {
    OwnedCities();
}

void ImageMiniMapManager::OnEnable() {
    // Until the list has been found there is nothing to redraw; later enables refresh what changed
    // while hidden.
    if (_cities)
        ShowMiniMapDetails();
}

std::vector<City>* ImageMiniMapManager::OwnedCities() {
    if (!_cities)
        if (auto* hub = engine::FindObjectOfType<MiniMapMenuManager>(true);
            hub && hub->trainManager)
            _cities = &hub->trainManager->cities;
    return _cities;
}

// Returns the index of the first match. -1 stands both for a city not owned and for a list not
// found yet.
int32_t ImageMiniMapManager::isContainsCity(Cities city) const {
    if (!_cities)
        return -1;
    for (std::size_t i = 0; i < _cities->size(); ++i)
        if ((*_cities)[i].CityName() == city)
            return static_cast<int32_t>(i);
    return -1;
}

void ImageMiniMapManager::ShowMiniMapDetails() {
    // The zoom may redraw before this component started: the list comes from the hub then.
    if (!OwnedCities())
        return;
    for (engine::GameObject* button : _cityButtons) {
        auto* behaviour = button ? button->GetComponent<CityButtonBehaviour>() : nullptr;
        if (!behaviour)
            continue;
        const int32_t owned = isContainsCity(behaviour->city);
        // This test must come before the index is used, since -1 would become a huge unsigned
        // value.
        if (owned < 0) {
            DeactiveStation(*button);
            continue;
        }
        const City& city = (*_cities)[static_cast<std::size_t>(owned)];
        ActiveStation(*button, std::to_string(city.Level + 1));
        ShowProductions(*button, city);
    }
}

void ImageMiniMapManager::ShowProductions(engine::GameObject& button, const City& city) {
    for (int slot = 0; slot < kProductionSlots; ++slot) {
        engine::GameObject* gauge = Child(button, kFirstGauge + slot);
        if (!gauge)
            continue;
        const Production* production = city.Productions()[static_cast<std::size_t>(slot)].get();
        // A slot without production hides its gauge, whatever `showDetail` says.
        if (!production) {
            gauge->SetActive(false);
            continue;
        }
        SetSprite(Child(*gauge, 0), CargoIcon(production->Cargo));
        // A maximum of 0 is replaced by 1 to avoid dividing by zero. With 30 of 40 in stock the
        // gauge fills to 0.75.
        const float most = production->MaximumCapacity > 0 ? production->MaximumCapacity : 1;
        if (auto* fill = gauge->GetComponent<engine::Image>())
            fill->fillAmount = static_cast<float>(production->CurrentCapacity) / most;
        // Icon and fill are set even when details are off, so only the visibility depends on the
        // flag.
        gauge->SetActive(showDetail);
    }
}

void ImageMiniMapManager::ActiveStation(engine::GameObject& button, const std::string& level) {
    SetSprite(Child(button, kStationImage), Icon(StationIcons::ActiveStation));
    engine::GameObject* badge = Child(button, kLevelBadge);
    const bool top = level == kTopLevelText;
    SetSprite(badge, Icon(top ? StationIcons::IconMaxLevel : StationIcons::ActiveIcon));
    // At the top level the badge's own sprite stands in for the number, so the label is hidden.
    SetLevelText(badge, top ? nullptr : &level);
}

void ImageMiniMapManager::DeactiveStation(engine::GameObject& button) {
    SetSprite(Child(button, kStationImage), Icon(StationIcons::DeactiveStation));
    engine::GameObject* badge = Child(button, kLevelBadge);
    SetSprite(badge, Icon(StationIcons::DeactiveIcon));
    SetLevelText(badge, nullptr);
    // Turns off gauges whatever their earlier state; ShowProductions brings them back once the
    // city is owned.
    for (int slot = 0; slot < kProductionSlots; ++slot)
        if (engine::GameObject* gauge = Child(button, kFirstGauge + slot))
            gauge->SetActive(false);
}

}  // namespace railmoor
