/*
 * Builds a sideways-scrolling row of train cards with a scroll arrow at each end. TrainCard makes
 * one card per roster entry, and the cards are returned in roster order, so an index into the
 * roster also finds its card. The card buttons get no click action here, whereas the arrows are
 * wired to a CarouselArrows component on the bottom object.
 */
#include "content/free_play/train_carousel.h"

#include "content/free_play/carousel_arrows.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/scroll_row.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;

namespace {

// How a card shows its train's traction kind: the badge's colour, its pictogram and the word.
struct TractionLook {
    engine::Color colour;
    HudArt pictogram;
    const char* name;
};

// The switch has no default, which lets compilers warn when a new train type is left out. A value
// outside the cases gets the neutral steel look with an empty name.
TractionLook LookOf(Train::TrainType type) {
    switch (type) {
        case Train::TrainType::Steam:
            return {theme::kOrange, HudArt::IconSteam, "STEAM"};
        case Train::TrainType::Eletric:
            return {theme::kBlue, HudArt::IconElectric, "ELECTRIC"};
        case Train::TrainType::Diesel:
            return {theme::kGreen, HudArt::IconDiesel, "DIESEL"};
    }
    return {theme::kSteel, HudArt::IconTrain, ""};
}

GameObject* TrainCard(GameObject& content, const RosterEntry& entry, const std::string& selectMark,
                      bool selected) {
    // A local Train, built only to read the model's traction type and wagon slots for the card.
    Train train(entry.model);
    // Centred on its position: the open card stands at 240 with its right edge at 390, clear of
    // the wagon row that opens at 408.
    GameObject* card = Element(content, "Train" + std::string(entry.shortName),
                               {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {}, kTrainCardSize);
    // Opaque, so the cards piled behind the open one do not show through it.
    engine::Color faceColour = theme::kPanelLight;
    faceColour.a = 1;
    engine::Image* face = AddPicture(*card, HudArt::Panel, faceColour, 1.5f);
    // Every card gets the gold outline, shown or hidden by its active state, so a selection can
    // move by toggling objects named selectMark without rebuilding cards.
    GameObject* select = Fill(*card, selectMark, -6);
    AddPicture(*select, HudArt::Outline, theme::kGold, 1.3f)->raycastTarget = false;
    select->SetActive(selected);
    GameObject* badge = Element(*card, "Badge", anchor::kTop, {0, -18}, {120, 120});
    const TractionLook look = LookOf(train.trainType);
    AddPicture(*badge, HudArt::Disc, look.colour);
    AddPicture(*Fill(*badge, "Icon", 20), look.pictogram, theme::kText);
    AddLabel(*Element(*card, "Name", anchor::kBottom, {0, 46}, {280, 40}), std::string(entry.title),
             theme::kLabelSize, theme::kText);
    // Reads like "STEAM  -  3 WAGONS", with the singular for exactly one slot.
    AddLabel(*Element(*card, "Kind", anchor::kBottom, {0, 16}, {280, 30}),
             std::string(look.name) + "  -  " + std::to_string(train.maxSlots) +
                 (train.maxSlots == 1 ? " WAGON" : " WAGONS"),
             theme::kSmallSize - 4, theme::kTextDim);
    card->AddComponent<engine::Button>()->targetGraphic = face;
    return card;
}

}  // namespace

// A selectedIndex that matches no entry, such as -1, leaves all the cards unmarked.
TrainCarousel BuildTrainCarousel(GameObject& bottom, std::span<const RosterEntry> trains,
                                 const std::string& selectMark, int selectedIndex) {
    TrainCarousel carousel;
    GameObject* scroll = Fill(bottom, "TrainScroll");
    engine::ScrollRect* scroll_rect =
        &AddSidewaysScrollRow(*scroll, "TrainScrollContent", kTrainCardGap, {24, 24, 20, 20});
    scroll_rect->movementType = engine::ScrollRect::MovementType::Elastic;
    GameObject* content = &scroll_rect->content->gameObject();
    for (size_t i = 0; i < trains.size(); ++i)
        carousel.cards.push_back(
            TrainCard(*content, trains[i], selectMark, static_cast<int>(i) == selectedIndex));
    // Arrows over the row's ends show that it scrolls, and scroll it a card at a press.
    auto* arrows = bottom.AddComponent<CarouselArrows>();
    arrows->scroll = scroll_rect;
    // One card's width plus the gap is the distance between neighbouring cards, so one press moves
    // the row by one card.
    arrows->step = kTrainCardSize.x + kTrainCardGap;
    // The direction picks the side, the icon and the sign of the offset: -1 gives +12 from the
    // left edge and 1 gives -12 from the right, so both arrows sit inside the row. Their parent is
    // the bottom object, not the scrolled content, so they stay put while the cards move.
    for (const int direction : {-1, 1}) {
        IconButtonParts arrow = IconButton(
            bottom, direction < 0 ? "ScrollTrainsLeft" : "ScrollTrainsRight",
            direction < 0 ? anchor::kLeft : anchor::kRight,
            {-12.0f * static_cast<float>(direction), 0}, theme::kTouchTarget,
            direction < 0 ? HudArt::IconArrowLeft : HudArt::IconArrowRight, theme::kPanelDeep);
        auto* button = arrow.object->AddComponent<engine::Button>();
        button->targetGraphic = arrow.face;
        // Captures by value because the listener runs long after the loop variable and the local
        // pointer are gone.
        button->onClick.AddListener(arrows, [arrows, direction] { arrows->Scroll(direction); });
        (direction < 0 ? arrows->left : arrows->right) = arrow.object;
    }
    carousel.scroll = scroll;
    carousel.content = content;
    return carousel;
}

}  // namespace railmoor
