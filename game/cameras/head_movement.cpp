/*
 * Sways the enabled node by adding a small turn to its resting angles each frame. Awake draws the
 * turn rates, enable puts the camera on the node and starts the timer, and reRandom moves `indice`
 * along the list and sets the timer again. Update uses whichever entry `indice` points at and
 * watches for the press that leads to changeCamera.
 */
#include "game/cameras/head_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace railmoor {

using engine::Vector3;

namespace {

// A touch that has just begun, the C key held or a left click: whichever the device has.
bool PressForNextNode() {
    namespace Input = engine::Input;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == Input::TouchPhase::Began)
            return true;
    return Input::GetKey("c") || Input::GetMouseButtonDown(0);
}

}  // namespace

HeadMovement::HeadMovement() {
    RegisterMethod("reRandom", [this] { reRandom(); });
    RegisterMethod("changeCamera", [this] { changeCamera(); });
}

void HeadMovement::Awake() {
    firstPosition = transform().localPosition();
    firstRotation = transform().localEulerAngles();
    // Whole hundredths from -30 to 29 are divided by 100, so each part of an entry lies between
    // -0.30 and 0.29. With `sp` at 0.3, an entry of 0.20 turns the head 0.06 degrees a second.
    std::uniform_int_distribution<int> hundredths(-30, 29);
    lstMovimentos.clear();
    for (int i = 0; i < kSwaySteps; ++i)
        lstMovimentos.push_back(Vector3{static_cast<float>(hundredths(random_)),
                                        static_cast<float>(hundredths(random_)),
                                        static_cast<float>(hundredths(random_))} /
                                100.0f);
    // The second half repeats the first with opposite signs, entry 15 undoing entry 0, so the 30
    // entries add up to zero.
    for (int i = 0; i < kSwaySteps; ++i)
        lstMovimentos.push_back(-lstMovimentos[static_cast<size_t>(i)]);
    indice = 0;
}

void HeadMovement::Start() {
    if (idCamera == 0 && takesCameraAtStart)
        enable();
}

void HeadMovement::enable() {
    cameraEnable = true;
    // Drops any timer still running, so enabling a node twice does not leave two chains of
    // reRandom stepping the index.
    CancelInvoke("reRandom");
    Invoke("reRandom", kChangeDelay);
    transform().SetLocalPosition(firstPosition);
    transform().SetLocalEulerAngles(firstRotation);
    sway_ = Vector3::zero;
    if (auto* camera = engine::FindObjectOfType<GameCamera>()) {
        camera->transform().SetParent(&transform(), false);
        camera->transform().SetLocalPosition(Vector3::zero);
        camera->transform().SetLocalEulerAngles(Vector3::zero);
    }
}

void HeadMovement::disable() {
    cameraEnable = false;
    // reRandom sets its own next call, so without this it would go on stepping while the node is
    // off.
    CancelInvoke("reRandom");
}

void HeadMovement::Update() {
    if (!cameraEnable || lstMovimentos.empty())
        return;
    sway_ += lstMovimentos[static_cast<size_t>(indice)] * (sp * engine::Time::deltaTime());
    transform().SetLocalEulerAngles(firstRotation + sway_);
    if (pressSwitchesNode && PressForNextNode())
        Invoke("changeCamera", kChangeDelay);
}

// At either end only the direction changes and the index stays, so the end entries get two turns
// in a row: 28, 29, 29, 28. The next step comes after 3, 4 or 5 whole seconds.
void HeadMovement::reRandom() {
    const int32_t last = static_cast<int32_t>(lstMovimentos.size()) - 1;
    if (subindoIndice) {
        if (indice < last)
            ++indice;
        else
            subindoIndice = false;
    } else {
        if (indice > 0)
            --indice;
        else
            subindoIndice = true;
    }
    std::uniform_int_distribution<int> seconds(3, 5);
    Invoke("reRandom", static_cast<float>(seconds(random_)));
}

void HeadMovement::changeCamera() {
    // Holding C asks for a change every frame during the delay; the first call to arrive drops the
    // others still waiting.
    CancelInvoke("changeCamera");
    const auto nodes = engine::FindObjectsOfType<HeadMovement>();
    // Relies on the ids running from 0 without gaps: with three nodes, 0 leads to 1 and 2 leads
    // back to 0.
    const int32_t next = idCamera + 1 < static_cast<int32_t>(nodes.size()) ? idCamera + 1 : 0;
    const int32_t current = idCamera;
    // Disabling comes before enabling because a lone node 0 is both current and next; the other
    // way round it would end up off.
    for (HeadMovement* node : nodes)
        if (node->idCamera == current)
            node->disable();
    for (HeadMovement* node : nodes)
        if (node->idCamera == next)
            node->enable();
}

}  // namespace railmoor
