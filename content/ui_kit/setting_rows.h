#pragma once
// Rows of a settings list: a caption on the left and, on the right, either a value between two
// arrow buttons that step it, or a pressable chip that shows what a control is bound to. Each
// row is `height` tall, which is also the size of what it offers to the finger.
#include <string>

#include "content/ui_kit/ui_builder.h"

namespace engine {
class Button;
}  // namespace engine

namespace railmoor::ui_kit {

struct StepperRowParts {
    engine::GameObject* object;
    engine::Button* previous;  // child "Previous"
    engine::Button* next;      // child "Next"
    engine::Text* value;       // child "Value"
};
// Hung from its parent's top left at `position`.
StepperRowParts StepperRow(engine::GameObject& parent, const std::string& name, Vector2 position,
                           Vector2 size, const std::string& caption);

struct BindingRowParts {
    engine::GameObject* object;
    engine::Button* chip;  // child "Binding": press it to bind anew
    engine::Text* key;     // the keyboard key, left in the chip
    engine::Text* button;  // the controller button, right in the chip
};
BindingRowParts BindingRow(engine::GameObject& parent, const std::string& name, Vector2 position,
                           Vector2 size, const std::string& caption);

}  // namespace railmoor::ui_kit
