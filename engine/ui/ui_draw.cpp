#include "engine/ui/ui_draw.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {

void BuildUiDrawList(UiDrawList& out) {
    out.Clear();
    Canvas::ForceUpdateCanvases();
    UiMesh mesh;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        WalkCanvas(*canvas, [&](Graphic& graphic, const UiWalkState& state) {
            Color tint = graphic.tint();
            tint.a *= state.alpha;
            if (tint.a <= 0 || graphic.color.a <= 0)
                return;
            const Affine2& to_screen = state.toScreen;
            UiDrawContext context{std::sqrt(std::fabs(to_screen.Determinant())), state.rect};
            mesh.Clear();
            graphic.PopulateMesh(mesh, context);
            for (UiVertex& v : mesh.vertices) {
                v.position = to_screen.Apply(v.position);
                v.color = v.color * tint;
            }
            out.Append(mesh, graphic.mainTexture(), state.clip);
        });
    }
}

}  // namespace engine
