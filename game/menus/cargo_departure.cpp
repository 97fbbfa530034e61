/*
 * Joins the queue, the running convoy and the spawned train's wagon records by car index.
 * DressCargoCars has to run first for a convoy, since it attaches the scene components that
 * PlayCargoScenes only looks up.
 */
#include "game/menus/cargo_departure.h"

#include "engine/core/game_object.h"
#include "game/economy/goods_animations.h"
#include "game/economy/goods_controller.h"
#include "game/menus/cargo_scene_queue.h"
#include "game/menus/deppart_button.h"
#include "game/menus/menu_controller.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

// The wagon record of a car of the spawned train, or null for the tender car.
const Wagon* WagonOfCar(const Train& train, int32_t car) {
    // With a tender car, car 1 gives slot 0 and car 0 gives slot -1, which the range check turns
    // into null; without one, car and slot numbers are equal.
    const int32_t slot = car - (HasTenderCar(train.model) ? 1 : 0);
    if (slot < 0 || slot >= static_cast<int32_t>(train.WagonAttachedList.size()))
        return nullptr;
    return &train.WagonAttachedList[static_cast<size_t>(slot)];
}

}  // namespace

void DressCargoCars(MenuController& controller, const CargoSceneQueue& queue) {
    VortTrainEngine* locomotive = controller.Locomotive();
    if (!locomotive)
        return;
    const Train& train = controller.SpawnedTrain();
    for (TrainJoint* car : locomotive->convoy) {
        // A car of zero mass gets no scene component here.
        if (!car || car->wagonMass == 0)
            continue;
        auto* scene = car->gameObject().GetComponent<GoodsAnimations>();
        if (!scene)
            scene = car->gameObject().AddComponent<GoodsAnimations>();
        scene->platformSide = GoodsController::PlatformSide(car->transform());
        const Wagon* wagon = WagonOfCar(train, car->wagonIndex);
        // A queued car is left without its load, because its scene is still to bring the cargo at
        // the departure.
        if (wagon && !queue.Contains(car->wagonIndex))
            scene->PlaceLoad(*wagon);
    }
}

bool PlayCargoScenes(MenuController& controller, CargoSceneQueue& queue) {
    auto* goods = engine::FindObjectOfType<GoodsController>();
    VortTrainEngine* locomotive = controller.Locomotive();
    // Tested before Take(), so a missing goods controller or locomotive leaves the queue intact.
    if (!goods || !locomotive || queue.Cars().empty())
        return false;
    const Train& train = controller.SpawnedTrain();
    // An index whose car, scene component or wagon record is not found is passed over and does not
    // return to the queue.
    for (int32_t index : queue.Take())
        for (TrainJoint* car : locomotive->convoy)
            if (car && car->wagonIndex == index)
                if (auto* scene = car->gameObject().GetComponent<GoodsAnimations>())
                    if (const Wagon* wagon = WagonOfCar(train, index)) {
                        scene->platformSide = GoodsController::PlatformSide(car->transform());
                        scene->InstantiageWagonItem(*wagon);
                    }
    // Set before StartAnimations(), so the callback is in place however soon the flight ends. It
    // captures nothing and looks the button up when it runs.
    goods->onFinished = [] {
        if (auto* departure = engine::FindObjectOfType<DeppartButton>(true))
            departure->activeHud();
    };
    goods->StartAnimations();
    return true;
}

}  // namespace railmoor
