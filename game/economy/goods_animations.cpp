/*
 * Plays the loading scene of a wagon around its car: passengers boarding, a conveyor, a crane or a
 * crate rolling in. SceneOf maps the wagon model to a kind of scene and an item, and
 * InstantiageWagonItem starts the matching coroutine, which spawns props under the car, moves them
 * in timed steps and destroys them. The shared playing_ flag is set when a scene begins and
 * cleared when it ends, so a second one is refused meanwhile. Conveyor heaps and crane loads stay
 * on the car afterwards; PlaceLoad puts the same loads there at once, without a scene.
 */
#include "game/economy/goods_animations.h"

#include <cmath>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/resources/templates.h"
#include "game/economy/goods_controller.h"
#include "game/economy/wagon_load.h"
#include "game/world/passenger_controller.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Vector3;
using M = Wagon::WagonModels;

// One step of every timed motion.
constexpr float kStep = 0.05f;
// Floors over the rail: open wagons and vans, and the deck of flats.
constexpr float kOpenWagonFloor = 1.2f;
constexpr float kFlatDeck = 1.35f;
// The heap starts hidden under the floor and rises this far, in steps of kHeapRise.
constexpr float kHeapStart = 0.7f;
constexpr float kHeapTravel = 1.2f;
constexpr float kHeapRise = 0.025f;
// Conveyor and crane stand this far out on the platform side.
constexpr float kConveyorOut = 3.4f;
constexpr float kCraneOut = 5.5f;
constexpr float kCraneSwing = 110.3397f;
constexpr float kCraneTurn = 2;
// Crates roll in from here, this far per step.
constexpr float kCrateOut = 4;
constexpr float kCrateRoll = 0.07f;
// Passengers come from the back of the platform, a few along the car.
constexpr float kPassengerOut = 7.5f;
constexpr float kPlatformTop = 0.55f;
// Where they board: at the car's side, just past the platform edge.
constexpr float kDoorSide = 1.9f;
constexpr std::array<float, 3> kPassengerSpots{-3.5f, 0.5f, 4};

struct Scene {
    enum class Kind { None, Passengers, Conveyor, Crane, Fuel, Closed } kind;
    // Index into the list that suits the kind: wagonLoads and conveyorParticles for Conveyor,
    // conveyorParticles alone for Fuel, craneItems for Crane, closedItems for Closed. Passengers
    // ignore it.
    int item;
};

Scene SceneOf(M model) {
    switch (model) {
        case M::People_20:
        case M::People_35:
        case M::People_50:
        case M::People_70:
        case M::People_100:
            return {Scene::Kind::Passengers, 0};
        case M::Coal_Wagon:
            return {Scene::Kind::Conveyor, 1};
        case M::Wood_Logs_Wagon:
            return {Scene::Kind::Crane, 2};
        case M::Corn_Wagon:
            return {Scene::Kind::Conveyor, 0};
        case M::Fruit_Wagon:
            return {Scene::Kind::Crane, 0};
        case M::Products_Wagon:
            return {Scene::Kind::Crane, 1};
        case M::Tank_Wagon:
            return {Scene::Kind::Fuel, 3};
        case M::Livestock_Wagon:
            return {Scene::Kind::Closed, 1};
        case M::Electronics_Wagon:
            return {Scene::Kind::Closed, 2};
        case M::Monetary_Wagon:
            return {Scene::Kind::Closed, 0};
        case M::Gold_Wagon:
            return {Scene::Kind::Conveyor, 2};
        case M::Empty:
            break;
    }
    return {Scene::Kind::None, 0};
}

// Wraps the index, so item 3 in a list of three yields entry 0 instead of reading past the end.
template <typename T, size_t N>
const std::string& At(const std::array<T, N>& list, int i) {
    return list[static_cast<size_t>(i) % N];
}

}  // namespace

// PlaceLoad and InstantiageWagonItem repeat this lookup while controller_ is null, so they may be
// called before Start.
void GoodsAnimations::Start() {
    controller_ = engine::FindObjectOfType<GoodsController>();
}

// Positions are written for a platform on the +x side and mirrored by platformSide: with -1, an x
// of 3.4 becomes -3.4. Returns null when the template is missing, so callers must check.
GameObject* GoodsAnimations::Spawn(const std::string& path, Vector3 local, float yaw) {
    GameObject* object = engine::Templates::Instantiate(path);
    if (!object) {
        engine::log::Error("GoodsAnimations: no template " + path);
        return nullptr;
    }
    object->transform().SetParent(&transform(), false);
    local.x *= platformSide;
    object->transform().SetLocalPosition(local);
    // Upright: the car's heading only, whatever its roll on the curve.
    const float heading = transform().eulerAngles().y;
    object->transform().SetRotation(engine::Quaternion::Euler(0, heading + yaw, 0));
    return object;
}

