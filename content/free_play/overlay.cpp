#include "content/free_play/free_play_hud.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/money_notification.h"

namespace railmoor {

using namespace ui_kit;

Overlay BuildOverlay(engine::Scene& scene) {
    Overlay overlay;
    engine::GameObject& canvas = MakeCanvas(scene, "OverlayCanvas", 100)->gameObject();
    // The money notice swings out from under the cash panel.
    engine::GameObject* notice =
        Element(canvas, "MoneyNotification", anchor::kTopLeft, {120, -150}, {400, 60});
    engine::Text* text =
        AddLabel(*notice, "", theme::kTitleSize, theme::kText, engine::TextAnchor::MiddleLeft);
    text->color.a = 0;
    notice->AddComponent<MoneyNotification>();
    // Black until the scene's first spawn fades it out. A plain rectangle, no rounded art, so it
    // darkens the screen to its very edges.
    overlay.fade = Fill(canvas, "Fade")->AddComponent<engine::Image>();
    overlay.fade->color = engine::Color::black;
    overlay.fade->raycastTarget = false;
    return overlay;
}

}  // namespace railmoor
