/*
 * Settles which material and colour each part of a renderer is drawn with. Lookups go through
 * `MaterialOf`, which always finds one, so the other methods need no check for null.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace Engine {
namespace {

struct DefaultMaterial {
    Asset<Material> white = std::make_shared<Material>();
};

}  // namespace

void Renderer::Describe(Fields& fields) {
    // Starts with one empty slot so that "material" has a place to go. Slots still empty after
    // both fields are skipped and keep what they had.
    std::vector<Asset<Material>> given(1);
    fields("material", given.front());
    fields("materials", given);
    for (std::size_t slot = 0; slot < given.size(); ++slot) {
        if (given[slot]) {
            SetMaterial(given[slot], slot);
        }
    }
    fields("properties", _properties);
}

void Renderer::SetMaterial(Asset<Material> material, std::size_t slot) {
    // Fills a gap with what those slots already showed: setting slot 2 on a renderer with only A
    // gives A, A and the new one. The explicit copy matters, as `MaterialOf` may refer into the
    // vector that is about to grow.
    while (_materials.size() <= slot) {
        _materials.push_back(Asset<Material>(MaterialOf(slot)));
    }
    _materials[slot] = std::move(material);
}

const Asset<Material>& Renderer::OwnMaterial(std::size_t slot) {
    _ownCopies.resize(std::max(_ownCopies.size(), slot + 1));
    // Also true when the slot was given another material since the last copy, which is then copied
    // afresh.
    if (_ownCopies[slot] != MaterialOf(slot)) {
        _ownCopies[slot] = std::make_shared<Material>(*MaterialOf(slot));
        SetMaterial(_ownCopies[slot], slot);
    }
    return _ownCopies[slot];
}

const Asset<Material>& Renderer::MaterialOf(std::size_t part) const {
    if (!_materials.empty()) {
        if (const auto& material = _materials[std::min(part, _materials.size() - 1)]) {
            return material;
        }
    }
    return Use<DefaultMaterial>().white;
}

Color Renderer::ColorOf(std::size_t part) const {
    const Material& material = *MaterialOf(part);
    Color color = _properties.GetColor(MaterialProperty::BaseColor, material.MainColor());
    color.a *= _properties.GetFloat(MaterialProperty::Alpha,
                                    material.GetFloat(MaterialProperty::Alpha, 1.0f));
    return color;
}

bool Renderer::IsInView() const {
    const Camera* camera = Camera::Drawing();
    return IsActiveAndEnabled() && camera && camera->CullingMask().Contains(GetObject().Layer()) &&
           camera->GetView().Sees(WorldBounds());
}

}  // namespace Engine
