#pragma once
// A sprite drawn in the element's rectangle: stretched (simple), 9-sliced so that its borders keep
// their size, or filled part-way (a bar or a clock wipe) by fillAmount. Without a sprite the
// rectangle is plain colour.
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    SpritePtr sprite;
    // Shown instead of `sprite` while set.
    SpritePtr overrideSprite;
    Type type = Type::Simple;
    // Simple and filled: keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Sliced: draw the middle part too.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;

    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's native size (anchors collapse onto their minimum).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    UiTextureView mainTexture() const override;

    float GetMinSize(int) const override { return 0; }
    float GetPreferredSize(int axis) const override;
    float GetFlexibleSize(int) const override { return -1; }

  private:
    Rect DrawingRect(Rect r) const;
    void AddSimple(UiMesh& mesh, const Rect& r) const;
    void AddSliced(UiMesh& mesh, const Rect& r) const;
    void AddFilled(UiMesh& mesh, const Rect& r) const;
};

}  // namespace engine
