/*
 * Checks how the analytics service queues events and hands them to two recording adapters. Events
 * are held until sending is active and the service is initialized, and then leave one per frame;
 * switching off or disposing sends the rest at once. Merging events wait for their own delay
 * instead. Adapters can be made to throw, which must not affect the other one.
 */
#include "services/analytics/analytics_service.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Pelta::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives either kind of event a name of the test's choice. Further arguments go to the base, such
// as the delay of a merging event.
template <class Base>
class Named : public Base {
public:
    template <class... Args>
    explicit Named(std::string name, Args... args) : Base(args...), _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    bool IsForcedSend() const override { return false; }
    const Engine::Json& Parameters() const override { return _parameters; }

private:
    std::string _name;
    Engine::Json _parameters;
};

using Event = Named<IAnalyticEvent>;
using MergingEvent = Named<DelayedMultipleAnalyticEvent>;

struct Adapter final : IAnalyticsAdapter {
    void Initialize() override {
        ++startCount;
        if (failsToStart) {
            throw std::runtime_error("cannot start");
        }
    }
    void SendEvent(const IAnalyticEvent& event) override {
        // Throws before recording, so a failed event is missing from the received list.
        if (event.Name() == failsOn) {
            throw std::runtime_error("cannot send");
        }
        received.push_back(event.Name());
    }

    bool failsToStart = false;
    std::string failsOn;
    int startCount = 0;
    std::vector<std::string> received;
};

class AnalyticsPipelineTest : public EngineTest {
public:
    void Send(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            service.SendEvent(Event(name));
        }
    }

    void Open() {
        service.SetSendingActive(true);
        service.Initialize();
    }

    Adapter first;
    Adapter second;
    // Declared after the adapters because it holds pointers to them: they are built before it and
    // destroyed after it.
    AnalyticsService service{{{&first, &second}}};
};

TEST_F(AnalyticsPipelineTest, EventsWaitForBothSwitchesAndThenLeaveOneInEachFrame) {
    Send({"a", "b", "c"});
    service.SetSendingActive(true);
    service.SetSendingActive(false);
    service.Initialize();
    // The repeated call must not start the adapters again, hence the count of 1.
    service.Initialize();
    RunFrames(5);
    EXPECT_THAT(second.received, IsEmpty());
    EXPECT_EQ(second.startCount, 1);

    service.SetSendingActive(true);
    // The first call sends "a" straight away; the repeated one must not send "b" in the same frame
    // or start a second sender.
    service.SetSendingActive(true);
    Send({"d"});
    EXPECT_THAT(second.received, ElementsAre("a"));
    RunFrames();
    EXPECT_THAT(second.received, ElementsAre("a", "b"));
    RunFrames(10);
    EXPECT_EQ(Engine::PendingTaskCount(), 0);
    // With the queue empty and no task pending, a new event leaves at once, without waiting for a
    // frame.
    Send({"e"});
    EXPECT_THAT(second.received, ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(AnalyticsPipelineTest, SwitchingOffAndDisposalFirstSendTheBatchInFlight) {
    Send({"a", "b", "c"});
    Open();
    service.SendEvent(MergingEvent("not due", 60.0f));
    Send({"d"});
    service.SetSendingActive(false);
    // Only "a" had left before the switch. The others follow in order, and the merging event goes
    // last, long before its 60 seconds are over.
    EXPECT_THAT(std::exchange(first.received, {}), ElementsAre("a", "b", "c", "d", "not due"));

    Send({"e", "f"});
    RunFrames(5);
    EXPECT_THAT(first.received, IsEmpty());
    service.SetSendingActive(true);
    Send({"g"});
    // Sending is active, so "f" and "g" leave here without waiting for their frames.
    service.Dispose();
    EXPECT_THAT(first.received, ElementsAre("e", "f", "g"));
}

TEST_F(AnalyticsPipelineTest, DisposalSendsNothingWithoutConsent) {
    service.Initialize();
    Send({"a"});
    service.Dispose();
    EXPECT_THAT(first.received, IsEmpty());
}

TEST_F(AnalyticsPipelineTest, ARepeatedMergingEventOnlyRestartsTheWait) {
    Open();
    service.SendEvent(MergingEvent("first", 2.0f));
    RunSeconds(1.5);
    service.SendEvent(MergingEvent("second", 2.0f));
    // Now at 3.4 seconds: past the first event's own end at 2.0, but short of the restarted one at
    // 3.5. The next wait passes it, and the event that arrives is the first, not the second.
    RunSeconds(1.9);
    EXPECT_THAT(first.received, IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(first.received, ElementsAre("first"));
}

TEST_F(AnalyticsPipelineTest, AnAdapterThatFailsToStartIsLeftOut) {
    first.failsToStart = true;
    Send({"a"});
    Open();
    // One broken adapter does not keep the service from being initialized. Its error is logged,
    // and TakeErrors collects it.
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_THAT(first.received, IsEmpty());
    EXPECT_THAT(second.received, ElementsAre("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("cannot start"));
}

TEST_F(AnalyticsPipelineTest, AnAdapterThatFailsToSendLosesOnlyThatEvent) {
    first.failsOn = "b";
    Send({"a", "b", "c"});
    Open();
    RunFrames(10);
    Send({"d"});
    EXPECT_THAT(first.received, ElementsAre("a", "c", "d"));
    EXPECT_THAT(second.received, ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(TakeErrors(), ElementsAre("cannot send"));
}

}  // namespace
}  // namespace Testing
