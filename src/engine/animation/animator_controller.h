#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"

namespace Engine {

/// The states that an animator can be in and the ways between them. See docs/content.md.
class AnimatorController final : public Config {
public:
    struct Parameter {
        std::string name;
        AnimatorId id;
        bool isTrigger = false;
        float initial = 0.0f;
    };

    struct Condition {
        enum class Test { IsSet, IsClear, IsAbove, IsBelow };

        int parameter = 0;
        Test test = Test::IsSet;
        float limit = 0.0f;
    };

    struct Transition {
        std::vector<int> from;  ///< Empty: from any state.
        int to = 0;
        std::vector<Condition> conditions;
        /// The share of the clip that must have played; 1 for a transition without conditions.
        std::optional<float> exitTime;
        float blend = 0.0f;  ///< Seconds.
    };

    struct State {
        std::string name;
        AnimatorId id;
        std::string modelClip;  ///< An animation of the animator's model, if there is no `clip`.
        Asset<AnimationClip> clip;  ///< With neither, the state shows the pose at rest.
        float length = 0.0f;        ///< Seconds, of a state without a clip.
        bool loops = false;
        float speed = 1.0f;
        int speedParameter = -1;   ///< A float that multiplies the speed.
        int offsetParameter = -1;  ///< A float that gives the share of the clip to start at.
        std::vector<AnimationEvent> events;
    };

    void Describe(Fields& fields) override;

    /// -1 if there is none.
    int FindParameter(AnimatorId id) const;
    int FindState(AnimatorId id) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< The first is where an animator starts.
    std::vector<Transition> transitions;
    /// By state, the transitions that can leave it, in their order; made as the content is read.
    std::vector<std::vector<int>> leaving;
};

}  // namespace Engine
