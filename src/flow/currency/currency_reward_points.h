#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// Where on a screen the icons of a reward start, and where they land.
class CurrencyRewardPoints final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("rootTransform", rootTransform);
        fields.Required("startPoint", startPoint);
        fields.Required("targetPoint", targetPoint);
    }

    Engine::Handle<Engine::Transform> rootTransform;  ///< The icons' parent.
    Engine::Handle<Engine::Transform> startPoint;
    Engine::Handle<Engine::Transform> targetPoint;
};

/// The same three places as a plain record.
struct CurrencyRewardAnimationPoints {
    Engine::Handle<Engine::Transform> Container;
    Engine::Handle<Engine::Transform> StartPoint;
    Engine::Handle<Engine::Transform> TargetPoint;
};

}  // namespace Game