GameObject* GoodsAnimations::SpawnLoad(int item, bool crane, float height) {
    if (!controller_)
        return nullptr;
    const std::string& path =
        crane ? At(controller_->craneItems, item) : At(controller_->wagonLoads, item);
    GameObject* load = Spawn(path, {0, height, 0});
    if (load)
        load->AddComponent<WagonLoad>();
    return load;
}

// Shows the load of a wagon that is already full or part full. The conveyor height, 0.7 + 1.2 =
// 1.9, is where the animated heap stops rising, so both ways end alike. Passenger, fuel and closed
// wagons show nothing.
void GoodsAnimations::PlaceLoad(const Wagon& loaded) {
    if (!controller_)
        controller_ = engine::FindObjectOfType<GoodsController>();
    if (HasWagonLoad(gameObject()) || loaded.carrying <= 0)
        return;
    const Scene scene = SceneOf(loaded.model);
    if (scene.kind == Scene::Kind::Conveyor)
        SpawnLoad(scene.item, false, kHeapStart + kHeapTravel);
    else if (scene.kind == Scene::Kind::Crane)
        SpawnLoad(scene.item, true, kFlatDeck);
}

void GoodsAnimations::InstantiageWagonItem(const Wagon& loaded) {
    if (!controller_)
        controller_ = engine::FindObjectOfType<GoodsController>();
    // Recorded before the check, so `wagon` changes even when no scene starts.
    wagon = loaded;
    if (!controller_ || playing_)
        return;
    const Scene scene = SceneOf(loaded.model);
    switch (scene.kind) {
        case Scene::Kind::Passengers:
            StartCoroutine(Passengers());
            break;
        case Scene::Kind::Conveyor:
            StartCoroutine(ScrewConveyor(scene.item, false));
            break;
        case Scene::Kind::Fuel:
            StartCoroutine(ScrewConveyor(scene.item, true));
            break;
        case Scene::Kind::Crane:
            StartCoroutine(Crane(scene.item));
            break;
        case Scene::Kind::Closed:
            StartCoroutine(ClosedItem(scene.item));
            break;
        case Scene::Kind::None:
            return;
    }
}

engine::Routine GoodsAnimations::Passengers() {
    playing_ = true;
    // A fixed seed and one generator shared by all cars: the picks follow the same sequence in
    // every run.
    static std::minstd_rand pick(20161224);
    std::vector<GameObject*> spawned;
    for (float z : kPassengerSpots) {
        GameObject* marker = Spawn(controller_->waypointMarker, {kDoorSide, kPlatformTop, z});
        const auto which = static_cast<size_t>(pick() % controller_->passengers.size());
        // Facing the car as they set off.
        GameObject* passenger =
            Spawn(controller_->passengers[which], {kPassengerOut, kPlatformTop, z + 0.8f},
                  platformSide < 0 ? 90.0f : -90.0f);
        if (passenger && marker) {
            auto* walker = passenger->GetComponent<PassengerController>();
            if (!walker)
                walker = passenger->AddComponent<PassengerController>();
            walker->waypointPosition = &marker->transform();
        }
        // Either pointer may be null; the loops below skip those. The passenger goes in before its
        // marker because its walker points at the marker's transform and should be destroyed
        // first.
        spawned.push_back(passenger);
        spawned.push_back(marker);
    }
    co_await engine::WaitForSeconds{1};
    for (GameObject* object : spawned)
        if (object)
            if (auto* walker = object->GetComponent<PassengerController>())
                walker->walking = true;
    co_await engine::WaitForSeconds{5};
    for (GameObject* object : spawned)
        if (object)
            engine::Destroy(object);
    playing_ = false;
}

// Fuel shows only the stream for 6.3 seconds, with no heap. Otherwise the heap rises under the
// spout and is left on the car when the conveyor goes. A missing template drops its prop but not
// the waits.
engine::Routine GoodsAnimations::ScrewConveyor(int item, bool fuel) {
    playing_ = true;
    // The conveyor's spout, its first child, hangs over the middle of the car.
    GameObject* conveyor = Spawn(controller_->screwConveyorTemplate, {kConveyorOut, 0, 0},
                                 platformSide < 0 ? 0.0f : 180.0f);
    if (conveyor && conveyor->transform().childCount() > 0) {
        engine::Transform* spout = conveyor->transform().GetChild(0);
        if (GameObject* stream =
                engine::Templates::Instantiate(At(controller_->conveyorParticles, item)))
            stream->transform().SetParent(spout, false);
    }
    GameObject* load = fuel ? nullptr : SpawnLoad(item, false, kHeapStart);
    if (fuel) {
        co_await engine::WaitForSeconds{6.3f};
    } else {
        co_await engine::WaitForSeconds{1};
        // 1.2 / 0.025 makes 48 steps, about 2.4 seconds. The small tolerance keeps float rounding
        // from losing the last step.
        for (float risen = 0; risen + kHeapRise <= kHeapTravel + 1e-4f; risen += kHeapRise) {
            if (load)
                load->transform().SetLocalPosition(load->transform().localPosition() +
                                                   Vector3{0, kHeapRise, 0});
            co_await engine::WaitForSeconds{kStep};
        }
        co_await engine::WaitForSeconds{2};
    }
    if (conveyor)
        engine::Destroy(conveyor);
    playing_ = false;
}

