/*
 * Builds the frame's draw list by walking each root canvas in draw order and having its graphics
 * fill one shared mesh, which is moved to screen space, tinted and appended. The mesh and canvas
 * list are static, so calls must not overlap or nest.
 */
#include "engine/ui/ui_draw.h"

#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Kept between frames for their storage, so that a frame's drawing allocates nothing once warm.
// The canvas list is emptied after each use.
struct Scratch {
    UiMesh mesh;
    std::vector<Canvas*> canvases;
};

Scratch& KeptScratch() {
    static Scratch scratch;
    return scratch;
}

}  // namespace

void BuildUiDrawList(UiDrawList& out) {
    out.Clear();
    Canvas::ForceUpdateCanvases();
    UiMesh& mesh = KeptScratch().mesh;
    std::vector<Canvas*>& canvases = KeptScratch().canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        WalkCanvas(*canvas, [&](Graphic& graphic, const UiWalkState& state) {
            Color tint = graphic.tint();
            tint.a *= state.alpha;
            // Invisible graphics are skipped before their mesh is built.
            if (tint.a <= 0 || graphic.color.a <= 0)
                return;
            const Affine2& to_screen = state.toScreen;
            // The square root of the area scale gives one length scale: 2 by 2 has determinant 4
            // and yields 2. The absolute value covers mirrored transforms.
            UiDrawContext context{std::sqrt(std::fabs(to_screen.Determinant())), state.rect};
            mesh.Clear();
            graphic.PopulateMesh(mesh, context);
            // Baking transform and tint into the vertices lets graphics that differ in them share
            // a command.
            for (UiVertex& v : mesh.vertices) {
                v.position = to_screen.Apply(v.position);
                v.color = v.color * tint;
            }
            out.Append(mesh, graphic.mainTexture(), state.clip);
        });
    }
    canvases.clear();
}

}  // namespace engine
