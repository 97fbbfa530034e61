#include "game/track/convoy_assembly.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"
#include "game/track/wheel_animation.h"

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
    const Transform* pivot = vehicle.transform().Find("MeshPivot");
    if (!pivot)
        return nullptr;
    if (isLocomotive)
        return pivot->childCount() > 0 ? pivot->GetChild(0) : nullptr;
    return pivot->Find("Body");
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
    engine::Bounds boundsPrev = frontBounds.value_or(engine::Bounds{});
    float halfPrev = BodyHalfLength(boundsPrev);
    int32_t i = e->waypointIndex();
    float s = e->position;
    Transform* front = &locomotive.transform();

    const TenderCar* tender = FindTenderCar(locomotive.name());
    std::vector<Wagon> withTender;
    if (tender) {
        withTender.reserve(wagons.size() + 1);
        withTender.push_back(TenderRecord(*tender));
        withTender.insert(withTender.end(), wagons.begin(), wagons.end());
    }
    const std::vector<Wagon>& elements = tender ? withTender : wagons;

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
        engine::Bounds carBounds = bounds.value_or(engine::Bounds{});
        float half = BodyHalfLength(carBounds);

        float r = halfPrev + half + offsetX;
        if (tender && k == 0)
            r += tender->correctionFirst;
        if (tender && k == 1)
            r += tender->correctionSecond;
        MoveTowardsRear(waypointList, e->movementDirection, i, s, r);

        const TrainPathItem& sample = ItemAt(waypointList, i);
        Quaternion rotation = sample.rotation;
        if (e->movementDirection == -1)
            rotation = rotation * Quaternion::Euler(0, 180, 0);
        car->transform().SetPositionAndRotation(
            sample.position + (sample.rotation * Vector3::forward) * s, rotation);
        car->transform().SetParent(&parent);

        GameObject* connection = engine::CreateGameObject("Connection Point");
        connection->transform().SetPosition(
            front->position() - front->forward() * ((1.5f * offsetX + boundsPrev.size().z) / 2));
        connection->transform().SetParent(front);

        auto* joint = car->AddComponent<TrainJoint>();
        joint->mainEngine = e;
        joint->SetWaypointIndex(i);
        joint->position = s;
        joint->wagonIndex = static_cast<int32_t>(k);
        joint->cargoType = element.cargo;
        joint->wagonMass = (tender && k == 0) ? 0.0f : kWagonMass;
        joint->connectedPoint = &connection->transform();
        joints.push_back(joint);

        halfPrev = half;
        boundsPrev = carBounds;
        front = &car->transform();
    }

    // The Vortan's tender wheels turn with the speed.
    if (tender && tender->locomotiveNamePrefix == "Vortan") {
        e->isAnimated = true;
        const Transform* body =
            joints.empty() ? nullptr : BodyTransform(joints.front()->gameObject(), false);
        e->animation = body ? body->gameObject().GetComponent<WheelAnimation>() : nullptr;
    }
    return joints;
}

}  // namespace railmoor
