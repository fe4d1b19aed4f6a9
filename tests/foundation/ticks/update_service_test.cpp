/*
 * Subscribes to the three update events, steps the engine by hand and compares the recorded order
 * and step lengths, then checks that disposal ends the relay.
 */
#include "foundation/ticks/update_service.h"

#include "support/engine_test.h"

namespace Game {
namespace {

using UpdateServiceTest = Testing::EngineTest;

TEST_F(UpdateServiceTest, RelaysEachTickWithItsStepUntilDisposed) {
    const Engine::Handle service = &Spawn("{}").AddComponent<UpdateService>();
    std::vector<std::string> ticks;
    const auto record = [&ticks](const char* name) {
        return [&ticks, name](float step) {
            ticks.push_back(Engine::Format("{0} {1:F2}", name, step));
        };
    };
    // Subscribed in reverse, so the expected order must come from the engine's phases.
    service->OnLateUpdate.Subscribe(this, record("late"));
    service->OnUpdate.Subscribe(this, record("update"));
    service->OnFixedUpdate.Subscribe(this, record("fixed"));

    // Two fixed steps of 0.02 fit into 0.05, with 0.01 left over.
    GetRuntime().Step(0.05);
    service->Dispose();
    GetRuntime().Step(0.05);

    EXPECT_THAT(ticks,
                testing::ElementsAre("fixed 0.02", "fixed 0.02", "update 0.05", "late 0.05"));
    EXPECT_FALSE(service);
}

}  // namespace
}  // namespace Game
