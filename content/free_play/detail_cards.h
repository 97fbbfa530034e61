#pragma once
// The cards of the station detail panel: production cards with their LOAD button, delivery
// cards with their DELIVER button, and the upgrade previews of both, each a glass tile with the
// cargo's icon, its name, its figures under small captions and a "Locked" overlay that names
// the level opening the slot.
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace railmoor {

// Lays the cards side by side in the three tabs' contents and gives the panel the cargo icons.
void BuildDetailCards(engine::GameObject& panel, engine::RectTransform& production,
                      engine::RectTransform& delivery, engine::RectTransform& upgrades);

}  // namespace railmoor
