#pragma once

#include "engine/render/cameras/spline.h"

namespace Engine {

/// Keeps its object at a fraction of a spline, facing along it. With a speed it travels by itself,
/// to the end. While disabled it remembers the fraction and moves nothing.
class SplineFollower final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSpline(Spline* spline) { _spline = spline; }
    /// Moves the object at once. Clamped to 0..1.
    void SetFraction(float fraction);

    void Update() override;

private:
    Handle<Spline> _spline;
    float _speed = 0.0f;  ///< Metres a second.
    float _fraction = 0.0f;
};

}  // namespace Engine
