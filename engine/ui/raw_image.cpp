/*
 * Fills the element's rectangle with the uvRect window, passing its colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/ui_mesh.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    mesh.AddRect(context.rect, uvRect, color);
}

}  // namespace engine
