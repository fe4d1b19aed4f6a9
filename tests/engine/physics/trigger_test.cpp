/*
 * Steps a trigger zone and its visitors one fixed step at a time and checks which messages arrive.
 * A Recorder on the zone notes each entry as "+Name" and each exit as "-Name"; the fixture's Step
 * runs the simulation and hands over the notes since the last call. The tests move, switch,
 * relayer or destroy one side between steps and expect at most one message for it.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/room_test.h"
#include "engine/physics/trigger_listener.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override {
        messages.push_back("+" + other.GetObject().Name());
        // Switches its own object off from within the callback, while the messages of the step are
        // still being sent.
        if (isPickUp) {
            GetObject().SetActive(false);
        }
    }
    void OnTriggerExit(Collider& other) override {
        messages.push_back("-" + other.GetObject().Name());
    }

    std::vector<std::string> messages;
    bool isPickUp = false;
};

class TriggerTest : public Testing::RoomTest {
public:
    std::vector<std::string> Step() {
        RunStep();
        // The notes are emptied as they are returned, so a test sees just what is new.
        return std::exchange(recorder.messages, {});
    }

    // The controller is disabled while its transform is set. It is enabled again before the next
    // step, so the trigger must not take the gap for an exit.
    void Teleport(Vec3 position) {
        controller.SetEnabled(false);
        controller.GetTransform().SetPosition(position);
        controller.SetEnabled(true);
    }

    static SceneObject& SpawnAgent() {
        return Spawn(R"({"name": "Agent", "layer": "Enemy", "position": [0, 0, 5], "components":
            {"CapsuleCollider": {"center": [0, 1, 0]}, "NavMeshAgent": {}}})");
    }

    // Members are initialised in this order, after the room of the base class: the recorder needs
    // the zone. The player starts at the origin, 5 away from a zone of radius 1.
    SceneObject& zone = Spawn(R"({"name": "Zone", "layer": "Trigger", "position": [0, 0, 5],
        "components": {"SphereCollider": {"radius": 1, "isTrigger": true}}})");
    Recorder& recorder = zone.AddComponent<Recorder>();
    CharacterController& controller =
        Spawn(R"({"name": "Player", "layer": "Player", "components": {"CharacterController":
            {"center": [0, 0.8, 0], "radius": 0.3, "height": 1.6}}})")
            .RequireComponent<CharacterController>();
};

TEST_F(TriggerTest, BothSidesHearOfAWalkAndOfATeleport) {
    // This recorder is not emptied by Step, so it holds the player's side of the whole test at the
    // end.
    const Recorder& own = controller.GetObject().AddComponent<Recorder>();
    EXPECT_THAT(Step(), IsEmpty());  // The floor is scenery.
    controller.Move({0, 0, 4.5f});
    EXPECT_THAT(Step(), ElementsAre("+Player"));
    // From one place within the zone to another, which is neither an exit nor an entry.
    Teleport({0, 0, 5});
    EXPECT_THAT(Step(), IsEmpty());
    Teleport({9, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("-Player"));
    EXPECT_THAT(own.messages, ElementsAre("+Zone", "-Zone"));
}

TEST_F(TriggerTest, FiresWhenPlacedOverAStandingUnitAlsoWhenReusedWithinAFrame) {
    Step();
    zone.GetTransform().SetPosition({});
    EXPECT_THAT(Step(), ElementsAre("+Player"));
    // Switching the zone off and on makes it forget its visitors, so the player enters anew,
    // without an exit first.
    zone.SetActive(false);
    zone.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("+Player"));
}

TEST_F(TriggerTest, SeesAgentsButNotLayersThatPassThroughAndForgetsWhatIsRemoved) {
    SceneObject& agent = SpawnAgent();
    EXPECT_THAT(Step(), ElementsAre("+Agent"));
    // An agent that turns into a trigger itself, or is destroyed, sends no exit.
    agent.RequireComponent<Collider>().SetTrigger(true);
    EXPECT_THAT(Step(), IsEmpty());
    agent.Destroy();
    SpawnAgent().SetLayer(LayerId::Of("Ragdoll"));
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, AStillVisitorHearsOfEachChangeOfTheTrigger) {
    SpawnAgent();
    EXPECT_THAT(Step(), ElementsAre("+Agent"));
    EXPECT_THAT(Step(), IsEmpty());
    zone.SetLayer(LayerId::Of("Ragdoll"));  // Which agents pass through.
    EXPECT_THAT(Step(), ElementsAre("-Agent"));
    zone.SetLayer(LayerId::Of("Trigger"));
    EXPECT_THAT(Step(), ElementsAre("+Agent"));
    zone.GetTransform().SetPosition({0, 0, 9});
    EXPECT_THAT(Step(), ElementsAre("-Agent"));
    // Half a metre from the agent, well within the radius of 1.
    zone.GetTransform().SetPosition({0, 0, 5.5f});
    EXPECT_THAT(Step(), ElementsAre("+Agent"));
    zone.RequireComponent<Collider>().SetTrigger(false);
    EXPECT_THAT(Step(), ElementsAre("-Agent"));
}

TEST_F(TriggerTest, APickUpThatSwitchesItselfOffIsTakenOnce) {
    recorder.isPickUp = true;
    SpawnAgent();
    // The agent and the player are now both inside in the same step, but whichever comes first
    // switches the zone off before the other is told.
    Teleport({0.8f, 0, 5});
    EXPECT_EQ(Step().size(), 1u);
}

TEST_F(TriggerTest, ReachesTheRigidBodyOfAParent) {
    // The trigger sits on a child without a body, while the recorder is on the parent that has
    // one. Being kinematic, the item stays at the origin, where the player stands.
    SceneObject& item = Spawn(R"({"components": {"Rigidbody": {"isKinematic": true}},
        "children": [{"components": {"BoxCollider": {"isTrigger": true}}}]})");
    const Recorder& heard = item.AddComponent<Recorder>();
    Step();
    EXPECT_THAT(heard.messages, ElementsAre("+Player"));
}

}  // namespace
}  // namespace Engine
