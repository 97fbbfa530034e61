/*
 * Runs one full-screen film from Awake to a single report of how it ended. Awake builds the camera
 * and overlay, hides the other canvases and holds the game; Update then counts unscaled time and
 * either ends the film or moves the camera and the countdown. Update, the skip button and
 * OnDestroy are the ways out, and ended_ lets only the first of them restore the canvases, release
 * the pause and call onEnded. The route is shared by all films and outlives them.
 */
#include "toolkit/ads/house_film.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

std::vector<Vector3>& RouteStore() {
    static std::vector<Vector3> route;
    return route;
}

// The point `distance` metres along a polyline, going round when it is a loop.
Vector3 AlongRoute(const std::vector<Vector3>& route, float distance) {
    float total = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        total += Vector3::Distance(route[i - 1], route[i]);
    // With all points in one place this returns early, since the fmod below needs a length above
    // zero. The route must not be empty; PlaceCamera passes two points or more.
    if (total <= 0)
        return route.front();
    distance = std::fmod(distance, total);
    // fmod keeps the sign of its input: on a 100 metre route, -30 stays -30 and becomes 70 here.
    if (distance < 0)
        distance += total;
    // With pieces of 100 and 50 metres, a distance of 120 passes the first piece, leaves 20, and
    // lands at 20 / 50 = 0.4 of the second.
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float piece = Vector3::Distance(route[i - 1], route[i]);
        // Repeated points give a piece of length 0, which would divide by zero.
        if (distance <= piece && piece > 0)
            return Vector3::Lerp(route[i - 1], route[i], distance / piece);
        distance -= piece;
    }
    return route.back();
}

