#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "engine/core/curve.h"
#include "foundation/utilities/ranges.h"

namespace Game {

/// One stretch of the multiplier bar. Its pivot is its centre.
class MultiplierZonePart final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    int Multiplier() const { return _multiplier; }
    /// `position` is in pixels, and `scale` the pixels of a canvas unit. Its right edge is out.
    bool Contains(Vec3 position, float scale) const;

private:
    int _multiplier = 1;
    Engine::Handle<Engine::Text> _multiplierText;
};

/// A bar of multipliers with an arrow that sweeps to and fro, and the reward where it points.
class CoinsMultipliersView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Finds the zones under it.
    void Initialize();
    /// The coins that are multiplied.
    void UpdateReward(int reward);
    /// Starts the sweep from the left end.
    void Activate();
    void Pause() { _isMoving = false; }
    void Resume() { _isMoving = true; }
    /// 1 while the arrow is over no zone.
    int GetMultiplier() const;

    void Update() override;

private:
    void MeasureBounds();
    void FollowSweep();
    void PlaceArrow(float localX);
    void ReadDeveloperKeys();
    void InspectFirstZone();

    float _moveDuration = 1.0f;  ///< Seconds of game time from one end to the other.
    Engine::Curve _ease = Engine::Ease::Linear;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Transform> _arrow;
    Engine::Handle<Engine::RectTransform> _moveBounds;  ///< The arrow's parent.
    Engine::Handle<Engine::Transform> _canvas;          ///< Has the scale of the zones.

    std::vector<Engine::Handle<MultiplierZonePart>> _zones;
    FloatRange _range;  ///< Of the arrow's local x.
    int _reward = 1;
    float _sweep = 0.0f;  ///< From 0 to 1 on the way right, and on to 2 on the way back.
    bool _isMoving = false;
};

}  // namespace Game
