/*
 * Runs coroutines from a list of waiting tasks. A `co_await` writes what it waits for into the
 * task's state and calls `Suspend`, which lists it; the `Tasks` phase then visits each entry and
 * resumes it, drops it or leaves it. A task that ends wakes its waiters in the same pass.
 * Cancelling marks the state, and destroys the frame only if the task is waiting. Errors are kept
 * in the state until a waiter or `Result` takes them, or the end of the frame reports them.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

using Detail::TaskState;
using Status = TaskState::Status;
using TaskPointer = std::shared_ptr<TaskState>;

void ForgetWait(TaskState& task) {
    task.clockWait = {};
    task.isWaitOver = nullptr;
    task.token = {};
    task.awaited.reset();
}

// The caller must hold a pointer to the task, since destroying the frame releases the one in its
// promise.
void Drop(TaskState& task) {
    task.isCancelRequested = true;
    // A task of another owner goes on, as others may rely on it.
    if (task.awaited && task.awaited->owner == task.owner) {
        Drop(*TaskPointer(task.awaited));
    }
    // One that is running is dropped once it waits again.
    if (task.status == Status::Waiting) {
        // Set before the frame is destroyed: a destructor in it that cancels this task again then
        // finds nothing left to destroy.
        task.status = Status::Cancelled;
        ForgetWait(task);
        task.frame.destroy();
    }
}

// The last case carries a cancellation to the waiters: each is dropped when it is next visited.
bool IsUnwanted(const TaskState& task) {
    return task.isCancelRequested || !task.owner.IsAlive() || task.token.IsCancelled() ||
           (task.awaited && task.awaited->status == Status::Cancelled);
}

class TaskScheduler final : public System {
public:
    // A coroutine handle frees nothing by itself, so the frames still waiting are destroyed here.
    ~TaskScheduler() override { DropAll(); }

    void Add(const TaskPointer& task) {
        task->status = Status::Waiting;
        _waiting.push_back(task);
    }

    void AddFailed(const TaskPointer& task) { _failed.push_back(task); }

    int Count() const {
        const auto isWaiting = [](const TaskPointer& task) {
            return task->status == Status::Waiting;
        };
        return int(std::count_if(_waiting.begin(), _waiting.end(), isWaiting));
    }

    void Step(Phase phase) override {
        if (phase == Phase::Tasks) {
            ResumeDueTasks();
        } else if (phase == Phase::EndOfFrame) {
            ReportUnobservedErrors();
        }
    }

    void Stop() override {
        DropAll();
        ReportUnobservedErrors();
    }

private:
    void ResumeDueTasks() {
        // A task that waits again goes to the back of the list, beyond this pass.
        const std::size_t count = _waiting.size();
        for (std::size_t i = 0; i < count; ++i) {
            Visit(i);
        }
        // Entries are removed only after the pass, as `Visit` and `Resume` work by index and may
        // be nested.
        std::erase_if(_waiting, [](const TaskPointer& task) {
            return !task || task->status != Status::Waiting;
        });
    }

    void Visit(std::size_t index) {
        // A copy, as resuming can grow the list and move its entries, and dropping must not free
        // the state too early.
        const TaskPointer task = _waiting[index];
        if (!task || task->status != Status::Waiting) {
            return;
        }
        bool isDue = false;
        const auto check = [&] {
            if (task->awaited) {
                // A failed task is done as well; its error is thrown in the waiter when that
                // resumes.
                isDue = task->awaited->status == Status::Done;
                return;
            }
            if (task->clockWait.clock) {
                isDue = task->clockWait.IsOver();
                return;
            }
            // Held aside while it runs, as a condition may drop its own task; put back unless
            // that has happened.
            std::function<bool()> isWaitOver = std::exchange(task->isWaitOver, nullptr);
            isDue = isWaitOver();
            if (task->status == Status::Waiting && !task->isWaitOver) {
                task->isWaitOver = std::move(isWaitOver);
            }
        };
        // Asked in this order, so that the condition of a dead owner's task, which may refer to
        // the owner, is not called.
        if (IsUnwanted(*task) || !Guarded(check)) {
            // The condition may have cancelled its own task, hence the second look at the status.
            Drop(*task);
        } else if (isDue && task->status == Status::Waiting) {
            _waiting[index].reset();
            Resume(task);
        }
    }

    void Resume(const TaskPointer& task) {
        task->status = Status::Running;
        // Must come before `resume`, in which the task may already set its next wait; clearing
        // afterwards would wipe that out.
        ForgetWait(*task);
        task->frame.resume();
        // If it is not done, it waits again and is back in the list. If it is done, its frame has
        // destroyed itself and must not be touched.
        if (task->status != Status::Done) {
            return;
        }
        // Waiters go on at once instead of a frame later. If A awaits B and B awaits C, the end of
        // C can finish all three in one pass. The size is read anew each time, as a resumed waiter
        // may add entries.
        for (std::size_t i = 0; i < _waiting.size(); ++i) {
            if (_waiting[i] && _waiting[i]->awaited == task) {
                Visit(i);
            }
        }
    }

    void ReportUnobservedErrors() {
        // Taken out first, so that a task that fails meanwhile is kept for the next report.
        for (const TaskPointer& task : std::exchange(_failed, {})) {
            if (!task->isErrorObserved) {
                Guarded([&] { std::rethrow_exception(task->error); });
            }
        }
    }

    void DropAll() {
        // The list is emptied first, as destroying a frame runs destructors that may start tasks
        // and so add to it.
        for (const TaskPointer& task : std::exchange(_waiting, {})) {
            if (task) {
                Drop(*task);
            }
        }
    }

    std::vector<TaskPointer> _waiting;  ///< In the order in which they began to wait.
    std::vector<TaskPointer> _failed;
};

Wait WaitOn(double Clock::* time, double seconds, CancellationToken token) {
    // Frame times are summed, so a wait of a whole number of frames must not miss by a rounding.
    constexpr double Tolerance = 1e-5;
    const Clock& clock = Use<Clock>();
    // Negative seconds count as none. From time 0, a wait of 0.05 ends at 0.04999, so three frames
    // that add up to 0.0499999 are enough.
    const double end = clock.*time + (seconds > 0.0 ? seconds : 0.0) - Tolerance;
    return {Detail::ClockWait{&clock, time, end, clock.frame}, std::move(token)};
}

}  // namespace

// For a wait of no seconds the end has already passed, so the frame number alone holds it back:
// begun in frame 7, it is over once the clock shows frame 8, even if `time` stands still.
bool Detail::ClockWait::IsOver() const {
    return clock->frame > frame && clock->*time >= end;
}

// Tokens share one flag until it is cancelled. Dropping the source cancels nothing.
CancellationToken CancellationSource::Token() {
    if (!_isCancelled) {
        _isCancelled = std::make_shared<bool>(false);
    }
    CancellationToken token;
    token._isCancelled = _isCancelled;
    return token;
}

// Lets go of the flag as it sets it, so old tokens stay cancelled and the next `Token` makes a new
// flag. Without a token handed out, nothing happens.
void CancellationSource::Cancel() {
    if (_isCancelled) {
        *std::exchange(_isCancelled, nullptr) = true;
    }
}

CancellationToken CancellationSource::Restart() {
    Cancel();
    return Token();
}

void Detail::Suspend(const TaskPointer& task) {
    Use<TaskScheduler>().Add(task);
}

// Must be called while the exception is being handled, or there is none to keep. The task becomes
// done only afterwards, in `final_suspend`.
void Detail::Fail(const TaskPointer& task) {
    task->error = std::current_exception();
    Use<TaskScheduler>().AddFailed(task);
}

void Detail::ThrowUnlessSucceeded(TaskState* task) {
    if (!task || task->status != Status::Done) {
        throw std::logic_error("The task has not finished");
    }
    if (task->error) {
        // Whoever gets the error now answers for it, so the end of the frame does not report it
        // again.
        task->isErrorObserved = true;
        std::rethrow_exception(task->error);
    }
}

bool TaskBase::IsRunning() const {
    // `IsDone` comes first, as it is true for an empty task, which has no state to read. A task
    // whose owner has died stops counting as running at once, even before it is dropped.
    return !IsDone() && _state->status != Status::Cancelled && !IsUnwanted(*_state);
}

void TaskBase::Cancel() {
    // A copy, as this object may itself lie in the frame that is destroyed.
    if (const TaskPointer state = _state) {
        Drop(*state);
    }
}

Wait NextFrame(CancellationToken token) {
    return WaitOn(&Clock::unscaled, 0.0, std::move(token));
}

Wait Delay(float seconds, CancellationToken token) {
    return WaitOn(&Clock::game, seconds, std::move(token));
}

Wait DelayMilliseconds(int milliseconds, CancellationToken token) {
    // Divided as a double: 1500 gives 1.5, where whole numbers would give 1.
    return WaitOn(&Clock::game, milliseconds / 1000.0, std::move(token));
}

Wait UnscaledDelay(float seconds, CancellationToken token) {
    return WaitOn(&Clock::unscaled, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

// The unnamed owner is used all the same: the promise takes its lifetime from the first argument.
// The callback is held by value in the frame, so it survives the wait.
Task CallNextFrame(const Owner&, std::function<void()> callback) {
    co_await NextFrame();
    callback();
}

// Includes tasks that are no longer wanted but have not been visited since.
int PendingTaskCount() {
    return Use<TaskScheduler>().Count();
}

}  // namespace Engine
