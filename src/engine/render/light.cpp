/*
 * Lists a light in the render world by raw pointer from enable to disable, and converts its
 * settings to a lamp.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace Engine {

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("spotAngle", spotAngle);
    fields("isStatic", isStatic);
}

void Light::OnEnable() {
    RenderWorld::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderWorld::Get().lights, this);
}

Lamp Light::ToLamp() const {
    // The cone is stored as the cosine of its half angle: 90 degrees gives about 0.71, and -1
    // takes in every direction.
    return {GetTransform().Position(), ToEnergy(color) * std::max(intensity, 0.0f),
            std::max(range, 0.01f), GetTransform().Forward(),
            spotAngle > 0.0f ? std::cos(0.5f * spotAngle * DegreesToRadians) : -1.0f};
}

}  // namespace Engine
