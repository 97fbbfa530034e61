#pragma once
// The settings screen: a canvas over the game with two pages behind tabs, the settings (each
// stepped by its arrows) and the controls (press a chip, then the new key or button), and the
// gear buttons that open it.
#include "content/ui_kit/ui_builder.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace railmoor {

class SettingsScreen;

// Built closed.
SettingsScreen* BuildSettingsScreen(engine::Scene& scene);
// A round gear button below `parent` that opens the screen.
engine::GameObject* AddGearButton(engine::GameObject& parent, const ui_kit::Anchor& where,
                                  engine::Vector2 position, float diameter, SettingsScreen& screen);

}  // namespace railmoor
