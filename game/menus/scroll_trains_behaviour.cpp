/*
 * Animates a carousel of train buttons and a wagon panel between an open and a closed layout. Hub
 * events call startDeslocOfButtons or returnPositionButtons, which set one of the flags
 * moveButtons and returnButtons, and Update then runs OpenStep or CloseStep each frame until
 * Finish. Opening gathers the buttons at the selected one before the panel slides in; closing
 * takes the panel away before the buttons spread back to the places saved in posses.
 * AnimationBlock is set when a run starts and lifted when it ends.
 */
#include "game/menus/scroll_trains_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/animation_block.h"
#include "game/menus/button_train.h"
#include "game/menus/main_menu_manager.h"

namespace railmoor {

namespace {

float X(const engine::RectTransform* rect) {
    return rect->anchoredPosition().x;
}

void SetX(engine::RectTransform* rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

void ScrollTrainsBehaviour::Awake() {
    hub_ = GetComponent<MainMenuManager>();
}

void ScrollTrainsBehaviour::OnEnable() {
    if (!hub_)
        return;
    hub_->MainMenuScrollTrainEvent.Add(this, [this] { startDeslocOfButtons(); });
    hub_->MainMenuReturnScrollTrainEvent.Add(this, [this] { returnPositionButtons(); });
}

void ScrollTrainsBehaviour::OnDisable() {
    if (!hub_)
        return;
    hub_->MainMenuScrollTrainEvent.Remove(this);
    hub_->MainMenuReturnScrollTrainEvent.Remove(this);
}

void ScrollTrainsBehaviour::Start() {
    CollectButtons();
    rectWagon = wagonAttachedPanel ? &engine::RectTransform::Of(*wagonAttachedPanel) : nullptr;
}

void ScrollTrainsBehaviour::CollectButtons() {
    childrensBtns.clear();
    rects.clear();
    if (!trainScrollContent)
        return;
    for (engine::Transform* child : trainScrollContent->transform().children())
        if (auto* button = child->gameObject().GetComponent<ButtonTrain>()) {
            // The two lists are filled together, so the same index names a button and its
            // rectangle.
            childrensBtns.push_back(button);
            rects.push_back(&engine::RectTransform::Of(child->gameObject()));
        }
}

engine::RectTransform* ScrollTrainsBehaviour::SelectedRect() const {
    for (std::size_t i = 0; i < childrensBtns.size(); ++i)
        if (childrensBtns[i]->index == ButtonTrain::indexSelected)
            return rects[i];
    return nullptr;
}

engine::ScrollRect* ScrollTrainsBehaviour::CarouselScroll() const {
    // The content sits in the viewport, which sits in the scroll view.
    engine::Transform* viewport =
        trainScrollContent ? trainScrollContent->transform().parent() : nullptr;
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    return view ? view->gameObject().GetComponent<engine::ScrollRect>() : nullptr;
}

void ScrollTrainsBehaviour::switchPainelSibling() {
    if (!scrollTrain || !wagonAttachedPanel)
        return;
    engine::Transform& a = scrollTrain->transform();
    engine::Transform& b = wagonAttachedPanel->transform();
    // Both indices are read before anything moves, because moving one panel shifts the siblings in
    // between: from 2 and 5 under one parent, the first move pushes the other panel to 4.
    const int ia = a.GetSiblingIndex();
    const int ib = b.GetSiblingIndex();
    a.SetSiblingIndex(ib);
    b.SetSiblingIndex(ia);
}

void ScrollTrainsBehaviour::startDeslocOfButtons() {
    AnimationBlock::SetBlocked(true);
    if (engine::ScrollRect* scroll = CarouselScroll())
        scroll->horizontal = false;
    CollectButtons();
    if (childrensBtns.empty() || !rectWagon) {
        AnimationBlock::SetBlocked(false);
        return;
    }
    rectContent = rects.front()->parentRectTransform();
    // The buttons are placed by hand while the carousel is open.
    if (auto* layout = rectContent->gameObject().GetComponent<engine::HorizontalLayoutGroup>())
        layout->SetEnabled(false);
    if (auto* fitter = rectContent->gameObject().GetComponent<engine::ContentSizeFitter>())
        fitter->SetEnabled(false);
    xInicialBotao = std::fabs(rectContent->anchoredPosition().x);
    // The selected button becomes the last sibling, so it is drawn over the ones that pile up at
    // its place; rects was collected before and keeps the old order.
    if (engine::RectTransform* selected = SelectedRect())
        selected->transform().SetAsLastSibling();
    // CloseStep returns the buttons to these places, so they are saved before the first step moves
    // any.
    for (std::size_t i = 0; i < rects.size() && i < posses.size(); ++i)
        posses[i] = rects[i]->anchoredPosition();
    elapsedTime = 0;
    switchPainelSibling();
    returnButtons = false;
    moveButtons = true;
}

void ScrollTrainsBehaviour::returnPositionButtons() {
    AnimationBlock::SetBlocked(true);
    elapsedTime = 0;
    if (engine::ScrollRect* scroll = CarouselScroll())
        scroll->horizontal = true;
    switchPainelSibling();
    moveButtons = false;
    // CloseStep uses rects.front() and rectWagon unchecked, so it may run only when both exist;
    // otherwise the block is lifted at once.
    returnButtons = !rects.empty() && rectWagon;
    if (!returnButtons)
        AnimationBlock::SetBlocked(false);
}

void ScrollTrainsBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    if (moveButtons)
        OpenStep(dt * kSpeed);
    else if (returnButtons)
        CloseStep(dt);
}

void ScrollTrainsBehaviour::OpenStep(float step) {
    engine::RectTransform* selected = SelectedRect();
    if (!selected) {
        moveButtons = false;
        Finish();
        return;
    }
    const float sx = X(selected);
    bool moved = false;
    // The others pile up behind the selected train.
    for (engine::RectTransform* rect : rects) {
        if (rect == selected || X(rect) == sx)
            continue;
        // A button right of the selected one closes in by one step and snaps when nearer than two:
        // with step 10 and sx 100, one at 125 moves to 115 and lands on 100.
        SetX(rect, X(rect) - step);
        if (std::fabs(X(rect) - sx) < 2 * step)
            SetX(rect, sx);
        moved = true;
    }
    const float target = xInicialBotao + kSelectedOffset;
    // Exact comparison works because the last step assigns target itself instead of adding up to
    // it.
    if (sx != target) {
        const float x =
            std::fabs(target - sx) < 2 * step ? target : sx + std::copysign(step, target - sx);
        SetX(selected, x);
        moved = true;
    } else {
        // Buttons on the left only drift further away above, unless near enough to snap, so they
        // are put in place once the selected one has arrived.
        for (engine::RectTransform* rect : rects)
            if (rect != selected && X(rect) < sx) {
                SetX(rect, sx);
                moved = true;
            }
    }
    // The panel waits until a whole frame passes with no button moved.
    if (moved || X(rectWagon) > kPanelOpenX)
        return;
    SetX(rectWagon, std::min(X(rectWagon) + step, kPanelOpenX));
    if (X(rectWagon) == kPanelOpenX) {
        moveButtons = false;
        Finish();
    }
}

void ScrollTrainsBehaviour::CloseStep(float dt) {
    const engine::Vector2 panel = rectWagon->anchoredPosition();
    const engine::Vector2 closed{kPanelClosedX, panel.y};
    if (std::fabs(panel.x - kPanelClosedX) >= 0.001f) {
        rectWagon->SetAnchoredPosition(engine::Vector2::MoveTowards(panel, closed, dt * kSpeed));
        return;
    }
    rectWagon->SetAnchoredPosition(closed);
    // The clock runs only once the panel is closed, and min holds t at 1 on the last frame, so the
    // buttons end on their saved places.
    elapsedTime = std::min(elapsedTime + dt, animDuration);
    const engine::Vector2 from{xInicialBotao + kSelectedOffset,
                               rects.front()->anchoredPosition().y};
    const float t = elapsedTime / animDuration;
    for (std::size_t i = 0; i < rects.size() && i < posses.size(); ++i)
        rects[i]->SetAnchoredPosition(engine::Vector2::Lerp(from, posses[i], t));
    if (elapsedTime < animDuration)
        return;
    // This undoes the move to last sibling; it relies on a button's index being its place among
    // the siblings.
    if (engine::RectTransform* selected = SelectedRect())
        selected->transform().SetSiblingIndex(ButtonTrain::indexSelected);
    returnButtons = false;
    Finish();
}

void ScrollTrainsBehaviour::Finish() {
    switchPainelSibling();
    AnimationBlock::SetBlocked(false);
}

}  // namespace railmoor
