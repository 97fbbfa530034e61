/*
 * Shows one delivery order of a city and sells the matching cargo of the convoy standing there.
 * The panel sets city and then calls OnReciveStatus or OnUpgradeReciveStatus; Prepare notes the
 * city's name, and from then on Shown finds the order by that name and the card number.
 * OnDeliveryCargo checks again that the convoy is present, clears the cars, settles the wagons and
 * cash, and redraws before it commits.
 */
#include "game/menus/card_delivery_behaviour.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "game/data/money_text.h"
#include "game/economy/cargo_moves.h"
#include "game/economy/city.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/economy/wagon_load.h"
#include "game/menus/card_face.h"
#include "game/menus/cargo_station.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/train_joint.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

constexpr int32_t kNoticeSeconds = 1;

// The player's level numbers at which delivery cards 1 to 4 open.
int UnlockLevel(int32_t card) {
    // Card 1 gives 2 and card 4 gives 8; card 0, like any number outside 1 to 4, gives 1.
    return card >= 1 && card <= 4 ? 2 * card : 1;
}

std::string ModelLabel(Wagon::WagonModels model) {
    return LabelText(std::string(ToString(model)));
}

}  // namespace

CardDeliveryBehaviour::CardDeliveryBehaviour() {
    RegisterMethod("OnDeliveryCargo", [this] { OnDeliveryCargo(); });
}

// Looks the order up afresh on each call, so the card keeps no pointer into the city. Null means
// no hub, manager or city, a card number out of range, or an order not unlocked yet.
const Delivery* CardDeliveryBehaviour::Shown() const {
    CargoStation station = CargoStation::Find();
    City* owned = station.hub && station.hub->trainManager
                      ? station.hub->trainManager->FindCity(cityName_)
                      : nullptr;
    // Card 2 reads slot 2 + 4 = 6. The range is checked before the cast, which would turn a
    // negative index into a huge one.
    const int32_t slot = index + kFirstSlotShown;
    if (!owned || index < 0 || slot >= City::kDeliverySlots)
        return nullptr;
    const std::optional<Delivery>& delivery = owned->Deliverys()[static_cast<size_t>(slot)];
    return delivery ? &*delivery : nullptr;
}

const Delivery* CardDeliveryBehaviour::Prepare() {
    if (!city || index < 0 || index >= kCards)
        return nullptr;
    // Has to be set before Shown, which searches by this name, and before ShowLockedSlot, which
    // uses it as a table column.
    cityName_ = city->CityName();
    const Delivery* delivery = Shown();
    if (!delivery)
        ShowLockedSlot();
    return delivery;
}

void CardDeliveryBehaviour::OnReciveStatus(int32_t card) {
    index = card;
    ReciveStatus();
}

void CardDeliveryBehaviour::ReciveStatus() {
    // Switched off first, so a locked or missing order leaves the button off; it comes back on
    // only for a convoy standing at this city.
    if (button)
        button->SetInteractable(false);
    const Delivery* delivery = Prepare();
    if (!delivery)
        return;
    price = delivery->PricePerTon;
    UpdateInfoText();
    CardFace(gameObject(), iconImage).HideLocked();
    if (button && CargoStation::Find().ConvoyStandsAt(cityName_))
        button->SetInteractable(true);
}

void CardDeliveryBehaviour::ShowLockedSlot() const {
    // Relies on Prepare having checked that index is 0 to 4, as no check is made here.
    const Wagon::WagonModels model =
        MiniMapTrainManager::LevelDeliveryMerchandise[static_cast<size_t>(index)]
                                                     [static_cast<size_t>(cityName_)];
    CardFace face(gameObject(), iconImage);
    face.SetText(names::kCardCargo, ModelLabel(model));
    face.SetIcon(Wagon::WagonToCargo(model));
    face.ShowLocked(UnlockLevel(index));
}

