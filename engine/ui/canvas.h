#pragma once
// A screen-space overlay: the root of a UI tree drawn over the 3D scene. Its rectangle covers the
// screen in canvas units (screen pixels divided by the scale factor, which a CanvasScaler on the
// same object sets). Canvases draw in ascending sorting order, so a higher order is in front and
// receives the pointer first; equal orders draw in the order they were enabled.
//
// A canvas inside another canvas is an ordinary element of the outer one; switching its
// component off hides its subtree.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/affine2.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class CanvasScaler;

class Canvas : public Component {
  public:
    int sortingOrder = 0;

    // Canvas units to screen pixels: the CanvasScaler's factor, else the one set here.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scale_factor_ = factor; }
    // Screen size in canvas units.
    Vector2 size() const;
    // From the canvas's own space (origin at the screen centre) to screen pixels.
    Affine2 CanvasToScreen() const;

    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // Lays out every element of this canvas's tree (layout groups, size fitters).
    void UpdateLayout();
    // Lays out every enabled root canvas.
    static void ForceUpdateCanvases();
    // Enabled, active root canvases in drawing order (back to front), leaving out those below the
    // lowest order shown.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The same into `out`, which keeps its storage.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
    // Only canvases of this sorting order or above are drawn and take presses (a full-screen
    // film over the game); kShowAll brings every canvas back.
    static constexpr int kShowAll = -2147483647 - 1;
    static void ShowOnlyFromOrder(int lowest);
    static int lowestShownOrder();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    friend class CanvasScaler;
    OwnRectTransform rect_;
    const CanvasScaler* scaler_ = nullptr;
    float scale_factor_ = 1;
};

}  // namespace engine
