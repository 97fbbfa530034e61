#pragma once
// Timed routines as C++20 coroutines. A routine suspends itself with
//   co_await WaitForSeconds{1.5f};         // game seconds: stops while time scale is 0
//   co_await WaitForSecondsRealtime{0.35f}; // real seconds: runs during a pause
//   co_await NextFrame{};                  // resumes in the next frame
//   co_await EndOfFrame{};                 // after this frame has been drawn
//   co_await WaitForFixedUpdate{};         // after the next physics step
//   co_await WaitUntil{[] { return ready; }};
//   co_await OtherRoutine();               // runs it to its end first
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind {
    None,
    Frame,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Until,
    Child
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine;

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double until = 0;             // game or real time to resume at
    int64_t suspended_frame = 0;  // a Frame wait resumes only in a later frame
    std::function<bool()> condition;
    std::coroutine_handle<RoutinePromise> child;  // owned while waited on
    std::coroutine_handle<RoutinePromise> parent;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(NextFrame);
    Suspend await_transform(EndOfFrame);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitUntil w);

    struct ChildAwait {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    ChildAwait await_transform(Routine&& child);
};

class Routine {
  public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset();
    Handle handle_;
};

// Identifies a running routine for StopCoroutine; 0 is none.
using RoutineHandle = uint64_t;

// Destroys a routine frame and every child it waits on.
void DestroyRoutineChain(std::coroutine_handle<RoutinePromise> top);

}  // namespace engine
