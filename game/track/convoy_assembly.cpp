#include "game/track/convoy_assembly.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "game/track/wheel_animation.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr std::array<TenderCar, 3> kTenderCars{{
    {"Vortan", "Wagons/Wagon-vortan", 2.0f, -2.0f},
    {"Locomotive LS 08", "Wagons/Wagon-ls08", -2.0f, 0.0f},
    {"Locomotive LK 14", "Wagons/Wagon-Coal-lk14", -2.0f, 0.0f},
}};

const Transform* BodyTransform(const GameObject& vehicle, bool isLocomotive) {
    const Transform* pivot = vehicle.transform().Find(names::kMeshPivot);
    if (!pivot)
        return nullptr;
    if (isLocomotive)
        return pivot->childCount() > 0 ? pivot->GetChild(0) : nullptr;
    return pivot->Find(names::kBody);
}

// Carries the cursor (i, s) by r towards the rear of a convoy facing `direction`.
void MoveTowardsRear(const TrainPath& path, int32_t direction, int32_t& i, float& s, float r) {
    if (direction == 1) {
        while (s < r) {
            i = PreviousSample(path, i);
            s += ItemAt(path, i).distance;
        }
        s -= r;
        return;
    }
    float t = ItemAt(path, i).distance - s;
    if (r <= t) {
        s += r;
        return;
    }
    do {
        i = NextSample(path, i);
        r -= t;
        t = ItemAt(path, i).distance;
    } while (r > t);
    s = r;
}

// The tender car: a People_20 record carrying nothing, with the locomotive's own template.
Wagon TenderRecord(const TenderCar& tender) {
    Wagon car;
    car.model = Wagon::WagonModels::People_20;
    car.carrying = 0;
    car.prefabName = std::string(tender.templatePath);
    return car;
}

// Where the next car goes: a path sample and the distance along it, and the car (or the
// locomotive) it couples to, with that vehicle's body bounds.
struct CouplingCursor {
    int32_t sample;
    float distance;
    Transform* front;
    engine::Bounds frontBounds;
};

// The cars behind the locomotive in coupling order: its tender, if it pulls one, then the slots.
std::vector<Wagon> ConvoyElements(const TenderCar* tender, const std::vector<Wagon>& wagons) {
    if (!tender)
        return wagons;
    std::vector<Wagon> elements;
    elements.reserve(wagons.size() + 1);
    elements.push_back(TenderRecord(*tender));
    elements.insert(elements.end(), wagons.begin(), wagons.end());
    return elements;
}

// From the centre of the vehicle in front to the centre of element `k`, along the path: both
// half-lengths and the gap, corrected for the tender and the car behind it.
float CouplingDistance(const engine::Bounds& front, const engine::Bounds& car, float gap,
                       const TenderCar* tender, size_t k) {
    float r = BodyHalfLength(front) + BodyHalfLength(car) + gap;
    if (tender && k == 0)
        r += tender->correctionFirst;
    if (tender && k == 1)
        r += tender->correctionSecond;
    return r;
}

// On the path at the cursor, facing the way the convoy runs.
void PlaceOnPath(Transform& car, const TrainPath& path, const CouplingCursor& at,
                 int32_t direction) {
    const TrainPathItem& sample = ItemAt(path, at.sample);
    Quaternion rotation = sample.rotation;
    if (direction == -1)
        rotation = rotation * Quaternion::Euler(0, 180, 0);
    car.SetPositionAndRotation(sample.position + (sample.rotation * Vector3::forward) * at.distance,
                               rotation);
}

// The point at the rear of the vehicle in front that the next car's joint pulls towards.
Transform& AddConnectionPoint(Transform& front, const engine::Bounds& frontBounds, float gap) {
    GameObject* connection = engine::CreateGameObject("Connection Point");
    connection->transform().SetPosition(
        front.position() - front.forward() * ((1.5f * gap + frontBounds.size().z) / 2));
    connection->transform().SetParent(&front);
    return connection->transform();
}

