#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Game {
class RepairItem;
}

namespace Playtest {

class Fingers;

/// The bot's hands: they walk and look with the stick and the look area, no faster than a thumb.
/// Each call is for one frame.
class Steering {
public:
    explicit Steering(Fingers& fingers) : _fingers(fingers) {}

    static Engine::Vec3 Position();
    /// Where to stand to work on it.
    static Engine::Vec3 StandFor(const Game::RepairItem& item);

    /// Follows the way to `goal`, looking at `sight` or else along the way.
    void Walk(Engine::Vec3 goal, std::optional<Engine::Vec3> sight = std::nullopt);
    /// Straight on, also where the navigation mesh does not lead.
    void Head(Engine::Vec3 goal, std::optional<Engine::Vec3> sight = std::nullopt);
    void Stand(Engine::Vec3 sight);

private:
    Engine::Vec3 NextCorner(Engine::Vec3 goal);
    Engine::Vec3 AvoidGettingStuck(Engine::Vec3 direction);
    void LookAt(Engine::Vec3 point);

    Fingers& _fingers;
    std::vector<Engine::Vec3> _corners;
    Engine::Vec3 _goal;
    int _framesOnPath = 0;

    Engine::Vec3 _lastProgress;
    int _framesWithoutProgress = 0;
    float _sidestep = 1.0f;

    float _degreesPerPixel = 0.3f;  ///< Learnt from what the last drag did.
    float _lastDrag = 0.0f;
    float _lastYaw = 0.0f;
};

}  // namespace Playtest
