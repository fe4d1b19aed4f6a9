// Tasks are coroutines on the frame loop. One runs at once up to its first wait, resumes in the
// `Tasks` phase of a frame, and never resumes after its owner has died. A cancelled task is dropped
// where it waits, together with the tasks that await it; nothing is thrown. An error that nobody
// awaits is logged at the end of the frame.
//
// The owner is the object whose method the coroutine is, or a free function's first argument. A
// lambda has none and so cannot be a task. Take arguments by value: references dangle after a wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/owner.h"

namespace Engine {

struct Clock;

/// Tells a wait that it is no longer wanted. An empty token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _isCancelled && *_isCancelled; }

private:
    friend class CancellationSource;

    std::shared_ptr<const bool> _isCancelled;
};

class CancellationSource {
public:
    /// A token that lasts until the next `Cancel`.
    CancellationToken Token();
    /// Cancels the tokens handed out so far. Later ones are fresh.
    void Cancel();
    /// `Cancel`, then `Token`.
    CancellationToken Restart();

private:
    std::shared_ptr<bool> _isCancelled;
};

namespace Detail {

/// Until a clock reaches a time, and at least until the next frame: the commonest wait, so it is
/// looked at directly rather than through a condition, which would have to be made and kept.
struct ClockWait {
    const Clock* clock = nullptr;  ///< Null for none.
    double Clock::* time = nullptr;
    double end = 0.0;  ///< Seconds.
    std::int64_t frame = 0;

    bool IsOver() const;
};

struct TaskState {
    enum class Status { Running, Waiting, Done, Cancelled };

    Status status = Status::Running;
    bool isCancelRequested = false;
    bool isErrorObserved = false;
    Lifetime owner;
    std::coroutine_handle<> frame;
    std::exception_ptr error;
    std::shared_ptr<void> result;

    // What it waits for: a time, a condition or another task.
    ClockWait clockWait;
    std::function<bool()> isWaitOver;
    CancellationToken token;
    std::shared_ptr<TaskState> awaited;
};

void Suspend(const std::shared_ptr<TaskState>& task);
void Fail(const std::shared_ptr<TaskState>& task);
/// Throws the task's error, or because it has not finished.
void ThrowUnlessSucceeded(TaskState* task);

struct PromiseBase {
    explicit PromiseBase(const Owner& owner) { state->owner = owner.GetLifetime(); }

    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept {
        state->status = TaskState::Status::Done;
        return {};
    }
    void unhandled_exception() const { Fail(state); }

    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
};

template <class T>
struct Returns : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { state->result = std::make_shared<T>(std::move(value)); }
};

template <>
struct Returns<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() const {}
};

}  // namespace Detail

/// A reference to a task. Dropping it leaves the task running.
class TaskBase {
public:
    /// Started, and neither finished nor cancelled.
    bool IsRunning() const;
    /// Ran to its end, or failed. An empty task counts as done.
    bool IsDone() const { return !_state || _state->status == Detail::TaskState::Status::Done; }
    /// Also cancels a task of the same owner that this one awaits. A task may cancel itself.
    void Cancel();

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().state->awaited = _state;
        Detail::Suspend(waiter.promise().state);
    }

protected:
    std::shared_ptr<Detail::TaskState> _state;
};

template <class T>
class TaskOf : public TaskBase {
public:
    struct promise_type : Detail::Returns<T> {
        template <class... Args>
        explicit promise_type(const Owner& owner, const Args&...) : Detail::Returns<T>(owner) {}

        TaskOf get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            TaskOf task;
            task._state = this->state;
            return task;
        }
    };

    /// The value of a finished task. Throws its error if it failed.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (_state) {
                Detail::ThrowUnlessSucceeded(_state.get());
            }
        } else {
            Detail::ThrowUnlessSucceeded(_state.get());
            return *static_cast<T*>(_state->result.get());
        }
    }

    T await_resume() const { return Result(); }
};

using Task = TaskOf<void>;

/// Something to `co_await`. It is first looked at in the next `Tasks` phase.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, CancellationToken token)
        : _isOver(std::move(isOver)), _token(std::move(token)) {}
    Wait(Detail::ClockWait until, CancellationToken token)
        : _until(until), _token(std::move(token)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Detail::TaskState& state = *waiter.promise().state;
        state.clockWait = _until;
        state.isWaitOver = std::move(_isOver);
        state.token = std::move(_token);
        Detail::Suspend(waiter.promise().state);
    }
    void await_resume() const {}

private:
    Detail::ClockWait _until;
    std::function<bool()> _isOver;
    CancellationToken _token;
};

Wait NextFrame(CancellationToken token = {});
/// Waits in game time, and at least until the next frame.
Wait Delay(float seconds, CancellationToken token = {});
Wait DelayMilliseconds(int milliseconds, CancellationToken token = {});
/// Waits whatever the time scale.
Wait UnscaledDelay(float seconds, CancellationToken token = {});
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Calls `callback` in the next frame, unless `owner` has died by then.
Task CallNextFrame(const Owner& owner, std::function<void()> callback);

/// How many tasks are waiting.
int PendingTaskCount();

}  // namespace Engine
