#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/scene_object.h"

namespace Game {

/// Remembers one pose for each transform, but not in which space it was saved. Loading a transform
/// that has not been saved does nothing.
class TransformSaver {
public:
    void Save(const Engine::Transform& transform);
    void SaveLocal(const Engine::Transform& transform);
    void Load(Engine::Transform& transform) const;
    void LoadLocal(Engine::Transform& transform) const;

private:
    struct TransformValues {
        Vec3 Position;
        Quat Rotation;
    };

    const TransformValues* Find(const Engine::Transform& transform) const;

    std::map<std::int64_t, TransformValues> _defaultValues;  ///< By object id.
};

}  // namespace Game
