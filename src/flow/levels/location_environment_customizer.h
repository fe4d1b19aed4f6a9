#pragma once

#include <map>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// The sky of a location, and the colours of its tubes.
class LocationEnvironmentData final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Asset<Engine::Material> skybox;
    Engine::Asset<Engine::Material> tubeMaterial;
    std::map<std::string, Engine::Color> tubeColors;  ///< By material property.
};

class LocationEnvironmentCustomizer final : public Engine::Component {
public:
    void Customize(const LocationEnvironmentData& data);
    void CustomizeSkyBox(Engine::Asset<Engine::Material> material);
};

}  // namespace Game
