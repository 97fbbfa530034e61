/*
 * Picks the side of the track from the locomotive's direction and hangs two bags there from
 * randomly drawn places. OnDeppartButton points auxChilds at the list of the chosen side, and
 * RailMission then clears the old bags and lays new ones in that list's places. bag01 and bag02
 * keep hold of the bags until the next RemoveBags.
 */
#include "game/menus/railway_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/game_random.h"
#include "engine/core/log.h"
#include "engine/resources/templates.h"
#include "engine/ui/object_liveness.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

const engine::Vector3 kBagLocalPosition{0, -3.85f, 10.42f};

}  // namespace

void RailwayController::OnDeppartButton() {
    dte = engine::FindObjectOfType<VortTrainEngine>();
    // Without a locomotive the direction is 0, neither branch runs, and the rails and auxChilds
    // stay as the last departure left them.
    const int32_t direction = dte ? dte->movementDirection : 0;
    if (direction == -1) {
        if (railsRight)
            railsRight->SetActive(false);
        if (railsLeft)
            railsLeft->SetActive(true);
        auxChilds = &railsLeftChild;
    } else if (direction == 1) {
        if (railsRight)
            railsRight->SetActive(true);
        if (railsLeft)
            railsLeft->SetActive(false);
        auxChilds = &railsRightChild;
    }
    RailMission();
}

void RailwayController::RemoveBags() {
    // Both sides are searched, since the last departure may have run the other way.
    auto onItsPlace = [this](const engine::GameObject& bag) {
        const engine::Transform* parent = bag.transform().parent();
        for (const auto* places : {&railsRightChild, &railsLeftChild})
            for (const engine::GameObject* place : *places)
                if (parent == &place->transform())
                    return true;
        return false;
    };
    // A caught bag is the mail hook's: it rides in the hook until delivered, or is gone already.
    for (engine::GameObject** bag : {&bag01, &bag02}) {
        // Liveness is checked before the parent is read, because a bag may have been destroyed
        // elsewhere since it was laid.
        if (*bag && engine::IsLiveObject(*bag) && onItsPlace(**bag))
            engine::Destroy(*bag);
        *bag = nullptr;
    }
}

void RailwayController::RailMission() {
    RemoveBags();
    const int32_t count = auxChilds ? static_cast<int32_t>(auxChilds->size()) : 0;
    // Two different places are drawn; with fewer the draw could never end.
    if (count < 2) {
        engine::log::Error("RailwayController: the rails need two or more bag places");
        return;
    }
    // Drawn from the game's seeded source, so a seeded run lays the same bags.
    posFrom01 = engine::GameRandomBelow(count);
    do {
        posFrom02 = engine::GameRandomBelow(count);
    } while (posFrom02 == posFrom01);

    auto lay = [this](int32_t place) {
        engine::GameObject* bag = engine::Templates::Instantiate(
            BagToInstantiate, engine::Vector3::zero, engine::Quaternion::identity);
        if (!bag)
            return bag;
        engine::Transform& t = bag->transform();
        // The parent comes first, so that the scale, position and rotation after it are measured
        // from the place.
        t.SetParent(&(*auxChilds)[static_cast<std::size_t>(place)]->transform());
        t.SetLocalScale(engine::Vector3::one);
        t.SetLocalPosition(kBagLocalPosition);
        t.SetLocalRotation(engine::Quaternion::identity);
        return bag;
    };
    bag01 = lay(posFrom01);
    bag02 = lay(posFrom02);
}

}  // namespace railmoor
