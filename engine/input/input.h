#pragma once
// Keys, mouse, touches, controllers and the named axes the game reads ("Vertical", "Brake",
// "Camera", "Horn", "Bell", "SafeBrake"). The platform feeds device state between frames; the
// runtime calls NewFrame at the start of each frame, which turns presses into this frame's edges
// and moves the axes. Tests and the autopilot feed it the same way.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One named axis: keys and controller inputs that push it, and how fast it moves.
struct AxisBinding {
    std::string name;
    std::vector<std::string> positive_keys, negative_keys;
    std::vector<std::string> positive_buttons, negative_buttons;  // controller buttons
    std::string controller_axis;          // an analog controller axis, e.g. "righttrigger"
    bool controller_axis_invert = false;  // sticks read -1 when pushed up
    float gravity = 3;                    // units per second back to 0 when released
    float sensitivity = 3;                // units per second towards the pressed direction
    float dead = 0.15f;                   // analog values below this read as 0
    bool snap = true;                     // reversing jumps through 0 at once
};

// Replaces the bindings with those of a mapping text (JSON: {"axes": [{...}]}); on an error the
// old bindings stay and the error is logged once, naming `source`. Returns success. Rates outside
// sane ranges (sensitivity 0.01..1000 per second, gravity 0..1000, dead zone 0..0.95) are refused
// with one error line for the text and keep their defaults.
bool LoadAxes(std::string_view json_text, std::string_view source = "Input axes mapping");
// Loads the packaged mapping "input/axes", or built-in defaults when it is missing or bad.
void LoadDefaultAxes();
const std::vector<AxisBinding>& Axes();
// Replaces the bindings with these, already checked (the player's own rebinding).
void SetAxes(std::vector<AxisBinding> axes);

// Device state, by lower-case key names as the platform spells them ("w", "up", "space").
void SetKey(std::string_view key, bool down);
void SetControllerButton(std::string_view button, bool down);
void SetControllerAxis(std::string_view axis, float value);  // -1..1 (triggers 0..1)
void SetMousePosition(const Vector2& position);
void SetMouseButton(int button, bool down);
void AddMouseScroll(float delta);
void SetTouches(std::vector<Touch> touches);
// Forgets all held keys and buttons (focus lost).
void ReleaseAll();

void NewFrame(float real_dt);

// The device the player touched last, so on-screen hints name its keys or buttons.
enum class Device { Keyboard, Controller, Touch };
Device lastDevice();
// The first key or controller button that went down at this frame's start, empty if none.
std::string KeyPressedThisFrame();
std::string ControllerButtonPressedThisFrame();

bool GetKey(std::string_view key);
bool GetKeyDown(std::string_view key);
bool GetKeyUp(std::string_view key);
float GetAxis(std::string_view axis);
float GetAxisRaw(std::string_view axis);
Vector2 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
float mouseScrollDelta();
int touchCount();
Touch GetTouch(int index);

}  // namespace engine::Input
