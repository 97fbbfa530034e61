/*
 * Turns reported pointer positions into handler calls, keeping one record per pointer between
 * reports. Presses, moves, releases and scrolls take the same path: Find gets or makes the record,
 * Begin clears dead references, updates the canvases and raycasts, and the result drives
 * EnterAndExit, Release or Drag. Those send through ExecuteEvents and update the record that the
 * next report starts from. A press fixes its targets in the record, so later moves and the release
 * act on them wherever the pointer has gone. All of this state sits in one static object behind
 * Get().
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/object_liveness.h"

namespace engine {
namespace {

// `data` is what handlers see; the other two are kept for the event system. `lastPress` outlives
// the release, which clears `pointerPress`, so that the next press can be compared with it.
struct Pointer {
    PointerEventData data;
    bool down = false;
    GameObject* lastPress = nullptr;
};

// A map keeps its entries in place when others are added, so a Pointer& held during an event stays
// good while another finger gets its own entry.
struct State {
    std::map<int, Pointer> pointers;
    // The entry of the finger lifted last, kept for the next one that touches: a tap allocates
    // nothing once warm.
    std::map<int, Pointer>::node_type lifted;
    // The lists of a raycast, kept for their storage: no raycast starts inside another, the walk
    // only reads the tree.
    std::vector<Canvas*> canvases;
    std::vector<RaycastResult> top_hits;
    float drag_threshold = 10;
};

State& Get() {
    static State state;
    return state;
}

// Room in the kept lists of a raycast for what a screen usually shows and stacks under a point,
// so that they seldom grow.
constexpr size_t kTypicalRootCanvases = 32;
constexpr size_t kTypicalHits = 64;

// A double click is a second press on the same object within this time.
constexpr float kDoubleClickSeconds = 0.3f;

// Objects of an old scene are gone after a load, so their pointers are forgotten; the handler is
// renewed on every event so that it sits on whichever runtime is current.
void HookSceneLoads() {
    if (!Runtime::HasCurrent())
        return;
    auto& loaded = Runtime::Current().sceneLoaded();
    // Removing the listener first leaves one under this key, however many events have renewed it.
    loaded.Remove(&Get());
    loaded.Add(&Get(), [](Scene&, LoadSceneMode) { EventSystem::Reset(); });
}

void DropDead(Pointer& p) {
    for (GameObject** ref :
         {&p.data.pointerCurrentRaycast, &p.data.pointerEnter, &p.data.pointerPress,
          &p.data.rawPointerPress, &p.data.pointerDrag, &p.lastPress})
        if (*ref && !IsLiveObject(*ref))
            *ref = nullptr;
}

// Starts an event of the pointer at a new position; returns what is under it.
GameObject* Begin(Pointer& p, const Vector2& screen) {
    // References are cleaned before anything is sent through them, and the canvases are updated
    // before the raycast walks them.
    HookSceneLoads();
    DropDead(p);
    Canvas::ForceUpdateCanvases();
    // Taken before the position is overwritten: from (100, 50) to (104, 47) gives (4, -3). Find
    // places a new pointer at `screen`, so its first delta is zero.
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    p.data.pointerCurrentRaycast = EventSystem::RaycastTop(screen);
    return p.data.pointerCurrentRaycast;
}

Pointer& Find(int id, const Vector2& screen) {
    State& state = Get();
    auto it = state.pointers.find(id);
    const bool added = it == state.pointers.end();
    if (added && state.lifted) {
        // A key can be changed only while the node is outside the map. The insert cannot meet a
        // duplicate, as the find above failed for this id.
        state.lifted.key() = id;
        it = state.pointers.insert(std::move(state.lifted)).position;
        state.lifted = {};
    } else if (added) {
        it = state.pointers.try_emplace(id).first;
    }
    if (added) {
        it->second.data.pointerId = id;
        it->second.data.position = screen;
    }
    return it->second;
}

// Climbs from `a` to the first object that is `b` or an ancestor of it. For two buttons in one
// panel that is the panel; for separate trees, or a null on either side, it is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b)
        return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().IsChildOf(*t) || &b->transform() == t)
            return &t->gameObject();
    return nullptr;
}

// Unlike a press, enter and exit go to the whole chain of ancestors below the common one. Moving
// between two buttons of a panel exits one and enters the other, while the panel hears nothing. A
// null `entered` exits everything up to the root.
void EnterAndExit(Pointer& p, GameObject* entered) {
    PointerEventData& d = p.data;
    if (d.pointerEnter == entered)
        return;
    GameObject* common = CommonRoot(d.pointerEnter, entered);
    for (Transform* t = d.pointerEnter ? &d.pointerEnter->transform() : nullptr;
         t && &t->gameObject() != common; t = t->parent())
        ExecuteEvents::Execute(&t->gameObject(), d, &IPointerExitHandler::OnPointerExit);
    // Changed between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    d.pointerEnter = entered;
    for (Transform* t = entered ? &entered->transform() : nullptr; t && &t->gameObject() != common;
         t = t->parent())
        ExecuteEvents::Execute(&t->gameObject(), d, &IPointerEnterHandler::OnPointerEnter);
}

// Sends up, then click, then end drag, and clears the record last so that the handlers can still
// read it. A null `hit` finds no click handler, so no click is sent.
void Release(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    ExecuteEvents::Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now, so a press on a button's label and a release
    // on its edge still meet at the button.
    GameObject* click_handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (d.pointerPress && d.pointerPress == click_handler && d.eligibleForClick)
        ExecuteEvents::Execute(d.pointerPress, d, &IPointerClickHandler::OnPointerClick);
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::Execute(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
    d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    p.down = false;
}

void Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pointerDrag)
        return;
    if (!d.dragging) {
        float threshold = Get().drag_threshold;
        // Compares squares to spare the root. With a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag; (6, 7) gives 85 and does not. Once dragging, the distance no longer
        // matters.
        bool far_enough = (d.position - d.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (d.useDragThreshold && !far_enough)
            return;
        ExecuteEvents::Execute(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    // Once something else drags, the press is over and no click will follow.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        // The press gets its up here, and clearing `pointerPress` keeps Release from sending a
        // second one. An object that takes both the press and the drag skips this block.
        ExecuteEvents::Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(d.pointerDrag, d, &IDragHandler::OnDrag);
}

void Forgotten(int id) {
    // A lifted finger leaves what it was over.
    auto it = Get().pointers.find(id);
    if (it == Get().pointers.end())
        return;
    // The exits need the entry, so they go out before it is extracted. Later lookups of this id
    // find nothing.
    EnterAndExit(it->second, nullptr);
    Get().lifted = Get().pointers.extract(id);
    Get().lifted.mapped() = Pointer{};  // it points at nothing while it waits
}

}  // namespace

void EventSystem::PointerDown(int id, const Vector2& screen) {
    Pointer& p = Find(id, screen);
    GameObject* hit = Begin(p, screen);
    EnterAndExit(p, hit);
    // A press reported while the pointer is already down first ends the earlier one.
    if (p.down)
        Release(p, hit);
    PointerEventData& d = p.data;
    d.pressPosition = screen;
    d.delta = Vector2::zero;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set again for each press, because a handler may have cleared it during the last one.
    d.useDragThreshold = true;
    p.down = true;

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy(hit, d, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the click handler takes the press, so that Release has something to
    // match.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    // Measured from the previous press, not the first: mouse presses on one object at 1.00, 1.20
    // and 1.45 count 1, 2, 3, and one at 1.80 starts again at 1.
    bool repeat = pressed && pressed == p.lastPress && now - d.clickTime < kDoubleClickSeconds;
    d.clickCount = repeat ? d.clickCount + 1 : 1;
    d.clickTime = now;
    p.lastPress = pressed;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Found apart from the press: a button inside a draggable list takes the press while the list
    // takes the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (d.pointerDrag)
        ExecuteEvents::Execute(d.pointerDrag, d,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int id, const Vector2& screen) {
    Pointer& p = Find(id, screen);
    GameObject* hit = Begin(p, screen);
    EnterAndExit(p, hit);
    if (p.down)
        Drag(p);
}

void EventSystem::PointerUp(int id, const Vector2& screen) {
    Pointer& p = Find(id, screen);
    GameObject* hit = Begin(p, screen);
    // Released before the hover changes, so up and click handlers still see the old
    // `pointerEnter`.
    if (p.down)
        Release(p, hit);
    if (id >= 0)
        Forgotten(id);
    else
        EnterAndExit(p, hit);
}

void EventSystem::PointerCancel(int id) {
    auto it = Get().pointers.find(id);
    if (it == Get().pointers.end())
        return;
    Pointer& p = it->second;
    // There is no new position and so no Begin, which would have done this.
    DropDead(p);
    p.data.eligibleForClick = false;
    if (p.down)
        Release(p, nullptr);
    if (id >= 0)
        Forgotten(id);
}

void EventSystem::Scroll(const Vector2& screen, const Vector2& delta) {
    Pointer& p = Find(kMouse, screen);
    GameObject* hit = Begin(p, screen);
    EnterAndExit(p, hit);
    p.data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy(hit, p.data, &IScrollHandler::OnScroll);
    // Cleared so that later events of the mouse do not carry the wheel movement.
    p.data.scrollDelta = Vector2::zero;
}

bool EventSystem::IsPointerOverUI(int id) {
    auto it = Get().pointers.find(id);
    // Raycasts afresh at the last reported position, so UI that has since appeared or gone counts.
    return it != Get().pointers.end() && RaycastTop(it->second.data.position) != nullptr;
}

bool EventSystem::IsPointerOverUI() {
    for (const auto& [id, p] : Get().pointers)
        if (RaycastTop(p.data.position))
            return true;
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screen) {
    std::vector<RaycastResult> hits;
    RaycastInto(screen, hits);
    return hits;
}

void EventSystem::RaycastInto(const Vector2& screen, std::vector<RaycastResult>& hits) {
    hits.clear();
    std::vector<Canvas*>& canvases = Get().canvases;
    canvases.reserve(kTypicalRootCanvases);
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // Marks where this canvas's hits start, so that only they are reversed. If canvas A draws
        // a1, a2 and B in front draws b1, b2, the list becomes b2, b1, a2, a1.
        size_t first = hits.size();
        WalkCanvas(**it, [&](Graphic& g, const UiWalkState& state) {
            if (!g.raycastTarget || !state.blocksRaycasts ||
                !ClipContains(state.clip, screen.x, screen.y))
                return;
            Affine2 to_local;
            // The point is taken into the graphic's own space, so a rotated graphic is tested
            // against its plain rect. A transform without an inverse, such as a zero scale, gives
            // no hit.
            if (state.toScreen.Invert(to_local) && g.Raycast(to_local.Apply(screen), state.rect))
                hits.push_back({&g.gameObject(), &g});
        });
        // Within a canvas the last drawn is in front.
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
    canvases.clear();
}

GameObject* EventSystem::RaycastTop(const Vector2& screen) {
    std::vector<RaycastResult>& hits = Get().top_hits;
    hits.reserve(kTypicalHits);
    RaycastInto(screen, hits);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    hits.clear();
    return top;
}

float EventSystem::pixelDragThreshold() {
    return Get().drag_threshold;
}
void EventSystem::SetPixelDragThreshold(float pixels) {
    Get().drag_threshold = pixels;
}

// Points into the live entry, so its contents change with later events; do not keep it past a
// finger's lift or a Reset.
const PointerEventData* EventSystem::GetPointer(int id) {
    auto it = Get().pointers.find(id);
    return it == Get().pointers.end() ? nullptr : &it->second.data;
}

// Compares addresses without following them. The list of references matches DropDead's, and a new
// one belongs in both.
void EventSystem::Forget(const GameObject* object) {
    for (auto& [id, p] : Get().pointers)
        for (GameObject** ref :
             {&p.data.pointerCurrentRaycast, &p.data.pointerEnter, &p.data.pointerPress,
              &p.data.rawPointerPress, &p.data.pointerDrag, &p.lastPress})
            if (*ref == object)
                *ref = nullptr;
}

// Sends no exit or up events, and leaves the drag threshold as it was set.
void EventSystem::Reset() {
    Get().pointers.clear();
}

}  // namespace engine
