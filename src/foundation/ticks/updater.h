// The engine's ticks, for services. Each signal carries its step in seconds of game time.
#pragma once

#include "engine/core/signal.h"

namespace Game {

class IUpdater {
public:
    virtual ~IUpdater() = default;

    Engine::Signal<float> OnUpdate;
};

class ILateUpdater {
public:
    virtual ~ILateUpdater() = default;

    Engine::Signal<float> OnLateUpdate;  ///< After all updates of the frame.
};

class IFixedUpdater {
public:
    virtual ~IFixedUpdater() = default;

    Engine::Signal<float> OnFixedUpdate;
};

/// All three. A test binds a plain one and raises the ticks itself.
class IUpdateService : public IUpdater, public IFixedUpdater, public ILateUpdater {};

}  // namespace Game
