/*
 * Checks coroutine tasks against simulated frames, 60 to the second. The worker's coroutines write
 * to a journal as they get past their waits, so its text shows how far they came. A task runs on
 * when its handle is thrown away, and ends early through a token, its handle or the death of its
 * worker. The journal belongs to the fixture, so it can be read after the worker is gone.
 */
#include "engine/core/task.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Worker : Owner {
    explicit Worker(std::string& journal) : journal(journal) {}

    TaskOf<int> Fetch(float seconds, CancellationToken token = {}) {
        // The error comes after the wait, so it rises into the awaiting coroutine and not into the
        // code that started it.
        co_await Delay(seconds, token);
        if (seconds > 5.0f) {
            throw std::runtime_error("too slow");
        }
        co_return 42;
    }

    Task Work(float seconds, CancellationToken token = {}) {
        journal += "begin ";
        const int answer = co_await Fetch(seconds, token);
        journal += ToText(answer);
    }

    Task Survive() {
        try {
            co_await Fetch(6.0f);
        } catch (const std::runtime_error&) {
            journal += "caught";
        }
    }

    Task Repeat(std::function<void()> action) {
        while (true) {
            // Even a zero delay gives up the current frame, so the loop runs once per frame and
            // the caller holds its handle before the first action.
            co_await UnscaledDelay(0.0f);
            action();
        }
    }

    Task Await(std::function<bool()> condition) {
        co_await WaitUntil(std::move(condition));
        journal += "done";
    }

    std::string& journal;
};

class TaskTest : public Testing::EngineTest {
protected:
    std::string journal;
    std::unique_ptr<Worker> worker = std::make_unique<Worker>(journal);
};

TEST_F(TaskTest, RunsAtOnceAndResumesWhenItsTimeHasPassed) {
    // Half a second is 30 frames, so the 29th is still too early.
    const Task task = worker->Work(0.5f);
    RunFrames(29);
    EXPECT_EQ(journal, "begin ");
    RunFrames();
    EXPECT_EQ(journal, "begin 42");
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, IsDroppedByCancellationAndByItsOwnersDeath) {
    CancellationSource source;
    // These end by token, by handle, and by the worker's death halfway through two seconds, so
    // none gets to write 42.
    worker->Work(0.1f, source.Token());
    source.Cancel();
    worker->Work(0.1f).Cancel();
    worker->Work(2.0f);
    RunSeconds(1.0);
    worker.reset();
    RunSeconds(2.0);

    EXPECT_EQ(journal, "begin begin begin ");
    EXPECT_EQ(PendingTaskCount(), 0);
}

TEST_F(TaskTest, MayCancelItself) {
    Task task;
    task = worker->Repeat([&] {
        journal += "once";
        task.Cancel();
    });
    RunFrames(5);
    EXPECT_EQ(journal, "once");
}

TEST_F(TaskTest, AsksItsConditionInEachFrameUntilItHolds) {
    int asked = 0;
    worker->Await([&] { return ++asked == 3; });
    // Five frames leave two to spare, so a count of 3 shows that the asking stops once the
    // condition holds.
    RunFrames(5);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(journal, "done");
}

TEST_F(TaskTest, MayBeDroppedByItsOwnCondition) {
    int asked = 0;
    Task cancelled;
    // Answering true after the cancellation must not let the task go on. The second condition
    // destroys the worker, and so drops its own task while it is still being asked.
    cancelled = worker->Await([&] {
        ++asked;
        cancelled.Cancel();
        return true;
    });
    worker->Await([&] {
        ++asked;
        worker.reset();
        return false;
    });
    RunFrames(3);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(journal, "");
    EXPECT_EQ(PendingTaskCount(), 0);
}

TEST_F(TaskTest, ReportsOnlyErrorsThatNobodyCatches) {
    worker->Survive();
    worker->Work(6.0f);
    RunSeconds(7.0);
    // Work writes before its wait and Survive after it. The error that leaves Work is reported,
    // and no 42 follows.
    EXPECT_EQ(journal, "begin caught");
    EXPECT_THAT(TakeErrors(), ElementsAre("too slow"));
}

TEST_F(TaskTest, TimeScaleZeroStopsOnlyScaledWaits) {
    int frames = 0;
    Time::SetScale(0.0f);
    worker->Work(0.1f);
    worker->Repeat([&] { ++frames; });
    // Scaled time stands still, while the unscaled loop goes round in each of the 60 frames.
    RunSeconds(1.0);
    EXPECT_EQ(journal, "begin ");
    EXPECT_EQ(frames, 60);
}

}  // namespace
}  // namespace Engine
