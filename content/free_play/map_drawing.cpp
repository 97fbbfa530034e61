/*
 * Fits the railway's ground extent, x and z, into a map area, and draws the line there as a chain
 * of small discs in two layers.
 */
#include "content/free_play/map_drawing.h"

#include <algorithm>

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;

namespace {

constexpr float kRailDot = 3.2f;
// Half a dot's width, so that neighbouring dots overlap and read as one line.
constexpr float kRailSpacing = 1.6f;

}  // namespace

std::optional<MapFit> FitMapToRailway(const TrainPath& path, engine::Vector2 content,
                                      float margin) {
    if (path.empty())
        return std::nullopt;
    float minX = path[0].position.x, maxX = minX, minZ = path[0].position.z, maxZ = minZ;
    for (const TrainPathItem& item : path) {
        minX = std::min(minX, item.position.x);
        maxX = std::max(maxX, item.position.x);
        minZ = std::min(minZ, item.position.z);
        maxZ = std::max(maxZ, item.position.z);
    }
    // At least 1, so a path with no extent along an axis does not divide by zero.
    const float spanX = std::max(maxX - minX, 1.0f);
    const float spanZ = std::max(maxZ - minZ, 1.0f);
    MapFit fit;
    // The smaller scale fits both ways. Spans of 3000 by 1000 in a 1000 by 600 area with margin 50
    // give 0.3 and 0.5, so 0.3 is used.
    fit.multiplier = std::min((content.x - 2 * margin) / spanX, (content.y - 2 * margin) / spanZ);
    fit.sum = {-(minX + maxX) / 2, -(minZ + maxZ) / 2};
    return fit;
}

void DrawRails(GameObject& content, const TrainPath& path, float multiplier,
               const WorldToMap& toMap) {
    GameObject* rails = Fill(content, "Rails");
    for (const char* layer : {"Rim", "Core"}) {
        const bool rim = layer[0] == 'R';
        GameObject* holder = Fill(*rails, layer);
        // Distance from the start of the current segment to the next dot, in map units. What is
        // left over carries into the next segment: on a length of 4, dots fall at 1.6 and 3.2, and
        // the next one lies 0.8 into the following segment.
        float walked = kRailSpacing;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const TrainPathItem& item = path[i];
            // The last point joins the first, closing the loop.
            const TrainPathItem& next = path[(i + 1) % path.size()];
            const float length =
                engine::Vector3::Distance(item.position, next.position) * multiplier;
            // A segment of zero length never enters the loop, so the division by length holds.
            for (; walked < length; walked += kRailSpacing) {
                const engine::Vector3 at =
                    engine::Vector3::Lerp(item.position, next.position, walked / length);
                GameObject* dot =
                    Element(*holder, "Dot", anchor::kCenter, toMap(at),
                            engine::Vector2{1, 1} * (rim ? kRailDot * 1.9f : kRailDot));
                AddPicture(*dot, HudArt::Disc, rim ? theme::kPanelDeep : theme::kSteel)
                    ->raycastTarget = false;
            }
            walked -= length;
        }
    }
}

}  // namespace railmoor
