#pragma once
// A whole texture drawn in the element's rectangle through a window of it: `uvRect` (texture
// coordinates, 0..1, v up) is the part shown, so moving the window scrolls the picture.
#include <string>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    // Texture resource path; empty for plain colour.
    std::string texture;
    Rect uvRect{0, 0, 1, 1};

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    UiTextureView mainTexture() const override { return {texture, nullptr}; }
};

}  // namespace engine
