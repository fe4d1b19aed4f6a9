/*
 * Applies a location's look by replacing the current environment's skybox and colouring the tube
 * material.
 */
#include "flow/levels/location_environment_customizer.h"

#include "engine/render/environment.h"

namespace Game {

void LocationEnvironmentData::Describe(Engine::Fields& fields) {
    fields("skybox", skybox);
    fields.Required("tubeMaterial", tubeMaterial);
    fields("tubeColors", tubeColors);
}

void LocationEnvironmentCustomizer::Customize(const LocationEnvironmentData& data) {
    CustomizeSkyBox(data.skybox);
    // Touches only the properties named in the map, so one that is left out keeps the colour an
    // earlier location gave it.
    for (const auto& [property, color] : data.tubeColors) {
        data.tubeMaterial->SetColor(std::string_view(property), color);
    }
}

void LocationEnvironmentCustomizer::CustomizeSkyBox(Engine::Asset<Engine::Material> material) {
    Engine::Environment::Current().skybox = std::move(material);
}

}  // namespace Game
