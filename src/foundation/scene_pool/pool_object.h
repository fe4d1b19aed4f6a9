#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Game {

/// The base of everything that the `PoolManager` keeps. It is either live or pushed.
class PoolObject : public Engine::Component {
public:
    /// Raised for every pooled object of every kind.
    static Engine::Signal<PoolObject&>& OnPushed();
    static Engine::Signal<PoolObject&>& OnPopped();

    void Describe(Engine::Fields& fields) override;

    /// The key of its queue: its object's name.
    const std::string& Group() const { return GetObject().Name(); }
    bool IsPushed() const { return _isPushed; }
    bool MoveToContainerOnHide() const { return _moveToContainerOnHide; }

    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void SetRotation(Quat rotation) { GetTransform().SetRotation(rotation); }
    void SetTransform(Vec3 position, Quat rotation, Engine::Transform* parent);

    /// Hands it back. Does nothing if it is pushed already, or if there is no manager.
    virtual void Push();
    /// It is handed out: activates it.
    virtual void OnPop();
    /// It is taken back: deactivates it.
    virtual void OnPush();

protected:
    /// Takes it out of its queue, for an object that is shown without being popped.
    void LeavePool();

private:
    bool _moveToContainerOnHide = true;
    bool _isPushed = false;
};

}  // namespace Game
