#pragma once

#include "engine/render/lighting/light_cube.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A point or spot light. A `StaticGeometry` in its scene bakes it, with shadows, for good. Any
/// other light can move and be switched, but casts no shadows and leaves baked surfaces as they
/// are.
class Light final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Lamp ToLamp() const;
    bool IsBaked() const { return _isBaked; }

    Color color;
    float intensity = 1.0f;  ///< At 1, a ceiling lamp shows the floor under it in its own colour.
    float range = 7.0f;      ///< Metres at which it has faded out.
    float spotAngle = 0.0f;  ///< Width of a cone about the forward axis; 0 shines all round.
    bool isStatic = true;    ///< False keeps it out of the bake.

private:
    friend class StaticGeometry;

    bool _isBaked = false;
};

}  // namespace Engine
