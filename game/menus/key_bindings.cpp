/*
 * Loads, shows and changes the mapping of keys and controller buttons to the game's axes. The
 * input module holds the live mapping; this code reads it through Axes and replaces it through
 * SetAxes, and the player's axes.json is a full copy of it on disk. Loading starts from the
 * packaged axes and falls back to them, while a rebinding edits a copy, puts it into use and then
 * writes it out.
 */
#include "game/menus/key_bindings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/data_dir.h"
#include "engine/core/log.h"
#include "engine/input/axes_text.h"
#include "engine/input/input.h"

namespace railmoor {
namespace {

using engine::Input::AxisBinding;

// A file that cannot be opened gives nullopt, which the loader treats as no player mapping; an
// empty file gives an empty string, which then fails the JSON check.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every axis of `wanted` has a binding of that name in `have`.
bool Covers(const std::vector<AxisBinding>& have, const std::vector<AxisBinding>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const AxisBinding& w) {
        return std::any_of(have.begin(), have.end(),
                           [&](const AxisBinding& h) { return h.name == w.name; });
    });
}

// One of an axis's four binding lists, by direction and device. It is a template so that a const
// axis gives a const list to read and a mutable one a list Rebind can edit.
template <typename Binding>
auto& ListOf(Binding& axis, bool positive, bool controller) {
    if (controller)
        return positive ? axis.positive_buttons : axis.negative_buttons;
    return positive ? axis.positive_keys : axis.negative_keys;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The analog input that pushes the axis this way, as a controller's labels call it; empty when
// there is none (a trigger only pushes one way).
std::string AnalogName(const AxisBinding& axis, bool positive) {
    const std::string& name = axis.controller_axis;
    // The triggers are tested first because their names also begin with "left" and "right" and
    // would otherwise read as sticks. "lefttrigger" gives "LT" for the positive direction and
    // nothing for the negative.
    if (name == "lefttrigger" || name == "righttrigger")
        return positive ? (name == "lefttrigger" ? "LT" : "RT") : "";
    if (name.starts_with("left"))
        return "L STICK";
    if (name.starts_with("right"))
        return "R STICK";
    return UpperCase(name);
}

// The first axis of the action's name settles the answer. A bound button goes before the analog
// input, and a keyboard lookup never falls back to the analog one.
std::string FirstOf(const RebindableAction& action, bool controller) {
    for (const AxisBinding& axis : engine::Input::Axes()) {
        if (axis.name != action.axis)
            continue;
        const std::vector<std::string>& list = ListOf(axis, action.positive, controller);
        if (!list.empty())
            return UpperCase(list.front());
        const std::string analog = controller ? AnalogName(axis, action.positive) : "";
        return analog.empty() ? "-" : analog;
    }
    return "-";
}

// Written beside and then moved over the old file, so a kill never leaves half a mapping.
bool WriteMapping(const std::string& text) {
    const std::filesystem::path path = PlayerMappingPath();
    std::filesystem::path part = path;
    part += ".part";
    std::error_code ec;
    // An error here is not checked on its own: without the folder the file below cannot be opened,
    // and the flush test reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    {
        // The block closes the stream before the rename, since some platforms refuse to move a
        // file that is still open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            engine::log::Error("Key mapping: cannot write " + part.string() +
                               "; the new keys hold until the game quits");
            return false;
        }
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        engine::log::Error("Key mapping: cannot replace " + path.string() + " (" + ec.message() +
                           "); the new keys hold until the game quits");
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path PlayerMappingPath() {
    return engine::DataDirectory() / "axes.json";
}

void LoadKeyMapping() {
    engine::Input::LoadDefaultAxes();
    const std::optional<std::string> text = ReadFile(PlayerMappingPath());
    if (!text)
        return;
    // Copied before LoadAxes replaces the live mapping; it is both the list of axes the player's
    // file has to cover and the mapping to return to.
    const std::vector<AxisBinding> defaults = engine::Input::Axes();
    if (!nlohmann::json::accept(*text)) {
        engine::log::Error("Key mapping " + PlayerMappingPath().string() +
                           " is damaged; using the default keys");
        return;
    }
    // A mapping that is not valid keeps the default one.
    if (!engine::Input::LoadAxes(*text, "Key mapping " + PlayerMappingPath().string()))
        return;
    // Only axis names are compared, so an axis whose lists are empty still counts as covered and a
    // control may stay unbound.
    if (!Covers(engine::Input::Axes(), defaults)) {
        engine::log::Error("Key mapping " + PlayerMappingPath().string() +
                           " lacks some of the game's controls; using the default keys");
        engine::Input::SetAxes(defaults);
    }
}

std::string BoundKey(const RebindableAction& action) {
    return FirstOf(action, false);
}

std::string BoundButton(const RebindableAction& action) {
    return FirstOf(action, true);
}

// Works on a copy of the mapping and visits both directions of each axis, so the input also leaves
// the opposite direction of the action's own axis. If THROTTLE UP holds "w" and BRAKE ON is
// rebound to "w", the throttle loses it and "w" becomes the brake's first key. Only the list for
// the given device changes.
bool Rebind(const RebindableAction& action, std::string_view input, bool controller) {
    std::vector<AxisBinding> axes = engine::Input::Axes();
    const std::string name(input);
    for (AxisBinding& axis : axes) {
        for (const bool positive : {true, false}) {
            std::vector<std::string>& list = ListOf(axis, positive, controller);
            if (axis.name != action.axis || positive != action.positive) {
                std::erase(list, name);
                continue;
            }
            // The new input replaces the one shown; any others bound to the action stay.
            if (!list.empty() && list.front() == name)
                continue;
            // Removed first so the input cannot appear twice: with "q", "e" bound and "e" chosen,
            // the list shrinks to "q", whose place "e" then takes.
            std::erase(list, name);
            if (list.empty())
                list.push_back(name);
            else
                list.front() = name;
        }
    }
    // Put into use before the write, so a failed write does not undo it for this run.
    engine::Input::SetAxes(axes);
    return WriteMapping(engine::Input::AxesText(axes));
}

void ResetKeyMapping() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing; a file that does not exist is no error.
    std::filesystem::remove(PlayerMappingPath(), ec);
    engine::Input::LoadDefaultAxes();
}

}  // namespace railmoor
