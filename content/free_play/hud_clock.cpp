/*
 * Builds a round clock face with twelve marks, two hands and a hub, then gives the hands to a
 * ClockScript on the face. Nothing here takes touches.
 */
#include "content/free_play/hud_clock.h"

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/ui_builder.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/world/clock_script.h"

namespace railmoor {
namespace {

using namespace ui_kit;

// A hand from the face's centre outwards, pointing at 12 until turned.
engine::Transform& Hand(engine::GameObject& face, const char* name, float length, float width,
                        engine::Color color) {
    engine::GameObject* hand = Element(face, name, anchor::kCenter, {}, {width, length});
    engine::RectTransform& rect = Rect(*hand);
    // The hand turns about a point 8% up its length, leaving a short tail behind the centre.
    // Setting the position to zero afterwards puts that point on the face's centre.
    rect.SetPivot({0.5f, 0.08f});
    rect.SetAnchoredPosition({});
    AddFlat(*hand, color)->raycastTarget = false;
    return hand->transform();
}

}  // namespace

void BuildHudClock(engine::GameObject& panel) {
    constexpr float kDiameter = 112;
    engine::GameObject* face =
        Element(panel, "DashboardClock", anchor::kTopLeft, {172, -36}, {kDiameter, kDiameter});
    AddPicture(*face, HudArt::Disc, theme::kPanelDeep)->raycastTarget = false;
    for (int mark = 0; mark < 12; ++mark) {
        // Each mark sits on the rim: a pivot far below it turns it about the face's centre.
        const bool quarter = mark % 3 == 0;
        const float length = quarter ? 13.0f : 7.0f;
        engine::GameObject* tick =
            Element(*face, "Mark", anchor::kCenter, {}, {quarter ? 5.0f : 3.0f, length});
        engine::RectTransform& rect = Rect(*tick);
        // The pivot is counted in lengths of the mark. A quarter mark gets -(56 - 8 - 13) / 13,
        // about -2.7, and so reaches from 35 to 48 units out. A short one reaches from 41 to 48,
        // so all outer ends line up 8 units inside the rim.
        rect.SetPivot({0.5f, -(kDiameter * 0.5f - 8 - length) / length});
        rect.SetAnchoredPosition({});
        tick->transform().SetLocalEulerAngles({0, 0, static_cast<float>(mark) * -30});
        AddFlat(*tick, quarter ? theme::kText : theme::kSteel)->raycastTarget = false;
    }
    auto* clock = face->AddComponent<ClockScript>();
    clock->hours = &Hand(*face, "HourHand", kDiameter * 0.3f, 7, theme::kText);
    clock->minutes = &Hand(*face, "MinuteHand", kDiameter * 0.42f, 4, theme::kGold);
    // At 12 units the hub is wider than either hand and covers the point they turn about.
    AddPicture(*Element(*face, "Hub", anchor::kCenter, {}, {12, 12}), HudArt::Disc, theme::kGold)
        ->raycastTarget = false;
}

}  // namespace railmoor
