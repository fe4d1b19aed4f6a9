/*
 * Holds two independent trials. One steers a navigation agent by handing it the target's current
 * position in every frame. The other is a plain config of ranges, delays and search values, with
 * no logic beyond describing its fields.
 */
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/asset.h"
#include "foundation/utilities/ranges.h"

namespace Game {

/// Sends the agent on its object after a target.
class FollowTarget final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("target", _target); }

    // The agent is looked up on the component's own object, so it is not among the described
    // fields. Only the target is set in content.
    void Awake() override { _agent = GetObject().RequireComponent<Engine::NavMeshAgent>(); }
    void Update() override {
        // The destination is given anew in each frame, so the agent keeps up with a target that
        // moves. While either handle is empty, no new destination is set.
        if (_agent && _target) {
            _agent->SetDestination(_target->Position());
        }
    }

private:
    Engine::Handle<Engine::Transform> _target;
    Engine::Handle<Engine::NavMeshAgent> _agent;
};

/// Trial timings for a unit's mind, in seconds. The game's own are in its behaviour configs.
struct SettingsAI final : Engine::Config {
    FloatRange lookBackFindHunterDelay;
    FloatRange wanderingChangeDirectionTime;
    FloatRange startLookAroundDelay;
    FloatRange runToHunterDelay;
    float runAwayFromHunterDelay = 0.0f;
    float findHunterDelay = 0.0f;
    float runToHunterChangeDirectionDelay = 0.0f;
    float findTargetsToPursuitRadius = 0.0f;  ///< Metres.
    float findTargetsToPursuitAngle = 0.0f;   ///< Degrees.
    float findTargetsToPursuitDelay = 0.0f;
    float changeStateToPursuitDelay = 0.0f;
    Engine::LayerMask findTargetsToPursuitLayer;

    // No field here is marked as required, unlike the target of the component above. The plain
    // numbers start at 0.
    void Describe(Engine::Fields& fields) override {
        fields("lookBackFindHunterDelay", lookBackFindHunterDelay);
        fields("wanderingChangeDirectionTime", wanderingChangeDirectionTime);
        fields("startLookAroundDelay", startLookAroundDelay);
        fields("runToHunterDelay", runToHunterDelay);
        fields("runAwayFromHunterDelay", runAwayFromHunterDelay);
        fields("findHunterDelay", findHunterDelay);
        fields("runToHunterChangeDirectionDelay", runToHunterChangeDirectionDelay);
        fields("findTargetsToPursuitRadius", findTargetsToPursuitRadius);
        fields("findTargetsToPursuitAngle", findTargetsToPursuitAngle);
        fields("findTargetsToPursuitDelay", findTargetsToPursuitDelay);
        fields("changeStateToPursuitDelay", changeStateToPursuitDelay);
        fields("findTargetsToPursuitLayer", findTargetsToPursuitLayer);
    }
};

}  // namespace Game
