// Registered scenes, their immediate and step-by-step loads, and the activation of a built scene.
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

void Runtime::RegisterScene(std::string name, int build_index, std::vector<SceneStep> steps) {
    // Registering a name again replaces the earlier definition, so names stay unique.
    std::erase_if(definitions_, [&](const SceneDefinition& d) { return d.name == name; });
    definitions_.push_back({std::move(name), build_index, std::move(steps)});
}

const Runtime::SceneDefinition* Runtime::FindDefinition(std::string_view name) const {
    for (const SceneDefinition& d : definitions_)
        if (d.name == name)
            return &d;
    return nullptr;
}

bool Runtime::IsSceneRegistered(std::string_view name) const {
    return FindDefinition(name) != nullptr;
}

std::string Runtime::SceneNameOf(int build_index) const {
    for (const SceneDefinition& d : definitions_)
        if (d.build_index == build_index)
            return d.name;
    return {};
}

void Runtime::RequestLoad(std::string_view name) {
    const SceneDefinition* definition = FindDefinition(name);
    if (!definition) {
        log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not registered");
        return;
    }
    // The newest request wins: a load still pending is dropped along with its partly built scene.
    // Building starts only in ProcessLoads, at the end of a frame.
    pending_ = std::make_unique<PendingLoad>();
    pending_->definition = definition;
    pending_->scene = std::make_unique<Scene>(definition->name, definition->build_index);
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    RequestLoad(name);
    // An unregistered name leaves pending_ empty or holding an earlier load, which the name check
    // tells apart. The caller then gets an operation that is already done.
    if (!pending_ || pending_->definition->name != name) {
        operation->done_ = true;
        return operation;
    }
    pending_->operation = operation;
    return operation;
}

void Runtime::RunStep(PendingLoad& load) {
    // While this is set, objects the step creates without a parent go into the scene being built,
    // not the active one.
    building_ = load.scene.get();
    load.definition->steps[load.next_step](*load.scene);
    building_ = nullptr;
    ++load.next_step;
}

// An immediate load runs all its steps and activates in one call. An async load runs one step per
// call: with three steps progress reads 0.3, 0.6 and 0.9, and activation comes on the fourth call
// at the earliest, or later if allowSceneActivation holds it back.
void Runtime::ProcessLoads() {
    if (!pending_)
        return;
    PendingLoad& load = *pending_;
    size_t total = load.definition->steps.size();
    if (!load.operation) {
        while (load.next_step < total)
            RunStep(load);
    } else if (load.next_step < total) {
        RunStep(load);
        load.operation->progress_ =
            0.9f * static_cast<float>(load.next_step) / static_cast<float>(total);
        return;
    } else {
        load.operation->progress_ = 0.9f;
        if (!load.operation->allowSceneActivation)
            return;
    }
    // Cleared before activation, so an Awake or a sceneLoaded listener can request another load
    // without it being lost when this one ends.
    std::unique_ptr<PendingLoad> finished = std::move(pending_);
    Activate(std::move(finished->scene));
    if (finished->operation) {
        finished->operation->progress_ = 1;
        finished->operation->done_ = true;
    }
}

void Runtime::Activate(std::unique_ptr<Scene> scene) {
    // The old scene is torn down while still active, so its last callbacks find it as the active
    // scene.
    TearDown(*active_);
    active_ = std::move(scene);
    active_->live_ = true;
    detail::ComponentRegistry::StructureChanged();
    // Wake everything the build made; objects created by an Awake wake on creation, and an Awake
    // may move its object to the surviving scene, so walk a copy of the list.
    std::vector<GameObject*> built;
    built.reserve(active_->objects_.size());
    for (const auto& object : active_->objects_)
        built.push_back(object.get());
    for (GameObject* object : built) {
        if (object->removed_ || !object->activeInHierarchy())
            continue;
        // The size is read on each turn, so components added by an Awake are visited too; Awaken
        // ignores those already awake.
        for (size_t k = 0; k < object->components_.size(); ++k)
            Awaken(*object->components_[k]);
    }
    // Drops the time left over from the old scene, so it doesn't bring on a fixed step early in
    // the new one.
    fixed_accumulator_ = 0;
    scene_loaded_.Notify(*active_, LoadSceneMode::Single);
}

}  // namespace engine
