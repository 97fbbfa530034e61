#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

struct ApplicationState {
    int target_frame_rate = 60;
    int sleep_timeout = 0;
};
ApplicationState g_application;

}  // namespace

TimeState& Time::State() {
    static TimeState state;
    return state;
}

Runtime::Runtime()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active_(std::make_unique<Scene>("Untitled", -1)),
      previous_(g_current) {
    persistent_->live_ = true;
    active_->live_ = true;
    Time::State() = TimeState{};
    g_current = this;
}

Runtime::~Runtime() {
    // Both scenes hear OnDisable before either loses an object: a surviving object may listen
    // to an event of the active scene and the other way round.
    DisableAll(*active_);
    DisableAll(*persistent_);
    TearDown(*active_);
    TearDown(*persistent_);
    active_.reset();
    persistent_.reset();
    g_current = previous_;
}

Runtime& Runtime::Current() {
    return *g_current;
}
bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    return {active_.get(), persistent_.get()};
}

int Runtime::AddFrameHook(std::function<void()> hook) {
    frame_hooks_.emplace_back(next_hook_id_, std::move(hook));
    return next_hook_id_++;
}

void Runtime::RemoveFrameHook(int id) {
    std::erase_if(frame_hooks_, [id](const auto& h) { return h.first == id; });
}

void Runtime::Frame(double real_dt) {
    TimeState& t = Time::State();
    ++t.frame_count;
    t.unscaled_delta_time = static_cast<float>(real_dt);
    t.unscaled_time += static_cast<float>(real_dt);
    t.realtime_since_startup += real_dt;
    float capped = std::min(static_cast<float>(real_dt), t.maximum_delta_time);
    t.delta_time = capped * t.time_scale;
    t.time += t.delta_time;
    Input::NewFrame(static_cast<float>(real_dt));

    RunStarts();
    RunFixedSteps();
    RunStarts();

    RefreshTickLists();
    for (Component* c : ticks_.update)
        if (c->IsActiveAndEnabled())
            c->Update();
    scheduler_.RunFrame();
    RefreshTickLists();
    for (Component* c : ticks_.late_update)
        if (c->IsActiveAndEnabled())
            c->LateUpdate();
    for (size_t i = 0; i < frame_hooks_.size(); ++i)
        frame_hooks_[i].second();
    scheduler_.RunEndOfFrame();
    FlushDestroyed();
    ProcessLoads();
}

int Runtime::RunFrames(int frames, double dt) {
    int run = 0;
    while (run < frames && !quit_requested_) {
        Frame(dt);
        ++run;
    }
    return run;
}

void Runtime::RefreshTickLists() {
    uint64_t version = detail::ComponentRegistry::structureVersion();
    if (ticks_.version == version)
        return;
    ticks_.version = version;
    ticks_.unstarted.clear();
    ticks_.update.clear();
    ticks_.late_update.clear();
    ticks_.fixed_update.clear();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        for (const auto& object : scene->objects_) {
            if (!object->activeInHierarchy())
                continue;
            for (const auto& owned : object->components_) {
                Component* c = owned.get();
                if (!c->enabled_ || !c->awoken_ || c->destroyed_)
                    continue;
                if (!c->started_) {
                    ticks_.unstarted.push_back(c);
                    continue;
                }
                if (c->ticks_ & detail::kTicksUpdate)
                    ticks_.update.push_back(c);
                if (c->ticks_ & detail::kTicksLateUpdate)
                    ticks_.late_update.push_back(c);
                if (c->ticks_ & detail::kTicksFixedUpdate)
                    ticks_.fixed_update.push_back(c);
            }
        }
    }
}

void Runtime::RunStarts() {
    RefreshTickLists();
    // Start may create objects; those start in the next pass.
    starting_ = ticks_.unstarted;
    for (Component* c : starting_) {
        if (c->started_ || !c->IsActiveAndEnabled())
            continue;
        c->started_ = true;
        detail::ComponentRegistry::StructureChanged();
        c->Start();
    }
    starting_.clear();
}

void Runtime::RunFixedSteps() {
    TimeState& t = Time::State();
    fixed_accumulator_ += t.delta_time;
    const double step = t.fixed_delta_time;
    // A tiny tolerance keeps 0.02 s frames from skipping steps through rounding.
    while (step > 0 && fixed_accumulator_ + 1e-7 >= step) {
        fixed_accumulator_ -= step;
        t.in_fixed_step = true;
        t.fixed_time += t.fixed_delta_time;
        RefreshTickLists();
        for (Component* c : ticks_.fixed_update)
            if (c->IsActiveAndEnabled() && c->WantsFixedUpdate())
                c->FixedUpdate();
        if (physics_)
            physics_->Step(t.fixed_delta_time);
        scheduler_.RunFixedStep();
        t.in_fixed_step = false;
    }
    t.fixed_step_alpha =
        step > 0 ? static_cast<float>(std::max(0.0, fixed_accumulator_) / step) : 0;
}

void Runtime::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_)
        return;
    c.awoken_ = true;
    detail::ComponentRegistry::StructureChanged();
    c.Awake();
    if (c.enabled_ && !c.enable_called_ && !c.destroyed_ && c.game_object_->activeInHierarchy())
        EnableCallback(c);
}

void Runtime::EnableCallback(Component& c) {
    c.enable_called_ = true;
    c.OnEnable();
}

void Runtime::DisableCallback(Component& c) {
    c.enable_called_ = false;
    c.OnDisable();
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyed_)
        return;
    if (c.enable_called_)
        DisableCallback(c);
    if (c.awoken_)
        c.OnDestroy();
    c.destroyed_ = true;
    detail::ComponentRegistry::StructureChanged();
    scheduler_.Forget(&c);
}