void CardDeliveryBehaviour::UpdateInfoText() {
    const Delivery* delivery = Shown();
    if (!delivery)
        return;
    CardFace face(gameObject(), iconImage);
    face.SetText(names::kCardCargo, Label(delivery->Cargo));
    face.SetIcon(delivery->Cargo);
    CargoStation station = CargoStation::Find();
    if (!station.hub) {
        face.SetText(names::kCardPrice, engine::FormatNumber(price));
        return;
    }
    Train* train = station.SpawnedTrain();
    const float sum = train ? CarriedUnits(train->WagonAttachedList, delivery->Cargo) : 0;
    // Both numbers are cut to whole units, but the product uses the full sum: 130.6 units at 9.5
    // show as 130, and 1240.7 shows as 1240, not the 1235 that the visible factors would give.
    face.SetText(names::kCardPrice, engine::FormatNumber(price) + " X " +
                                        std::to_string(static_cast<int64_t>(std::trunc(sum))));
    face.SetText(
        names::kCardResult,
        " = " + std::to_string(static_cast<int64_t>(std::trunc(sum * delivery->PricePerTon))));
}

void CardDeliveryBehaviour::OnDeliveryCargo() {
    CargoStation station = CargoStation::Find();
    const Delivery* delivery = Shown();
    Train* train = station.SpawnedTrain();
    // The panel may have stayed open while the convoy left: only a convoy standing here delivers.
    if (!delivery || !train || !station.ConvoyStandsAt(cityName_)) {
        // Redraws the card for the present situation, which also turns the button off when the
        // convoy is gone.
        ReciveStatus();
        return;
    }
    // Wagons, economy, achievement and cash reach the disk in one flush.
    engine::prefs::Action action;
    // The loads the loading scenes left on the cars go with the cargo, and nothing else does.
    for (size_t s = 0; s < train->WagonAttachedList.size(); ++s) {
        const Wagon& wagon = train->WagonAttachedList[s];
        if (wagon.cargo == delivery->Cargo && wagon.carrying > 0)
            if (TrainJoint* car = station.CarOfSlot(static_cast<int32_t>(s)))
                RemoveWagonLoad(car->gameObject());
    }
    // Taken before the delivery so that the gain can be worked out from the cash afterwards.
    const float before = MiniMapTrainManager::VirtualMoney();
    CargoDelivery paid = DeliverCargo(*delivery, train->WagonAttachedList, before);
    // An empty list means no wagon held this cargo, so there is no sound and no first-time
    // message.
    if (!paid.slotsEmptied.empty()) {
        if (station.hub)
            station.hub->PlayCashSount();
        station.FirstTime(keys::kAchievementUnloadCargo, kFirstDeliveryMessage);
    }
    const double gain = static_cast<double>(paid.cashAfter) - before;
    // A gain below 1 gives no notice: 0.8 is cut to 0, while 1235.5 is announced as 1235.
    if (std::trunc(gain) > 0)
        MiniMapTrainManager::moneyNotice.Notify(
            "+ $ " + GroupedDigits(static_cast<long long>(std::floor(gain))),
            engine::Color{0, 1, 0, 1}, kNoticeSeconds);
    UpdateInfoText();
    if (station.hub) {
        station.hub->OnUpdadeStatus();
        station.hub->OnUpdadeStatusToUI();
    }
    // Without an emptied wagon no cash figure is passed on, only an empty optional.
    station.Commit(paid.slotsEmptied.empty() ? std::nullopt : std::optional<float>(paid.cashAfter));
}

void CardDeliveryBehaviour::OnUpgradeReciveStatus(int32_t card) {
    index = card;
    const Delivery* delivery = Prepare();
    if (!delivery)
        return;
    CardFace face(gameObject(), iconImage);
    // The test also keeps the row Level + 1 from going past kMaxCityLevel.
    if (city->Level < kMaxCityLevel) {
        const int32_t next =
            MiniMapTrainManager::LevelUpgradeDelivery[static_cast<size_t>(city->Level + 1)]
                                                     [static_cast<size_t>(delivery->WagonCargo)];
        // The table holds hundredths: 1050 becomes 10.5, and against a present price of 9.5 the
        // rise is 1. From here price holds the rise, until ReciveStatus sets the full price again.
        price = static_cast<float>(next) / 100 - delivery->PricePerTon;
        face.SetText(names::kCardPrice, "+ " + engine::FormatNumber(price));
    } else {
        face.SetText(names::kCardPrice, "MAX");
    }
    face.SetText(names::kCardCargo, Label(delivery->Cargo));
    face.SetIcon(delivery->Cargo);
    face.HideLocked();
}

}  // namespace railmoor
