/*
 * Turns each co_await in a routine into a wait record on its promise. The overload for the awaited
 * type sets the wait kind and, where needed, the time, frame or condition that ends it, and the
 * routine then suspends. Awaited routines form a chain of frames linked through `child` and
 * `parent`, destroyed from the top down.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameSeconds;
    // At game time 10, a wait of 1.5 resumes at 11.5.
    until = static_cast<double>(Time::State().time) + w.seconds;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    suspended_frame = Time::frameCount();
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FixedUpdate;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}

RoutinePromise::ChildAwait RoutinePromise::await_transform(Routine&& routine) {
    auto handle = routine.Release();
    if (!handle)
        return {true};
    // The child starts suspended, so this runs it to its first wait. If it ends there, its frame
    // is freed and the parent continues without suspending.
    handle.resume();
    if (handle.done()) {
        handle.destroy();
        return {true};
    }
    handle.promise().parent = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    child = handle;
    wait = WaitKind::Child;
    return {false};
}

void Routine::Reset() {
    if (handle_)
        DestroyRoutineChain(std::exchange(handle_, {}));
}

void DestroyRoutineChain(std::coroutine_handle<RoutinePromise> top) {
    while (top) {
        // The link lives in the frame about to be destroyed, so read it first.
        auto child = top.promise().child;
        top.destroy();
        top = child;
    }
}

}  // namespace engine
