/*
 * Works through a station stop as a small state machine: open the view, deliver, load, close.
 * Trade is called repeatedly and takes at most one step per call, with kTapPause between steps.
 * Delivering comes before loading, so wagons emptied by a sale can take new cargo. DeliverOne and
 * LoadOne find their cards in the detail panel and press the real buttons, then compare train and
 * cash before and after the tap to learn what happened and report it.
 */
#include "game/menus/autopilot_trade.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/cargo_moves.h"
#include "game/economy/city.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/autopilot_taps.h"
#include "game/menus/card_delivery_behaviour.h"
#include "game/menus/card_production_behaviour.h"
#include "game/menus/cargo_station.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

constexpr int kTapFinger = 3;
constexpr const char* kDeliveryToggle = names::kDeliveryToggle;

// Cuts the fraction off instead of rounding, so 99.9 is reported as 99.
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

std::string CashText() {
    return Whole(MiniMapTrainManager::VirtualMoney());
}

// Collects the direct children that carry this card type, in their order under the content; a
// missing content gives an empty list.
template <typename Card>
std::vector<Card*> Cards(engine::RectTransform* content) {
    std::vector<Card*> cards;
    if (content)
        for (engine::Transform* child : content->transform().children())
            if (auto* card = child->gameObject().GetComponent<Card>())
                cards.push_back(card);
    return cards;
}

bool Pressable(const engine::Button* button) {
    return button && button->interactable() && button->gameObject().activeInHierarchy();
}

// Sums every cargo together; LoadOne uses the change in this total as the amount loaded.
float OnBoard(const Train& train) {
    float sum = 0;
    for (const Wagon& wagon : train.WagonAttachedList)
        sum += wagon.carrying;
    return sum;
}

// A partly filled wagon counts as room: 60 of 100 is enough. Slots with the Empty model are passed
// over, as is a wagon set to another cargo.
bool HasRoomFor(const Train& train, Wagon::CargoType cargo) {
    for (const Wagon& wagon : train.WagonAttachedList)
        if (wagon.model != Wagon::WagonModels::Empty && wagon.cargo == cargo &&
            wagon.carrying < wagon.maxCapacity)
            return true;
    return false;
}

}  // namespace

bool AutopilotTrade::Tap(engine::Button& button) {
    // Something over the button (the fade in, a message) takes the tap: try again later.
    return autopilot_taps::TapIfOnTop(button.gameObject(), kTapFinger);
}

// Looks the toggle up by name under the status panel, and does nothing when the panel or the tab
// cannot be found.
void AutopilotTrade::ShowTab(const char* toggle) {
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    engine::Transform* tab =
        detail && detail->statusPanel ? detail->statusPanel->transform().Find(toggle) : nullptr;
    if (!tab)
        return;
    autopilot_taps::TapAt(kTapFinger, autopilot_taps::Centre(tab->gameObject()));
}

bool AutopilotTrade::Trade(Cities city, const Report& report) {
    CargoStation station = CargoStation::Find();
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    // With no view to work in, or a city the economy does not hold, trading ends at once and this
    // call already returns true.
    if (!station.hub || !detail || !station.hub->trainManager ||
        !station.hub->trainManager->FindCity(city))
        step_ = Step::Done;
    // Done skips the pause, so the caller is not kept waiting for the final answer. A step taken
    // at 10.0 s blocks the next until 10.5 s.
    if (step_ != Step::Done && engine::Time::time() < nextTapAt_)
        return false;
    // The pause is also spent when a tap finds its button covered, so the retry comes half a
    // second later.
    nextTapAt_ = engine::Time::time() + kTapPause;
    switch (step_) {
        case Step::Open:
            // The stop opens the station view; at the scene's first station the autopilot
            // opens it the same way.
            if (!station.hub->isInStation)
                station.hub->OnMiniMapDetailShowOutside(city);
            ShowTab(kDeliveryToggle);
            step_ = Step::Deliver;
            return false;
        case Step::Deliver:
            // Stays in this step for as long as DeliverOne returns true, whether it sold something
            // or has to wait.
            if (!DeliverOne(city, report)) {
                ShowTab(MiniMapDetailShowBehaviour::kProductionToggle);
                step_ = Step::Load;
            }
            return false;
        case Step::Load:
            if (!LoadOne(city, report))
                step_ = Step::Close;
            return false;
        case Step::Close:
            // The same call opens and closes the view, so without this check a view already closed
            // would be opened again.
            if (station.hub->isInStation)
                station.hub->OnMiniMapDetailShowOutside(city);
            step_ = Step::Done;
            // The next call, now in Done, is the one that returns true.
            return false;
        case Step::Done:
            return true;
    }
    return true;
}

