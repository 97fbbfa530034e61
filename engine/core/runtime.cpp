// The frame loop: time, starts, fixed steps, the ticks, frame hooks, then destruction and loads.
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

}  // namespace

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

std::array<Scene*, 2> Runtime::loadedScenes() const {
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
    // A tiny tolerance keeps frames of whole steps from skipping one through rounding; a step so
    // taken leaves no debt, or at high time scales the shortfall adds up and a step slips into
    // the next frame every dozen frames.
    while (step > 0 && fixed_accumulator_ + 1e-7 >= step) {
        fixed_accumulator_ = std::max(0.0, fixed_accumulator_ - step);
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

}  // namespace engine