void Runtime::QueueDestroy(GameObject& object) {
    if (object.pending_destroy_)
        return;
    // The whole subtree goes with the object, so lookups skip its children as well.
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->pending_destroy_ = true;
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    }
    destroy_objects_.push_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (std::find(destroy_components_.begin(), destroy_components_.end(), &component) ==
        destroy_components_.end())
        destroy_components_.push_back(&component);
}

void Runtime::DestroyObjectNow(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_)
            DestroyComponentNow(*c);
        if (physics_)
            physics_->Forget(*o);
        o->pending_destroy_ = true;
        o->removed_ = true;
    }
    if (Transform* parent = object.transform().parent())
        std::erase(parent->children_, &object.transform());
    object.transform_.parent_ = nullptr;
    Scene& scene = object.scene();
    std::erase_if(destroy_objects_, [&](GameObject* g) {
        return std::find(subtree.begin(), subtree.end(), g) != subtree.end();
    });
    std::erase_if(destroy_components_, [&](Component* c) {
        return std::find(subtree.begin(), subtree.end(), c->game_object_) != subtree.end();
    });
    scene.RemoveDestroyed();
}

void Runtime::FlushDestroyed() {
    while (!destroy_components_.empty()) {
        Component* c = destroy_components_.back();
        destroy_components_.pop_back();
        DestroyComponentNow(*c);
        auto& list = c->game_object_->components_;
        std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }
    while (!destroy_objects_.empty()) {
        GameObject* object = destroy_objects_.back();
        destroy_objects_.pop_back();
        DestroyObjectNow(*object);
    }
}

void Runtime::DisableAll(Scene& scene) {
    std::vector<GameObject*> objects = scene.RootObjects();
    for (size_t i = 0; i < objects.size(); ++i)
        for (Transform* child : objects[i]->transform().children())
            objects.push_back(&child->gameObject());
    for (GameObject* object : objects)
        for (const auto& c : object->components_)
            if (c->enable_called_ && !c->destroyed_)
                DisableCallback(*c);
}

void Runtime::TearDown(Scene& scene) {
    // Every component says goodbye (OnDisable, OnDestroy) before any object is freed, so one that
    // unsubscribes from another object's event at the end finds that object still there; and
    // every OnDisable comes before any OnDestroy, so no listener meets a partner half gone.
    DisableAll(scene);
    const std::vector<GameObject*> roots = scene.RootObjects();
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree{root};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform().children())
                subtree.push_back(&child->gameObject());
        for (GameObject* o : subtree)
            for (const auto& c : o->components_)
                DestroyComponentNow(*c);
    }
    for (GameObject* root : roots)
        DestroyObjectNow(*root);
}

void Runtime::RegisterScene(std::string name, int build_index, std::vector<SceneStep> steps) {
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
    pending_ = std::make_unique<PendingLoad>();
    pending_->definition = definition;
    pending_->scene = std::make_unique<Scene>(definition->name, definition->build_index);
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    RequestLoad(name);
    if (!pending_ || pending_->definition->name != name) {
        operation->done_ = true;
        return operation;
    }
    pending_->operation = operation;
    return operation;
}

void Runtime::RunStep(PendingLoad& load) {
    building_ = load.scene.get();
    load.definition->steps[load.next_step](*load.scene);
    building_ = nullptr;
    ++load.next_step;
}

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
    std::unique_ptr<PendingLoad> finished = std::move(pending_);
    Activate(std::move(finished->scene));
    if (finished->operation) {
        finished->operation->progress_ = 1;
        finished->operation->done_ = true;
    }
}

void Runtime::Activate(std::unique_ptr<Scene> scene) {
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
        for (size_t k = 0; k < object->components_.size(); ++k)
            Awaken(*object->components_[k]);
    }
    fixed_accumulator_ = 0;
    scene_loaded_.Notify(*active_, LoadSceneMode::Single);
}

namespace SceneManager {

void Register(std::string name, int build_index, std::vector<SceneStep> steps) {
    Runtime::Current().RegisterScene(std::move(name), build_index, std::move(steps));
}

void Register(std::string name, int build_index, SceneStep build) {
    Register(std::move(name), build_index, std::vector<SceneStep>{std::move(build)});
}

bool IsRegistered(std::string_view name) {
    return Runtime::Current().IsSceneRegistered(name);
}
std::string NameOfBuildIndex(int build_index) {
    return Runtime::Current().SceneNameOf(build_index);
}
void LoadScene(std::string_view name) {
    Runtime::Current().RequestLoad(name);
}

void LoadScene(int build_index) {
    std::string name = NameOfBuildIndex(build_index);
    if (name.empty()) {
        log::Error("Scene with build index " + std::to_string(build_index) + " couldn't be loaded");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
    return Runtime::Current().RequestLoadAsync(name);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int build_index) {
    return LoadSceneAsync(NameOfBuildIndex(build_index));
}

Scene& GetActiveScene() {
    return Runtime::Current().activeScene();
}
int sceneCount() {
    return Runtime::Current().loadPending() ? 2 : 1;
}
Event<Scene&, LoadSceneMode>& sceneLoaded() {
    return Runtime::Current().sceneLoaded();
}

}  // namespace SceneManager

namespace Application {
void Quit() {
    Runtime::Current().RequestQuit();
}
RuntimePlatform platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
int targetFrameRate() {
    return g_application.target_frame_rate;
}
void SetTargetFrameRate(int fps) {
    g_application.target_frame_rate = fps;
}
int sleepTimeout() {
    return g_application.sleep_timeout;
}
void SetSleepTimeout(int seconds) {
    g_application.sleep_timeout = seconds;
}
}  // namespace Application

}  // namespace engine
