#pragma once
// The frame loop. Each frame: starts of new components, the fixed physics steps (FixedUpdate,
// the physics world, routines waiting for a step), Update, timed routines and delayed calls,
// LateUpdate, the frame hooks (drawing), end-of-frame routines, deferred destruction, scene loads.
// Tests, the headless runner and the window all drive this same loop.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Steps the physics world once per fixed step, after FixedUpdate; reports triggers and contacts.
class PhysicsStepper {
  public:
    virtual ~PhysicsStepper() = default;
    virtual void Step(float dt) = 0;
    // A component or object is going away: drop what refers to it.
    virtual void Forget(GameObject&) {}
};

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // One frame that took `real_dt` seconds of real time.
    void Frame(double real_dt);
    // Runs frames of `dt` each until `frames` are done or a quit was requested; returns frames run.
    int RunFrames(int frames, double dt = 1.0 / 60.0);

    Scheduler& scheduler() { return scheduler_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Where an object created without a parent goes: the scene being built, else the active one.
    Scene& sceneForNewObjects() { return building_ ? *building_ : *active_; }
    std::array<Scene*, 2> loadedScenes() const;

    void SetPhysicsStepper(PhysicsStepper* stepper) { physics_ = stepper; }
    // The same, and the runtime keeps it until its scenes are torn down.
    void AdoptPhysicsStepper(std::unique_ptr<PhysicsStepper> stepper) {
        owned_physics_ = std::move(stepper);
        physics_ = owned_physics_.get();
    }
    PhysicsStepper* physicsStepper() const { return physics_; }
    // Called after LateUpdate every frame, in the order added.
    int AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(int id);

    void RequestQuit() { quit_requested_ = true; }
    bool quitRequested() const { return quit_requested_; }

    // Scene switching (used by SceneManager).
    void RegisterScene(std::string name, int build_index, std::vector<SceneStep> steps);
    bool IsSceneRegistered(std::string_view name) const;
    std::string SceneNameOf(int build_index) const;
    void RequestLoad(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
    bool loadPending() const { return pending_ != nullptr; }
    Event<Scene&, LoadSceneMode>& sceneLoaded() { return scene_loaded_; }

    // Lifecycle, used by GameObject and Component.
    void Awaken(Component& c);
    void EnableCallback(Component& c);
    void DisableCallback(Component& c);
    void DestroyComponentNow(Component& c);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyObjectNow(GameObject& object);

  private:
    struct SceneDefinition {
        std::string name;
        int build_index;
        std::vector<SceneStep> steps;
    };
    struct PendingLoad {
        const SceneDefinition* definition;
        std::unique_ptr<Scene> scene;
        size_t next_step = 0;
        std::shared_ptr<AsyncOperation> operation;  // null for an immediate load
    };
    const SceneDefinition* FindDefinition(std::string_view name) const;
    // The components of the loaded scenes that are enabled, awake and active, sorted by what
    // they need; rebuilt only when the scene structure has changed since the last pass.
    struct TickLists {
        uint64_t version = 0;
        std::vector<Component*> unstarted, update, late_update, fixed_update;
    };
    void RefreshTickLists();
    void RunStarts();
    void RunFixedSteps();
    void FlushDestroyed();
    void ProcessLoads();
    void Activate(std::unique_ptr<Scene> scene);
    void RunStep(PendingLoad& load);
    void DisableAll(Scene& scene);
    void TearDown(Scene& scene);

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Scheduler scheduler_;
    PhysicsStepper* physics_ = nullptr;
    std::unique_ptr<PhysicsStepper> owned_physics_;  // destroyed after the scenes' teardown
    std::vector<std::pair<int, std::function<void()>>> frame_hooks_;
    int next_hook_id_ = 1;
    std::vector<SceneDefinition> definitions_;
    std::unique_ptr<PendingLoad> pending_;
    Scene* building_ = nullptr;
    Event<Scene&, LoadSceneMode> scene_loaded_{"sceneLoaded"};
    TickLists ticks_;  // reused, so the loop allocates nothing once warm
    std::vector<Component*> starting_;
    std::vector<GameObject*> destroy_objects_;
    std::vector<Component*> destroy_components_;
    double fixed_accumulator_ = 0;
    bool quit_requested_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