GameObject* Element(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
    GameObject* object = engine::CreateGameObject(name, &parent.transform());
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // The pivot sits midway between the anchors, so an element anchored at the right edge with x
    // -64 has its own right edge 64 units inside, and the top bar hangs down from the top.
    rect.SetPivot({(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::Text* Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& text, int fontSize, engine::TextAnchor align,
                    Color color = Color{1, 1, 1, 1}) {
    GameObject* object = Element(parent, name, anchor, anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->font = "fonts/DejaVuSans-Bold";
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

}  // namespace

void HouseFilm::SetRoute(std::vector<Vector3> points) {
    RouteStore() = std::move(points);
}

const std::vector<Vector3>& HouseFilm::Route() {
    return RouteStore();
}

void HouseFilm::Awake() {
    camera_ = engine::CreateGameObject(kCameraName, &transform());
    auto* camera = camera_->AddComponent<engine::Camera>();
    // Over every other view, as a full-screen ad is.
    camera->depth = 1000;
    camera->farClipPlane = 2500;
    camera->fieldOfView = 55;
    BuildOverlay();
    HideGameCanvases();
    PlaceCamera();
    // A full-screen ad holds the game; one that was already held stays so afterwards.
    if (engine::Time::timeScale() > 0) {
        NuvTools::PauseGame(true);
        paused_game_ = true;
    }
}

void HouseFilm::BuildOverlay() {
    overlay_ = engine::CreateGameObject(kOverlayName, &transform());
    auto* canvas = overlay_->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    auto* scaler = overlay_->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    // Nothing under a full-screen ad takes a press.
    GameObject* blocker = Element(*overlay_, "Blocker", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Fully transparent, yet still an image that presses can hit; it is created first, so the skip
    // button lies above it.
    blocker->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0};
    const Color shade{0.02f, 0.03f, 0.05f, 0.62f};
    const Color gold{0.98f, 0.78f, 0.3f, 1};
    // A bar across the top and one across the bottom, as on a film, with the house caption.
    GameObject* top = Element(*overlay_, "TopBar", {0, 1}, {1, 1}, {0, 0}, {0, 110});
    top->AddComponent<engine::Image>()->color = shade;
    Label(*top, "Title", {0, 0.5f}, {64, 0}, {600, 70}, "RAILMOOR", 54,
          engine::TextAnchor::MiddleLeft, gold);
    Label(*top, "Tag", {0, 0.5f}, {480, 0}, {500, 50}, "HOUSE FILM", 26,
          engine::TextAnchor::MiddleLeft, Color{1, 1, 1, 0.7f});
    countdown_ = Label(*top, "Countdown", {1, 0.5f}, {-64, 0}, {340, 70}, "", 40,
                       engine::TextAnchor::MiddleRight);
    GameObject* bottom = Element(*overlay_, "BottomBar", {0, 0}, {1, 0}, {0, 0}, {0, 120});
    bottom->AddComponent<engine::Image>()->color = shade;
    Label(*bottom, "Caption", {0.5f, 0.5f}, {-120, 0}, {1000, 60},
          "Twelve cities. One railway. Drive it.", 36, engine::TextAnchor::MiddleCenter);
    GameObject* skip = Element(*bottom, kSkipButtonName, {1, 0.5f}, {1, 0.5f}, {-64, 0}, {260, 84});
    auto* face = skip->AddComponent<engine::Image>();
    face->color = Color{1, 1, 1, 0.92f};
    skip_button_ = skip->AddComponent<engine::Button>();
    skip_button_->targetGraphic = face;
    skip_button_->onClick.AddListener(this, [this] { Skip(); });
    Label(*skip, "Label", {0.5f, 0.5f}, {0, 0}, {240, 70}, "SKIP  >", 34,
          engine::TextAnchor::MiddleCenter, Color{0.08f, 0.1f, 0.14f, 1});
    skip->SetActive(false);
}

void HouseFilm::HideGameCanvases() {
    engine::Canvas::ShowOnlyFromOrder(kOverlayOrder);
}

void HouseFilm::RestoreGameCanvases() {
    engine::Canvas::ShowOnlyFromOrder(engine::Canvas::kShowAll);
}

void HouseFilm::PlaceCamera() {
    const std::vector<Vector3>& route = Route();
    // Ten seconds into a film that starts at 1000 metres, the camera is at 1000 + 10 x 38 = 1380
    // and looks at the point 70 metres further on, 1450. AlongRoute wraps both.
    const float travelled = startDistance + elapsed_ * kFlightSpeed;
    Vector3 eye, target;
    if (route.size() >= 2) {
        eye = AlongRoute(route, travelled) + Vector3{0, kHeight, 0};
        target = AlongRoute(route, travelled + kLookAhead) + Vector3{0, 2, 0};
    } else {
        // At 0.25 radians a second a full circle takes about 25 seconds, so a 15 second film
        // covers roughly three fifths of it.
        const float angle = elapsed_ * 0.25f;
        eye = {std::cos(angle) * 160, 60, std::sin(angle) * 160};
        target = {0, 0, 0};
    }
    Vector3 forward = target - eye;
    // LookRotation needs a direction, so a target on top of the eye falls back to looking along z.
    if (forward.SqrMagnitude() < 1e-6f)
        forward = {0, 0, 1};
    camera_->transform().SetPositionAndRotation(eye, engine::Quaternion::LookRotation(forward));
}

void HouseFilm::Update() {
    if (ended_)
        return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // Order counts: a forced Failed ends at the first Update, and a forced Skipped is tested
    // before length, so it wins when both times fall in the same frame. A forced Finished has no
    // branch of its own here.
    if (forcedResult == AdShowResult::Failed)
        return End(AdShowResult::Failed);
    if (forcedResult == AdShowResult::Skipped && elapsed_ >= skipAfter)
        return End(AdShowResult::Skipped);
    if (elapsed_ >= length)
        return End(AdShowResult::Finished);
    PlaceCamera();
    // Rounding up keeps 15 on screen for the whole first second, and 1 rather than 0 during the
    // last.
    const int left = static_cast<int>(std::ceil(length - elapsed_));
    countdown_->text = "AD  " + std::to_string(left);
    if (skipOffered() && !skip_button_->gameObject().activeSelf())
        skip_button_->gameObject().SetActive(true);
}

bool HouseFilm::skipOffered() const {
    return elapsed_ >= skipAfter;
}

const std::string& HouseFilm::countdownText() const {
    return countdown_->text;
}

void HouseFilm::Skip() {
    if (skipOffered())
        End(AdShowResult::Skipped);
}

void HouseFilm::End(AdShowResult result) {
    if (ended_)
        return;
    // Set before anything else, so a callback that leads back here, or the OnDestroy that follows
    // Destroy, does not report twice.
    ended_ = true;
    RestoreGameCanvases();
    if (paused_game_) {
        NuvTools::PauseGame(false);
        paused_game_ = false;
    }
    // Told after the canvases and the game's time are released, so the listener can open its own
    // views.
    if (onEnded)
        onEnded(result);
    engine::Destroy(&gameObject());
}

void HouseFilm::OnDestroy() {
    // Destroyed before it ended (the hub going away): the network still hears of it.
    if (!ended_) {
        ended_ = true;
        RestoreGameCanvases();
        if (paused_game_)
            NuvTools::PauseGame(false);
        if (onEnded)
            onEnded(AdShowResult::Failed);
    }
}

}  // namespace railmoor
