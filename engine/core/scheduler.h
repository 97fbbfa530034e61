#pragma once
// Runs the timed routines and the delayed and repeating calls of all components.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    void Invoke(Component* owner, std::string_view method, float delay, float rate);
    void CancelInvoke(const Component* owner, std::string_view method);
    void CancelInvoke(const Component* owner);
    bool IsInvoking(const Component* owner, std::string_view method) const;

    // A component going away: its routines end and its calls are dropped.
    void Forget(const Component* owner);

    // The three points of the frame where waiting routines are looked at.
    void RunFrame();
    void RunFixedStep();
    void RunEndOfFrame();

  private:
    enum class Phase { Frame, Fixed, EndOfFrame };
    struct Running {
        Component* owner;
        RoutineHandle id;
        Routine::Handle top;
        bool dead;
    };
    struct Call {
        Component* owner;
        std::string method;
        double due;
        float rate;
        bool dead;
    };
    void Run(Phase phase);
    static bool Ready(const RoutinePromise& p, Phase phase);
    // Resumes the innermost routine and climbs back to its parents as children finish.
    // Returns false when the whole chain has ended.
    static bool Advance(Routine::Handle& top);
    void Compact();
    void Kill(Running& r);

    std::vector<Running> routines_;
    std::vector<Call> calls_;
    RoutineHandle next_id_ = 1;
    int running_phase_depth_ = 0;
    RoutineHandle executing_ = 0;
    bool executing_stopped_ = false;
};

}  // namespace engine
