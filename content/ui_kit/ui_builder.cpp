/*
 * Creates UI objects and sets them up in code. MakeCanvas makes a root, Element hangs a child
 * under a parent and places its rectangle, and Fill is Element with a stretched anchor and insets.
 * The Add functions then put one graphic on an object that already exists and return it, so that
 * the caller can change what was set here.
 */
#include "content/ui_kit/ui_builder.h"

#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace railmoor::ui_kit {

engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject* object = scene.CreateObject(name);
    engine::RectTransform::Of(*object);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // With the whole reference kept in view, a 1080 x 1920 portrait screen is limited by its
    // width: 1080 / 1920 gives 0.5625 pixels per unit.
    scaler->referenceResolution = {1920, 1080};
    // The whole reference fits every screen: wider ones get room at the sides, narrower and
    // portrait ones room above and below, and nothing is laid out past an edge.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

engine::GameObject* Element(engine::Transform& parent, const std::string& name, const Anchor& where,
                            Vector2 position, Vector2 size) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin(where.min);
    rect.SetAnchorMax(where.max);
    rect.SetPivot(where.pivot);
    rect.SetSizeDelta(size);
    // Counted from the anchor to the pivot, with y up: {-20, -10} under kTopRight puts the
    // element's top right corner 20 left of the parent's and 10 below it.
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject* Element(engine::GameObject& parent, const std::string& name,
                            const Anchor& where, Vector2 position, Vector2 size) {
    return Element(parent.transform(), name, where, position, size);
}

engine::GameObject* Fill(engine::GameObject& parent, const std::string& name, float inset) {
    engine::GameObject* object = Element(parent, name, anchor::kStretch, {}, {});
    // A negative inset reaches past the parent, as a shadow needs; 10 on a 200 x 100 parent leaves
    // 180 x 80.
    Rect(*object).Stretch(inset, inset, inset, inset);
    return object;
}

engine::RectTransform& Rect(engine::GameObject& object) {
    return engine::RectTransform::Of(object);
}

engine::Image* AddPicture(engine::GameObject& object, HudArt art, Color tint, float pixelsPerUnit) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = HudSprite(art, pixelsPerUnit);
    image->color = tint;
    // Callers may set another type afterwards, as the progress bar does with Filled.
    image->type =
        SpecOf(art).border > 0 ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    return image;
}

engine::Image* AddFlat(engine::GameObject& object, Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* AddLabel(engine::GameObject& object, const std::string& text, int size, Color color,
                       engine::TextAnchor alignment) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->font = theme::kBoldFont;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // Text may run past its rectangle, so the box decides where it is aligned and not where it is
    // cut off.
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    label->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
    label->raycastTarget = false;
    return label;
}

}  // namespace railmoor::ui_kit
