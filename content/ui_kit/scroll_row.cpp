/*
 * Builds the row as nested objects, the scroll rect holding a masked viewport and the viewport
 * holding the content, then links both to the scroll rect, which is returned.
 */
#include "content/ui_kit/scroll_row.h"

#include "content/ui_kit/ui_builder.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"

namespace railmoor::ui_kit {

engine::ScrollRect& AddSidewaysScrollRow(engine::GameObject& scroll, const std::string& contentName,
                                         float spacing, engine::RectOffset padding) {
    auto* scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect->vertical = false;
    engine::GameObject* viewport = Fill(scroll, "Viewport");
    viewport->AddComponent<engine::RectMask>();
    AddFlat(*viewport, {0, 0, 0, 0.001f});
    // Anchored to the viewport's left edge over its full height with the pivot on the left, so the
    // content grows rightwards from a width of zero.
    engine::GameObject* content =
        Element(*viewport, contentName, {{0, 0}, {0, 1}, {0, 0.5f}}, {}, {0, 0});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = padding;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // Items keep the sizes they were given; the layout only places them.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scrollRect->content = &Rect(*content);
    scrollRect->viewport = &Rect(*viewport);
    return *scrollRect;
}

}  // namespace railmoor::ui_kit
