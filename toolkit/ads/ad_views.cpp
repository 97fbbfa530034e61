/*
 * Builds two canvases under the hub, a banner canvas and a full-screen card, and hands them to the
 * ads facade through its public pointers. Both are left inactive, so nothing shows until other
 * code activates them. Button presses go back to the facade or to the studio link functions.
 * Sorting orders decide what covers what: the banner canvas has 800, the house network's own
 * banner 900 and the card's canvas 950.
 */
#include "toolkit/ads/ad_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/services/nuv_button_close_invoke.h"
#include "toolkit/services/nuv_store_helpers.h"

namespace railmoor {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kNavy{0.08f, 0.15f, 0.25f, 1};
const Color kGold{0.98f, 0.8f, 0.36f, 1};

// Both canvases are laid out in 1920 x 1080 units; a match of 0.5 weighs screen width and height
// equally when the scaler turns those units into pixels.
GameObject& Canvas(GameObject& hub, const char* name, int order) {
    GameObject* object = engine::CreateGameObject(name, &hub.transform());
    object->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    return *object;
}

// Size adds to the span between the anchors: where both anchors share an x, size.x is the width,
// and where they run from 0 to 1, a size.x of 0 fills the parent's width. Position is measured
// from the anchors to the pivot.
GameObject& Box(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                Vector2 pivot, Vector2 position, Vector2 size, Color color) {
    GameObject* object = engine::CreateGameObject(name, &parent.transform());
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object->AddComponent<engine::Image>()->color = color;
    return *object;
}

engine::Text& Words(GameObject& parent, const std::string& text, int size, Color color) {
    GameObject* object = engine::CreateGameObject("Text", &parent.transform());
    engine::RectTransform::Of(*object).Stretch(12, 0, 12, 0);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->font = "fonts/DejaVuSans-Bold";
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // Text takes no presses, so one that lands on a label reaches the box behind it, which may
    // carry a button.
    label->raycastTarget = false;
    return *label;
}

}  // namespace

void BuildAdViews(GameObject& hub, NuvAds& ads) {
    GameObject& banner = Canvas(hub, "BannerCanvas", 800);
    // The strip behind the banner spans the top edge; its height follows the banner.
    GameObject& strip = Box(banner, "BannerBackground", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0},
                            Color{0.02f, 0.03f, 0.05f, 0.85f});
    ads.bannerBackground = &engine::RectTransform::Of(strip);
    ads.bannerBackground->SetOffsetMin({0, 0});
    GameObject& backfill =
        Box(banner, "BackFillBanner", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {640, 60}, kNavy);
    Words(backfill, "RAILMOOR  -  NEW LINES ARE COMING", 26, kGold);
    auto* open = backfill.AddComponent<engine::Button>();
    // The lambda holds ads by reference, so ads must live for as long as this button can be
    // pressed.
    open->onClick.AddListener(&ads, [&ads] { ads.OpenBackFillBanner(); });
    ads.backFillCorvane = &backfill;
    ads.bannerCanvas = &banner;
    banner.SetActive(false);

    GameObject& own = Canvas(hub, "InterstitialCanvas", 950);
    GameObject& backdrop = Box(own, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {},
                               Color{0.02f, 0.04f, 0.07f, 0.94f});
    GameObject& card = Box(backdrop, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40},
                           {1060, 480}, kNavy);
    GameObject& title =
        Box(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 110}, Color{0, 0, 0, 0});
    Words(title, "RAILMOOR", 84, kGold);
    GameObject& line =
        Box(card, "Line", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 80}, Color{0, 0, 0, 0});
    Words(line, "Twelve cities. One railway. Thank you for playing!", 34, Color{1, 1, 1, 0.9f});
    // The studio's links: rate the game, write to us, our other games.
    const struct {
        const char* name;
        const char* label;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*open)();
        float x;
    } links[] = {{"ButtonRate", "RATE", [] { NuvRateApp::StartRateApp(); }, -340},
                 {"ButtonFeedback", "FEEDBACK", [] { NuvRateApp::SendEmail(); }, 0},
                 {"ButtonMoreGames", "MORE GAMES", [] { NuvMoreGames::ShowMoreGames(); }, 340}};
    // Buttons 300 wide centred at -340, 0 and 340 leave gaps of 40, and the row ends at 490 on
    // either side, inside the card's half width of 530. The row starts 150 above the card's
    // bottom, clear of the close button, which reaches 36 + 90 = 126.
    for (const auto& link : links) {
        GameObject& button = Box(card, link.name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {link.x, 150},
                                 {300, 70}, Color{1, 1, 1, 0.12f});
        Words(button, link.label, 28, Color{1, 1, 1, 0.92f});
        button.AddComponent<engine::Button>()->onClick.AddListener(&ads, link.open);
    }
    GameObject& close =
        Box(card, "ButtonClose", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 36}, {300, 90}, kGold);
    Words(close, "CLOSE", 36, kNavy);
    auto* closeButton = close.AddComponent<engine::Button>();
    closeButton->onClick.AddListener(&ads, [&ads] { ads.CloseOwnPanel(); });
    close.AddComponent<NuvButtonCloseInvoke>();
    ads.interstitialCanvas = &own;
    own.SetActive(false);
}

}  // namespace railmoor
