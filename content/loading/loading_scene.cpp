/*
 * Builds the loading screen: a camera with a plain background, then a canvas filled from back to
 * front, backdrop and glows before the emblem and texts. A NuvLoadingScene on the canvas is handed
 * the widgets that change: the bar's fill, the percentage, the version line and the featured
 * picture. The rest is fixed decoration.
 */
#include "content/loading/loading_scene.h"

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "toolkit/nuv_loading_scene.h"

namespace railmoor {

using namespace ui_kit;

void BuildLoadingScene(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.04f, 0.06f, 0.1f, 1};

    engine::GameObject& canvas = MakeCanvas(scene, "LoadingCanvas", 0)->gameObject();
    AddFlat(*Fill(canvas, "Backdrop"), {0.07f, 0.11f, 0.19f, 1});
    // A warm glow low on the horizon, darker towards the top.
    EdgeShade(canvas, "Dusk", false, 700, {0.95f, 0.5f, 0.2f, 0.35f});
    engine::GameObject* glow = Element(canvas, "Glow", anchor::kCenter, {0, 40}, {1400, 700});
    AddPicture(*glow, HudArt::Glow, {0.4f, 0.6f, 1, 0.18f});

    engine::GameObject* emblem = Element(canvas, "Emblem", anchor::kCenter, {0, 210}, {200, 200});
    AddPicture(*emblem, HudArt::Disc, theme::kBlue);
    // An inset of 42 on each side leaves an icon of 116 within the 200 disc.
    AddPicture(*Fill(*emblem, "Icon", 42), HudArt::IconTrain, theme::kText);
    AddLabel(*Element(canvas, "Title", anchor::kCenter, {0, 40}, {1200, 120}), "RAILMOOR", 110,
             theme::kText);
    AddLabel(*Element(canvas, "Subtitle", anchor::kCenter, {0, -40}, {1200, 50}),
             "FREIGHT  ACROSS  TWELVE  CITIES", theme::kLabelSize, theme::kGold);

    auto* loading = canvas.AddComponent<NuvLoadingScene>();
    // The lower rows are stacked by their offsets: the tip from 110 to 150, the bar from 190 to
    // 234, and the percentage from 250 up.
    ProgressBarParts bar =
        ProgressBar(canvas, "ProgressBar", anchor::kBottom, {0, 190}, {1100, 44}, theme::kGold);
    loading->imageBar = bar.fill;
    loading->percentage =
        AddLabel(*Element(canvas, "Percentage", anchor::kBottom, {0, 250}, {300, 56}), "0%",
                 theme::kLabelSize, theme::kText);
    AddLabel(*Element(canvas, "Tip", anchor::kBottom, {0, 110}, {1600, 40}),
             "TIP: BRAKE EARLY BEFORE THE TIGHT CURVES - A FAST TRAIN TIPS OVER", theme::kSmallSize,
             theme::kTextDim);
    // Left empty here, as the text is not known while the scene is being built.
    loading->versionText =
        AddLabel(*Element(canvas, "Version", anchor::kBottomRight, {-36, 24}, {500, 40}), "",
                 theme::kSmallSize, theme::kTextDim, engine::TextAnchor::LowerRight);
    engine::GameObject* featured =
        Element(canvas, "FeaturedGame", anchor::kTopRight, {-40, -40}, {360, 200});
    loading->featuredGame = AddPicture(*featured, HudArt::Panel, theme::kPanel);
}

}  // namespace railmoor
