// Timed routines as C++20 coroutines. A component starts one with StartCoroutine(Fn()); inside it
// waits with `co_await WaitForSeconds(0.2f)`, `co_await NextFrame()`, `co_await Other()`, ...
// The scheduler resumes routines on the main thread, so they need no locks.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class WaitKind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;          // for the timed kinds, as asked
    std::function<bool()> until; // for Until
    // Filled in by the scheduler once the routine has suspended.
    bool fresh = true;
    double deadline = 0;
    uint64_t setFrame = 0;
    bool setInEndOfFrame = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Shared by a started routine and every routine nested inside it.
    struct State {
        Handle leaf; // the innermost routine, the one to resume
        Wait wait;   // what the leaf waits for
        bool failed = false;
    };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) {
                p.state->leaf = p.continuation;
                return p.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        State* state = nullptr;
        Handle continuation;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another runs it at once, and the caller goes on when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& child = handle_.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().state->wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return {Wait{WaitKind::NextFrame, 0, {}}};
}
// Resumes after this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() {
    return {Wait{WaitKind::EndOfFrame, 0, {}}};
}
// Game time: scaled by the time scale, so it never ends while the scale is 0.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {Wait{WaitKind::GameSeconds, seconds, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {Wait{WaitKind::RealSeconds, seconds, {}}};
}
// Checked once a frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {Wait{WaitKind::Until, 0, std::move(predicate)}};
}
// Anything with isDone(): a scene-load operation, a web request.
template <class Operation> detail::WaitAwaiter WaitUntilDone(std::shared_ptr<Operation> op) {
    return WaitUntil([op] { return op->isDone(); });
}

} // namespace engine
