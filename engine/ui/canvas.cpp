#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/registry.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

float Canvas::scaleFactor() const {
    if (scaler_ && scaler_->IsEnabled())
        return scaler_->ScaleFactorFor(ScreenSize());
    return scale_factor_;
}

Vector2 Canvas::size() const {
    float factor = scaleFactor();
    return factor > 0 ? ScreenSize() / factor : Vector2{};
}

Affine2 Canvas::CanvasToScreen() const {
    return Affine2::Translation(ScreenSize() / 2) * Affine2::Scale(scaleFactor());
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    return rect_.Get(gameObject());
}

void Canvas::Awake() {
    RectTransform& rt = rectTransform();
    rt.canvas_ = this;
    scaler_ = GetComponent<CanvasScaler>();
    rt.SetPivot({0.5f, 0.5f});
}

void Canvas::OnDestroy() {
    if (auto* rt = gameObject().GetComponent<RectTransform>(); rt && rt->canvas_ == this)
        rt->canvas_ = nullptr;
}

void Canvas::OnEnable() {
    Registry<Canvas>::Add(this);
}
void Canvas::OnDisable() {
    Registry<Canvas>::Remove(this);
}

void Canvas::LateUpdate() {
    if (isRootCanvas())
        UpdateLayout();
}

void Canvas::UpdateLayout() {
    LayoutRebuilder::Rebuild(rectTransform());
}

namespace {
// Room for the root canvases a scene shows at once, so that a kept list seldom grows.
constexpr size_t kTypicalRootCanvases = 32;
}  // namespace

void Canvas::ForceUpdateCanvases() {
    // Every pointer event forces an update: the list of canvases keeps its storage between
    // calls (the UI is driven from one thread, as the event system's state is), and an update
    // forced from inside one takes a list of its own.
    static std::vector<Canvas*> kept;
    static bool updating = false;
    std::vector<Canvas*> nested;
    std::vector<Canvas*>& roots = updating ? nested : kept;
    roots.reserve(kTypicalRootCanvases);
    RootCanvasesInDrawOrder(roots);
    struct Outer {
        bool& updating;
        bool was;
        ~Outer() { updating = was; }
    } outer{updating, updating};
    updating = true;
    for (Canvas* canvas : roots)
        canvas->UpdateLayout();
}

namespace {
int lowest_shown_order = Canvas::kShowAll;
}  // namespace

void Canvas::ShowOnlyFromOrder(int lowest) {
    lowest_shown_order = lowest;
}

int Canvas::lowestShownOrder() {
    return lowest_shown_order;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& roots) {
    roots.clear();
    // Each goes in after those of its order already placed: a stable sort without the scratch
    // buffer std::stable_sort allocates, for the few root canvases a scene has.
    for (Canvas* canvas : Registry<Canvas>::All())
        if (canvas->isRootCanvas() && canvas->IsActiveAndEnabled() &&
            canvas->sortingOrder >= lowest_shown_order)
            roots.insert(std::upper_bound(roots.begin(), roots.end(), canvas->sortingOrder,
                                          [](int order, const Canvas* placed) {
                                              return order < placed->sortingOrder;
                                          }),
                         canvas);
}

}  // namespace engine
