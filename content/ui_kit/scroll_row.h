#pragma once
// A row of items that scrolls sideways, as the train carousel and the wagon slots are.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace railmoor::ui_kit {

// Puts a sideways ScrollRect on `scroll` with a masked viewport (under a clear picture, so a drag
// that starts between items still scrolls) and a content object named `contentName` that lays its
// items out left to right and grows with them. Items go under the returned rect's content.
engine::ScrollRect& AddSidewaysScrollRow(engine::GameObject& scroll, const std::string& contentName,
                                         float spacing, engine::RectOffset padding);

}  // namespace railmoor::ui_kit
