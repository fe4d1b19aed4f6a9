#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace Engine {
class Joystick;
class SceneObject;
}  // namespace Engine

namespace Playtest {

class Session;

/// The only way in which the driver changes the game: one finger each for tapping, for the stick
/// and for looking.
class Fingers {
public:
    explicit Fingers(Session& session) : _session(session) {}

    void TapAt(Engine::Vec2 pixel);
    /// Both fingers land together; the second lifts `lagFrames` after the first.
    void TapWithTwoAt(Engine::Vec2 first, Engine::Vec2 second, int lagFrames);
    /// False if the control is absent or covered.
    bool TryTap(const std::string& control);
    /// Rests for `holdFrames` before it lifts, so that nothing coasts on.
    void Drag(Engine::Vec2 from, Engine::Vec2 by, int frames, int holdFrames = 0);

    /// These two take effect in the next frame. False if there is no such control to touch.
    bool HoldStick(Engine::Vec2 axes);
    bool Look(Engine::Vec2 pixels);
    void ReleaseStick();

private:
    Session& _session;
    Engine::Handle<Engine::Joystick> _stick;
    Engine::Handle<Engine::SceneObject> _lookArea;
    Engine::Vec2 _lookPoint;
};

}  // namespace Playtest