// The car's joint: on the locomotive's path at the cursor, its slot index and cargo; a tender
// adds no mass.
TrainJoint* Couple(GameObject& car, VortTrainEngine& locomotive, const CouplingCursor& at,
                   const Wagon& element, int32_t index, bool isTender, Transform& connection) {
    auto* joint = car.AddComponent<TrainJoint>();
    joint->mainEngine = &locomotive;
    joint->SetWaypointIndex(at.sample);
    joint->position = at.distance;
    joint->wagonIndex = index;
    joint->cargoType = element.cargo;
    joint->wagonMass = isTender ? 0.0f : kWagonMass;
    joint->connectedPoint = &connection;
    return joint;
}

// The Vortan's tender wheels turn with the speed.
void AnimateTenderWheels(VortTrainEngine& locomotive, const TenderCar* tender,
                         const std::vector<TrainJoint*>& joints) {
    if (!tender || tender->locomotiveNamePrefix != "Vortan")
        return;
    locomotive.isAnimated = true;
    const Transform* body =
        joints.empty() ? nullptr : BodyTransform(joints.front()->gameObject(), false);
    locomotive.animation = body ? body->gameObject().GetComponent<WheelAnimation>() : nullptr;
}

}  // namespace

const TenderCar* FindTenderCar(std::string_view locomotiveName) {
    for (const TenderCar& tender : kTenderCars)
        if (locomotiveName.starts_with(tender.locomotiveNamePrefix))
            return &tender;
    return nullptr;
}

std::optional<engine::Bounds> BodyBounds(const GameObject& vehicle, bool isLocomotive) {
    const Transform* body = BodyTransform(vehicle, isLocomotive);
    const auto* renderer = body ? body->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer)
        return std::nullopt;
    return renderer->worldBounds();
}

float BodyHalfLength(const engine::Bounds& bounds) {
    const Vector3& e = bounds.extents;
    float half = e.z;
    if (e.z <= e.y)
        half = e.y;
    if (e.z <= e.x)
        half = e.x;
    return half;
}

std::vector<TrainJoint*> InstantiateWagons(Transform& parent, GameObject& locomotive,
                                           const std::vector<Wagon>& wagons,
                                           const TrainPath& waypointList, float offsetX,
                                           bool /*changingDirection*/) {
    std::vector<TrainJoint*> joints;
    auto* e = locomotive.GetComponent<VortTrainEngine>();
    if (!e || waypointList.empty()) {
        engine::log::Error("InstantiateWagons: " + locomotive.name() +
                           " has no VortTrainEngine on a track path");
        return joints;
    }
    std::optional<engine::Bounds> frontBounds = BodyBounds(locomotive, true);
    if (!frontBounds)
        engine::log::Error("InstantiateWagons: " + locomotive.name() + " has no MeshPivot body");
    CouplingCursor cursor{e->waypointIndex(), e->position, &locomotive.transform(),
                          frontBounds.value_or(engine::Bounds{})};
    const TenderCar* tender = FindTenderCar(locomotive.name());
    const std::vector<Wagon> elements = ConvoyElements(tender, wagons);
    for (size_t k = 0; k < elements.size(); ++k) {
        const Wagon& element = elements[k];
        if (element.model == Wagon::WagonModels::Empty)
            continue;
        GameObject* car = engine::Templates::Instantiate(element.prefabName);
        if (!car)
            continue;
        car->transform().SetLocalScale(Vector3::one);
        std::optional<engine::Bounds> bounds = BodyBounds(*car, false);
        if (!bounds)
            engine::log::Error("InstantiateWagons: " + car->name() + " has no MeshPivot/Body");
        const engine::Bounds carBounds = bounds.value_or(engine::Bounds{});
        MoveTowardsRear(waypointList, e->movementDirection, cursor.sample, cursor.distance,
                        CouplingDistance(cursor.frontBounds, carBounds, offsetX, tender, k));
        PlaceOnPath(car->transform(), waypointList, cursor, e->movementDirection);
        car->transform().SetParent(&parent);
        Transform& connection = AddConnectionPoint(*cursor.front, cursor.frontBounds, offsetX);
        joints.push_back(Couple(*car, *e, cursor, element, static_cast<int32_t>(k),
                                tender && k == 0, connection));
        cursor.front = &car->transform();
        cursor.frontBounds = carBounds;
    }
    AnimateTenderWheels(*e, tender, joints);
    return joints;
}

}  // namespace railmoor
