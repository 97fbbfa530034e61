/*
 * Keeps suspended coroutines and delayed method calls in two lists and moves them on at set points
 * of the frame. Each run method makes one pass: it finds the innermost waiting routine of a chain,
 * tests its wait, and resumes it until it waits again or ends. Stopping or cancelling only marks
 * an entry dead; Compact erases dead entries once no pass is under way, because the passes index
 * into the lists. Owners are raw pointers, so Forget must be called before a component is
 * destroyed.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Dead entries are skipped because their coroutine frames were destroyed when they ended or were
// killed.
Scheduler::~Scheduler() {
    for (Running& r : routines_)
        if (!r.dead)
            DestroyRoutineChain(r.top);
}

// Takes the frame over from the Routine. A routine that ends without ever waiting is freed here
// and never listed; the result is then 0, which no listed routine has, since ids count from 1.
RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top)
        return 0;
    top.resume();
    if (top.done()) {
        top.destroy();
        return 0;
    }
    RoutineHandle id = next_id_++;
    routines_.push_back({owner, id, top, false});
    return id;
}

// Marks first and frees second, so a repeated kill of the same entry finds it dead and cannot free
// the frame twice.
void Scheduler::Kill(Running& r) {
    if (r.dead)
        return;
    r.dead = true;
    // A routine that stops itself is still on the stack: its frame goes once it has suspended.
    if (r.id == executing_) {
        // Tells Run to destroy the frame after Advance has returned.
        executing_stopped_ = true;
        return;
    }
    DestroyRoutineChain(r.top);
}

void Scheduler::Stop(RoutineHandle handle) {
    for (Running& r : routines_)
        if (r.id == handle)
            Kill(r);
    Compact();
}

void Scheduler::StopAll(const Component* owner) {
    for (Running& r : routines_)
        if (r.owner == owner)
            Kill(r);
    Compact();
}

// A killed entry can stay in the list until the pass ends, so being listed is not enough.
bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Running& r) { return r.id == handle && !r.dead; });
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const Running& r) { return !r.dead; }));
}

// A negative delay counts as 0, and even then the method runs from RunFrame, not from here. A rate
// of 0 or less means a single call.
void Scheduler::Invoke(Component* owner, std::string_view method, float delay, float rate) {
    double due = static_cast<double>(Time::State().time) + std::max(0.0f, delay);
    calls_.push_back({owner, std::string(method), due, rate, false});
}

void Scheduler::CancelInvoke(const Component* owner, std::string_view method) {
    for (Call& c : calls_)
        if (c.owner == owner && c.method == method)
            c.dead = true;
    Compact();
}

void Scheduler::CancelInvoke(const Component* owner) {
    for (Call& c : calls_)
        if (c.owner == owner)
            c.dead = true;
    Compact();
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.dead && c.owner == owner && c.method == method;
    });
}

void Scheduler::Forget(const Component* owner) {
    StopAll(owner);
    CancelInvoke(owner);
}

void Scheduler::RunFrame() {
    ++running_phase_depth_;
    double now = Time::State().time;
    // Calls added by the invoked methods lie beyond this count and wait for the next frame, so a
    // method that invokes itself with no delay cannot loop forever.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].dead || now < calls_[i].due)
            continue;
        // Copied out because the called method may add calls and so move the list's storage.
        Component* owner = calls_[i].owner;
        std::string method = calls_[i].method;
        if (calls_[i].rate > 0) {
            // Stepping from the due time rather than from now keeps the rhythm: due 1.0, rate 0.5
            // and now 1.2 give 1.5, not 1.7. After a stall, missed calls are made up one per
            // frame.
            calls_[i].due += calls_[i].rate;
        } else {
            // Dead before the call, so IsInvoking is already false inside the method and a new
            // Invoke there adds a fresh entry.
            calls_[i].dead = true;
        }
        if (!owner->CallMethod(method))
            log::Error("Trying to Invoke method: " + method + " couldn't be called.");
    }
    --running_phase_depth_;
    Run(Phase::Frame);
}

void Scheduler::RunFixedStep() {
    Run(Phase::Fixed);
}
void Scheduler::RunEndOfFrame() {
    Run(Phase::EndOfFrame);
}

// Tells whether a wait is over in this phase. Timed waits and conditions are looked at only in the
// Frame phase.
bool Scheduler::Ready(const RoutinePromise& p, Phase phase) {
    switch (p.wait) {
        case WaitKind::Frame:
            // A routine that suspended during this frame waits for the next, even if the pass
            // reaches it again or it was just added.
            return phase == Phase::Frame && Time::frameCount() > p.suspended_frame;
        case WaitKind::GameSeconds:
            return phase == Phase::Frame && Time::State().time >= p.until;
        case WaitKind::RealSeconds:
            return phase == Phase::Frame && Time::realtimeSinceStartup() >= p.until;
        case WaitKind::Until:
            return phase == Phase::Frame && p.condition && p.condition();
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::FixedUpdate:
            return phase == Phase::Fixed;
        case WaitKind::None:
            return true;
        case WaitKind::Child:
            return false;
    }
    return false;
}

// When a child finishes, its parent resumes in the same call, so returning from a nested routine
// costs no extra frame.
bool Scheduler::Advance(Routine::Handle& top) {
    Routine::Handle leaf = top;
    while (leaf.promise().wait == WaitKind::Child)
        leaf = leaf.promise().child;
    for (;;) {
        leaf.promise().wait = WaitKind::None;
        leaf.promise().condition = nullptr;
        leaf.resume();
        if (!leaf.done())
            return true;
        // Read before the destroy, since the promise lives inside the frame being freed.
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        if (!parent) {
            top = {};
            return false;
        }
        parent.promise().child = {};
        leaf = parent;
    }
}

void Scheduler::Run(Phase phase) {
    ++running_phase_depth_;
    // The size is read afresh each round, so routines started during the pass are visited too.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].dead)
            continue;
        Routine::Handle leaf = routines_[i].top;
        while (leaf.promise().wait == WaitKind::Child)
            leaf = leaf.promise().child;
        if (!Ready(leaf.promise(), phase))
            continue;
        // A local copy, since a reference into the list would dangle if the routine starts another
        // and the list grows.
        Routine::Handle top = routines_[i].top;
        // The outer values are put back below, so a pass begun from within a routine leaves the
        // outer one's bookkeeping intact.
        RoutineHandle outer = std::exchange(executing_, routines_[i].id);
        bool outer_stopped = std::exchange(executing_stopped_, false);
        bool alive = Advance(top);
        // The routine may have started others (growing the list) or stopped itself.
        if (executing_stopped_ && alive)
            DestroyRoutineChain(top);
        if (!alive)
            routines_[i].dead = true;
        executing_ = outer;
        executing_stopped_ = outer_stopped;
    }
    --running_phase_depth_;
    Compact();
}

// Erasing during a pass would shift the entries under its index; the outermost pass cleans up when
// it finishes.
void Scheduler::Compact() {
    if (running_phase_depth_ > 0)
        return;
    std::erase_if(routines_, [](const Running& r) { return r.dead; });
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

}  // namespace engine
