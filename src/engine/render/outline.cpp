/*
 * Lets content set an outline's look, and keeps the outline in the render world's list from its
 * enabling to its disabling.
 */
#include "engine/render/outline.h"

#include "engine/render/render_world.h"

namespace Engine {

void Outline::Describe(Fields& fields) {
    fields("color", color);
    fields("width", width);
    fields("throughWalls", throughWalls);
    fields("fill", fill);
}

void Outline::OnEnable() {
    RenderWorld::Get().outlines.push_back(this);
}

void Outline::OnDisable() {
    std::erase(RenderWorld::Get().outlines, this);
}

}  // namespace Engine
