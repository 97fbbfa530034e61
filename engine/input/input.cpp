/*
 * Gathers device events in one shared state and turns them into per-frame answers. The Set
 * functions record what devices report, NewFrame then fixes held, pressed and released for the
 * frame and eases each axis towards its raw value, and the getters read the result. Feed events
 * first, call NewFrame once per frame, then read. Mouse position, stick values, touches and the
 * last device skip this step and are visible at once. Nothing is locked, so use it from one
 * thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine::Input {
namespace {

struct ButtonState {
    bool down = false;           // held as of the last NewFrame
    bool pending = false;        // what the device says now
    bool pressed = false;        // went down at this frame's start
    bool released = false;       // went up at this frame's start
    bool pressed_since = false;  // a press and release between two frames still counts
};

// The maps compare with std::less<> so that a string_view can be looked up without building a
// string. Entries appear when a device first reports a name.
struct InputState {
    std::map<std::string, ButtonState, std::less<>> keys;
    std::map<std::string, ButtonState, std::less<>> buttons;
    std::map<std::string, float, std::less<>> controller_axes;
    ButtonState mouse[3];
    Vector2 mouse_position;
    float scroll_pending = 0, scroll = 0;
    std::vector<Touch> touches;
    bool touches_fed = false;  // SetTouches since the last frame
    std::vector<AxisBinding> bindings;
    std::map<std::string, float, std::less<>> axis_values;
    Device last_device = Device::Keyboard;
};

InputState& State() {
    static InputState state;
    return state;
}

constexpr float kDevicePush = 0.5f;

// Only a change from up to down counts as a press, so key repeats from the device add nothing.
void Feed(ButtonState& b, bool down) {
    if (down && !b.pending)
        b.pressed_since = true;
    b.pending = down;
}

// Both edges compare with the previous frame's down, so down is overwritten after them. A tap
// between two frames leaves pending false and pressed_since true: this frame gives pressed and
// down, the next gives released.
void Advance(ButtonState& b) {
    bool now = b.pending || b.pressed_since;
    b.pressed = now && !b.down;
    b.released = b.down && !b.pending;
    // A tap shorter than a frame is down for one frame and released in the next.
    b.down = now;
    b.pressed_since = false;
}

using ButtonMap = std::map<std::string, ButtonState, std::less<>>;

// With several pressed at once, the first in the map's sorted order is returned.
std::string FirstPressed(const ButtonMap& map) {
    for (const auto& [name, b] : map)
        if (b.pressed)
            return name;
    return {};
}

bool Held(const std::map<std::string, ButtonState, std::less<>>& map, std::string_view name) {
    auto it = map.find(name);
    return it != map.end() && it->second.down;
}

// Combines all sources of a binding into -1..1. Keys and buttons give whole steps, and opposite
// ones cancel to 0. A stick counts from the dead zone up, and only if it is pushed further than
// the digital value: with dead 0.2, a stick at 0.1 is ignored, while 0.6 with no key held gives
// 0.6. A held key at 1 beats a stick at -1, since the sizes are equal.
float RawOf(const AxisBinding& a) {
    const InputState& s = State();
    float value = 0;
    auto any = [](const auto& map, const std::vector<std::string>& names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return Held(map, n); });
    };
    if (any(s.keys, a.positive_keys) || any(s.buttons, a.positive_buttons))
        value += 1;
    if (any(s.keys, a.negative_keys) || any(s.buttons, a.negative_buttons))
        value -= 1;
    if (!a.controller_axis.empty()) {
        if (auto it = s.controller_axes.find(a.controller_axis); it != s.controller_axes.end()) {
            float analog = a.controller_axis_invert ? -it->second : it->second;
            if (std::fabs(analog) >= a.dead && std::fabs(analog) > std::fabs(value))
                value = analog;
        }
    }
    return std::clamp(value, -1.0f, 1.0f);
}

// Lands exactly on the target instead of passing it: from 0.9 towards 1 with step 0.25 gives 1.
float MoveTowards(float current, float target, float step) {
    if (std::fabs(target - current) <= step)
        return target;
    return current + (target > current ? step : -step);
}

// An absent member gives an empty list; one of the wrong type throws, which makes the whole
// mapping invalid.
std::vector<std::string> Strings(const nlohmann::json& j, const char* member) {
    std::vector<std::string> out;
    if (auto it = j.find(member); it != j.end())
        out = it->get<std::vector<std::string>>();
    return out;
}

// Where a rate makes sense: below, an axis would run backwards or never move; above, a frame's
// step overflows to infinity. A dead zone of the whole travel would swallow every push.
struct RateRange {
    float min, max;
};
constexpr RateRange kSensitivityRange{0.01f, 1000};
// Gravity may be 0: the axis then keeps its value after the key is let go.
constexpr RateRange kGravityRange{0, 1000};
constexpr RateRange kDeadRange{0, 0.95f};

struct ParsedAxes {
    std::vector<AxisBinding> axes;
    std::string refused;  // the values outside their ranges, which kept their defaults
};

// A rate member, or `fallback` when it is absent or out of range (noted in `refused`). A value
// that is not a number makes the whole mapping invalid.
float Rate(const nlohmann::json& j, const char* member, float fallback, RateRange range,
           const std::string& axis, std::string& refused) {
    auto it = j.find(member);
    if (it == j.end())
        return fallback;
    // Checked as a double before narrowing, so a huge number is refused instead of being forced
    // into a float.
    const auto value = it->get<double>();
    if (value >= range.min && value <= range.max)
        return static_cast<float>(value);
    if (!refused.empty())
        refused += ", ";
    refused += axis + " " + member + " " + FormatNumber(value) + " (outside " +
               FormatNumber(range.min) + ".." + FormatNumber(range.max) + ", kept " +
               FormatNumber(fallback) + ")";
    return fallback;
}

// Throws on broken JSON, on a missing "axes" or "name" and on wrong types. Everything goes into a
// local result, so a failure halfway leaves the current bindings alone.
ParsedAxes ParseAxes(std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text);
    ParsedAxes parsed;
    for (const auto& j : doc.at("axes")) {
        AxisBinding a;
        a.name = j.at("name").get<std::string>();
        a.positive_keys = Strings(j, "positive_keys");
        a.negative_keys = Strings(j, "negative_keys");
        a.positive_buttons = Strings(j, "positive_buttons");
        a.negative_buttons = Strings(j, "negative_buttons");
        a.controller_axis = j.value("controller_axis", "");
        a.controller_axis_invert = j.value("controller_axis_invert", false);
        // The value passed as fallback is the binding's own default, which stays when the member
        // is absent or refused.
        a.gravity = Rate(j, "gravity", a.gravity, kGravityRange, a.name, parsed.refused);
        a.sensitivity =
            Rate(j, "sensitivity", a.sensitivity, kSensitivityRange, a.name, parsed.refused);
        a.dead = Rate(j, "dead", a.dead, kDeadRange, a.name, parsed.refused);
        a.snap = j.value("snap", a.snap);
        parsed.axes.push_back(std::move(a));
    }
    return parsed;
}

// Replaces the bindings; every complaint goes to `report` as one line that names `source`.
bool ApplyAxes(std::string_view json_text, std::string_view source,
               const std::function<void(const std::string&)>& report) {
    try {
        // Parsing finishes before the state is touched; that is what keeps the previous mapping on
        // an error.
        ParsedAxes parsed = ParseAxes(json_text);
        State().bindings = std::move(parsed.axes);
        // The eased values belong to the old bindings, so the new axes start from 0.
        State().axis_values.clear();
        // Refused rates do not fail the mapping; the other values apply and the result is still
        // true.
        if (!parsed.refused.empty())
            report(std::string(source) + ": refused " + parsed.refused);
        return true;
    } catch (const std::exception& e) {
        report(std::string(source) + " is not valid, keeping the previous one: " + e.what());
        return false;
    }
}

constexpr const char* kAxesResource = "input/axes";

// A rate of 1000 makes an axis act like a switch: in a frame of 0.001 s or longer the step is at
// least 1, enough to go from 0 to 1 at once. Members left out keep the binding's defaults.
const char* const kBuiltInAxes = R"({"axes": [
  {"name": "Vertical", "positive_keys": ["w", "up"], "negative_keys": ["s", "down"]},
  {"name": "Brake", "positive_keys": ["space", "e"], "negative_keys": ["q"]},
  {"name": "Camera", "positive_keys": ["c"], "gravity": 1000, "sensitivity": 1000},
  {"name": "Horn", "positive_keys": ["h"], "gravity": 1000, "sensitivity": 1000},
  {"name": "Bell", "positive_keys": ["b"], "gravity": 1000, "sensitivity": 1000},
  {"name": "SafeBrake", "positive_keys": ["x"], "gravity": 1000, "sensitivity": 1000}]})";

}  // namespace

bool LoadAxes(std::string_view json_text, std::string_view source) {
    return ApplyAxes(json_text, source, [](const std::string& line) { log::Error(line); });
}

// The built-in keys step in both when the resource is missing and when it is invalid, so the game
// does not start without controls.
void LoadDefaultAxes() {
    auto report = [](const std::string& line) { Resources::ReportFailure(kAxesResource, line); };
    auto text = Resources::LoadText(kAxesResource);
    if (text && ApplyAxes(*text, kAxesResource, report))
        return;
    // Invalid text was already reported by ApplyAxes; only the missing case needs its own line.
    if (!text)
        report(std::string("Input axes mapping \"") + kAxesResource +
               "\" is missing, using the built-in keys");
    LoadAxes(kBuiltInAxes);
}

// The reference shows later changes too, as LoadAxes and SetAxes replace the contents. Copy the
// list to edit it, then hand it to SetAxes.
const std::vector<AxisBinding>& Axes() {
    return State().bindings;
}

// Rates are taken as given, since the range checks belong to reading text.
void SetAxes(std::vector<AxisBinding> axes) {
    State().bindings = std::move(axes);
    State().axis_values.clear();
}

void SetKey(std::string_view key, bool down) {
    auto& keys = State().keys;
    auto it = keys.find(key);
    if (it == keys.end())
        it = keys.emplace(std::string(key), ButtonState{}).first;
    Feed(it->second, down);
    // Only a press changes the device in use; letting go of a key after switching to the
    // controller does not switch back.
    if (down)
        State().last_device = Device::Keyboard;
}

void SetControllerButton(std::string_view button, bool down) {
    auto& buttons = State().buttons;
    auto it = buttons.find(button);
    if (it == buttons.end())
        it = buttons.emplace(std::string(button), ButtonState{}).first;
    Feed(it->second, down);
    if (down)
        State().last_device = Device::Controller;
}

void SetControllerAxis(std::string_view axis, float value) {
    // Stored without waiting for NewFrame, so GetAxisRaw sees it at once and GetAxis from the next
    // frame on.
    State().controller_axes[std::string(axis)] = std::clamp(value, -1.0f, 1.0f);
    // A resting stick drifts a little; only a real push says the controller is in use.
    if (std::fabs(value) > kDevicePush)
        State().last_device = Device::Controller;
}

void SetMousePosition(const Vector2& position) {
    State().mouse_position = position;
}

// Buttons outside 0..2 are not tracked, but pressing one still counts as using keyboard and mouse,
// which share one device value.
void SetMouseButton(int button, bool down) {
    if (button >= 0 && button < 3)
        Feed(State().mouse[button], down);
    if (down)
        State().last_device = Device::Keyboard;
}

void AddMouseScroll(float delta) {
    // Several wheel events within a frame add up.
    State().scroll_pending += delta;
}

// Replaces the whole list. The flag tells the next NewFrame to leave these phases as fed.
void SetTouches(std::vector<Touch> touches) {
    if (!touches.empty())
        State().last_device = Device::Touch;
    State().touches = std::move(touches);
    State().touches_fed = true;
}

// Clears only what the devices say now, so the next NewFrame still reports held keys and buttons
// as released. A press not yet seen by a frame still counts for one. Touches vanish without an
// ended phase.
void ReleaseAll() {
    InputState& s = State();
    for (auto& [name, b] : s.keys)
        b.pending = false;
    for (auto& [name, b] : s.buttons)
        b.pending = false;
    for (auto& b : s.mouse)
        b.pending = false;
    s.controller_axes.clear();
    s.touches.clear();
}

// Buttons advance before the axes, because RawOf reads their down state; the other way round, axes
// would lag a frame behind the keys. The step of each axis is its rate times real_dt.
void NewFrame(float real_dt) {
    InputState& s = State();
    for (auto& [name, b] : s.keys)
        Advance(b);
    for (auto& [name, b] : s.buttons)
        Advance(b);
    for (auto& b : s.mouse)
        Advance(b);
    s.scroll = s.scroll_pending;
    s.scroll_pending = 0;
    if (!s.touches_fed) {
        // No news from the device: ended touches have had their frame, the others stand still.
        std::erase_if(s.touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (Touch& t : s.touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vector2{};
        }
    }
    s.touches_fed = false;
    for (const AxisBinding& a : s.bindings) {
        float raw = RawOf(a);
        float& value = s.axis_values[a.name];
        if (raw != 0) {
            // With snap, reversing drops to 0 first: at 0.8 with raw -1, sensitivity 3 and 0.02 s,
            // the value becomes -0.06 instead of 0.74.
            if (a.snap && value * raw < 0)
                value = 0;
            value = MoveTowards(value, raw, a.sensitivity * real_dt);
        } else {
            value = MoveTowards(value, 0, a.gravity * real_dt);
        }
    }
}

Device lastDevice() {
    return State().last_device;
}

std::string KeyPressedThisFrame() {
    return FirstPressed(State().keys);
}

std::string ControllerButtonPressedThisFrame() {
    return FirstPressed(State().buttons);
}

bool GetKey(std::string_view key) {
    return Held(State().keys, key);
}

// True for one frame per press; a key that was never reported is simply not pressed.
bool GetKeyDown(std::string_view key) {
    auto it = State().keys.find(key);
    return it != State().keys.end() && it->second.pressed;
}

bool GetKeyUp(std::string_view key) {
    auto it = State().keys.find(key);
    return it != State().keys.end() && it->second.released;
}

// An unknown axis reads 0, as does a known one until the first NewFrame after its bindings were
// set.
float GetAxis(std::string_view axis) {
    auto it = State().axis_values.find(axis);
    return it == State().axis_values.end() ? 0.0f : it->second;
}

// Worked out on the spot without easing, from the first binding of that name.
float GetAxisRaw(std::string_view axis) {
    for (const AxisBinding& a : State().bindings)
        if (a.name == axis)
            return RawOf(a);
    return 0;
}

Vector2 mousePosition() {
    return State().mouse_position;
}
bool GetMouseButton(int button) {
    // The range test comes first, so an invalid button never indexes the array.
    return button >= 0 && button < 3 && State().mouse[button].down;
}
bool GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && State().mouse[button].pressed;
}
bool GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && State().mouse[button].released;
}
// The total gathered before the last NewFrame; it stays the same for the whole frame.
float mouseScrollDelta() {
    return State().scroll;
}
int touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch GetTouch(int index) {
    const auto& touches = State().touches;
    // An index out of range gives a default Touch, so a loop need not guard against a list that
    // has shrunk.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return {};
    return touches[static_cast<size_t>(index)];
}

}  // namespace engine::Input