bool AutopilotTrade::DeliverOne(Cities city, const Report& report) {
    CargoStation station = CargoStation::Find();
    Train* train = station.SpawnedTrain();
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    if (!train || !detail || !detail->_city)
        return false;
    for (CardDeliveryBehaviour* card : Cards<CardDeliveryBehaviour>(detail->deliveryContent)) {
        // Cards are numbered from the first slot shown, so the offset turns a card's index into
        // the city's slot.
        const std::optional<Delivery>& delivery = detail->_city->Deliverys()[static_cast<size_t>(
            card->index + CardDeliveryBehaviour::kFirstSlotShown)];
        // The empty slot is ruled out first, because the last test reads the delivery's cargo.
        if (!delivery || !Pressable(card->button) ||
            CarriedUnits(train->WagonAttachedList, delivery->Cargo) <= 0)
            continue;
        // Load and cash are noted before the tap; afterwards there would be nothing to compare
        // with. Cash going from 5000 to 5900 is reported as +900.
        const float tons = CarriedUnits(train->WagonAttachedList, delivery->Cargo);
        const float before = MiniMapTrainManager::VirtualMoney();
        // A covered button counts as work still to do, which keeps Trade in the Deliver step.
        if (!Tap(*card->button))
            return true;
        // The press moved no cargo. Returning false ends the deliveries; returning true would have
        // the same card pressed again at every step.
        if (CarriedUnits(train->WagonAttachedList, delivery->Cargo) >= tons)
            return false;
        report("deliver " + std::string(ToString(delivery->Cargo)) + " " + Whole(tons) + " at " +
               std::string(ToString(city)) + " +" +
               Whole(MiniMapTrainManager::VirtualMoney() - before) + " cash=" + CashText());
        return true;
    }
    return false;
}

bool AutopilotTrade::LoadOne(Cities city, const Report& report) {
    CargoStation station = CargoStation::Find();
    Train* train = station.SpawnedTrain();
    auto* detail = engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    if (!train || !detail || !detail->_city)
        return false;
    for (CardProductionBehaviour* card : Cards<CardProductionBehaviour>(detail->productContent)) {
        // A negative index is read as a card without a production and skipped, so it never reaches
        // the lookup.
        const Production* production =
            card->index >= 0 ? detail->_city->Productions()[static_cast<size_t>(card->index)].get()
                             : nullptr;
        // Less than one whole unit in stock is not worth a tap: 0.6 is skipped, 1.0 is loaded.
        if (!production || !Pressable(card->button) || production->CurrentCapacity < 1 ||
            !HasRoomFor(*train, production->Cargo))
            continue;
        const float before = OnBoard(*train);
        if (!Tap(*card->button))
            return true;
        const float loaded = OnBoard(*train) - before;
        // Nothing came aboard, so loading ends here and Trade goes on to close the view.
        if (loaded <= 0)
            return false;
        report("load " + std::string(ToString(production->Cargo)) + " " + Whole(loaded) + " at " +
               std::string(ToString(city)) + " cash=" + CashText());
        return true;
    }
    return false;
}

}  // namespace railmoor
