/*
 * Keeps a list of enabled environments in the order of enabling and answers with the last one's
 * atmosphere.
 */
#include "engine/render/environment.h"

#include "engine/render/render_world.h"

namespace Engine {

void Atmosphere::Describe(Fields& fields) {
    fields("fogColor", fogColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields("ambientAbove", ambientAbove);
    fields("ambientBelow", ambientBelow);
    fields("fillLight", fillLight);
    fields("rimLight", rimLight);
    fields("skybox", skybox);
}

Atmosphere& Environment::Current() {
    const std::vector<Environment*>& enabled = RenderWorld::Get().environments;
    // When the last one is disabled, the one enabled before it counts again. With none, a shared
    // default atmosphere is handed out.
    return enabled.empty() ? Use<Atmosphere>() : enabled.back()->atmosphere;
}

void Environment::OnEnable() {
    RenderWorld::Get().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderWorld::Get().environments, this);
}

}  // namespace Engine
