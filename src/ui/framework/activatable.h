/*
 * An interface for anything that can be switched on and off.
 */
#pragma once

namespace Game {

class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Game
