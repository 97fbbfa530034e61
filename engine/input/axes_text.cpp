/*
 * Writes bindings as indented JSON with the member names that ParseAxes reads. The ordered JSON
 * type keeps members in the order they are set here, so the text has a stable layout.
 */
#include "engine/input/axes_text.h"

#include <nlohmann/json.hpp>

namespace engine::Input {

std::string AxesText(const std::vector<AxisBinding>& axes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AxisBinding& a : axes) {
        nlohmann::ordered_json j;
        j["name"] = a.name;
        j["positive_keys"] = a.positive_keys;
        j["negative_keys"] = a.negative_keys;
        j["positive_buttons"] = a.positive_buttons;
        j["negative_buttons"] = a.negative_buttons;
        // Without a controller axis both members are left out; the reader then falls back to an
        // empty name and no inversion.
        if (!a.controller_axis.empty()) {
            j["controller_axis"] = a.controller_axis;
            j["controller_axis_invert"] = a.controller_axis_invert;
        }
        j["gravity"] = a.gravity;
        j["sensitivity"] = a.sensitivity;
        j["dead"] = a.dead;
        j["snap"] = a.snap;
        list.push_back(std::move(j));
    }
    nlohmann::ordered_json doc;
    doc["axes"] = std::move(list);
    return doc.dump(2) + "\n";
}

}  // namespace engine::Input
