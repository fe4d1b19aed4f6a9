#pragma once

#include "engine/scene/project.h"

namespace Engine {

/// What stands behind each object in Bullet's world. Whether two of them collide is asked afresh in
/// every step, so that nothing has to be told of a change of layer.
class Proxy {
public:
    /// Bullet's filter groups: colliders never pair with each other, only with bodies.
    enum Group { ColliderGroup = 1, BodyGroup = 2 };

    Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    virtual ~Proxy() = default;

    virtual LayerId Layer() const = 0;
    /// Whether it stops moving bodies.
    virtual bool IsObstacle() const = 0;
};

}  // namespace Engine