engine::Routine GoodsAnimations::Crane(int item) {
    playing_ = true;
    // The jib points along the crane's +x: first away from the car, then swung over it.
    const float overCar = platformSide < 0 ? 0.0f : 180.0f;
    const float turn = platformSide < 0 ? -kCraneTurn : kCraneTurn;
    // Starts one full swing away from the car: at 110.34 degrees for a negative platformSide,
    // otherwise at 180 - 110.34 = 69.66.
    GameObject* crane = Spawn(controller_->craneTemplate, {kCraneOut, kPlatformTop, 0},
                              overCar - turn / kCraneTurn * kCraneSwing);
    GameObject* load = nullptr;
    // The load hangs from the crane's first child and turns with it; without a crane there is no
    // load.
    if (crane && crane->transform().childCount() > 0)
        if ((load = engine::Templates::Instantiate(At(controller_->craneItems, item)))) {
            load->transform().SetParent(crane->transform().GetChild(0), false);
            load->AddComponent<WagonLoad>();
        }
    co_await engine::WaitForSeconds{1};
    // Runs 56 times at 2 degrees, 112 in all, slightly past the 110.34 wanted. The exact rotation
    // set after the loop removes the excess.
    for (float left = kCraneSwing; left >= 0; left -= kCraneTurn) {
        if (crane)
            crane->transform().SetRotation(crane->transform().rotation() *
                                           engine::Quaternion::Euler(0, turn, 0));
        co_await engine::WaitForSeconds{kStep};
    }
    if (crane)
        crane->transform().SetRotation(
            engine::Quaternion::Euler(0, transform().eulerAngles().y + overCar, 0));
    // Released, the load falls onto the deck.
    if (load) {
        // Keeps the world position, so the fall begins where the load hung. This must come before
        // the crane is destroyed, while the load is still its child.
        load->transform().SetParent(&transform(), true);
        Vector3 at = load->transform().localPosition();
        const float heading = transform().eulerAngles().y;
        load->transform().SetRotation(engine::Quaternion::Euler(0, heading, 0));
        float speed = 0;
        float waited = 0;
        while (at.y > kFlatDeck) {
            speed += 9.81f * kStep;
            // Speed grows by 0.4905 per step, so the first drop is about 0.025. Clamping to the
            // deck lets the load land exactly and ends the loop.
            at = {0, std::max(kFlatDeck, at.y - speed * kStep), 0};
            load->transform().SetLocalPosition(at);
            waited += kStep;
            co_await engine::WaitForSeconds{kStep};
        }
        // Tops the fall up to 1.5 seconds, the same wait as without a load; a fall of 0.4 waits
        // 1.1 more.
        if (waited < 1.5f)
            co_await engine::WaitForSeconds{1.5f - waited};
    } else {
        co_await engine::WaitForSeconds{1.5f};
    }
    if (crane)
        engine::Destroy(crane);
    playing_ = false;
}

engine::Routine GoodsAnimations::ClosedItem(int item) {
    playing_ = true;
    GameObject* crate = Spawn(At(controller_->closedItems, item), {kCrateOut, kOpenWagonFloor, 0},
                              platformSide < 0 ? 90.0f : -90.0f);
    co_await engine::WaitForSeconds{1};
    // 57 steps of 0.07 carry the crate 3.99 of the 4 units, practically to the middle of the car.
    for (float moved = 0; moved + kCrateRoll <= kCrateOut; moved += kCrateRoll) {
        // Spawn mirrored the start position, so the step takes the opposite sign of platformSide
        // to head for the car.
        if (crate)
            crate->transform().SetLocalPosition(crate->transform().localPosition() +
                                                Vector3{-platformSide * kCrateRoll, 0, 0});
        co_await engine::WaitForSeconds{kStep};
    }
    co_await engine::WaitForSeconds{1};
    // Nothing stays behind, in line with PlaceLoad, which places no load for closed wagons.
    if (crate)
        engine::Destroy(crate);
    playing_ = false;
}

}  // namespace railmoor
