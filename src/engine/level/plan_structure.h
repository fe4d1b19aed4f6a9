#pragma once

#include "engine/level/floor_plan.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Builds the floors, walls and ceilings of a plan, with their colliders, when it wakes.
class PlanStructure final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void BuildRoom(const RoomStyle& room);
    void BuildPatch(const RoomStyle& room);
    void BuildWall(const WallStyle& wall);

    FloorPlan _plan;
};

}  // namespace Engine
