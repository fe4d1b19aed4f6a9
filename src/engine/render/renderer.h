#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Something that is drawn in the world while it is enabled.
class Renderer : public Component {
public:
    /// "materials" replaces slot after slot, where a null keeps one; "material" is the first slot.
    void Describe(Fields& fields) override;

    /// The shared materials, one for each part. The last also serves any further parts.
    const std::vector<Asset<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Asset<Material>> materials) { _materials = std::move(materials); }
    void SetMaterial(Asset<Material> material, std::size_t slot = 0);
    /// The slot's material, replaced on first use by a copy that only this renderer shows.
    const Asset<Material>& OwnMaterial(std::size_t slot = 0);
    /// What a part is drawn with: plain white where no material is set.
    const Asset<Material>& MaterialOf(std::size_t part) const;

    /// Overrides for all its materials, which stay shared.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }
    /// "_BaseColor" times "_Alpha", from the overrides or else the part's material.
    Color ColorOf(std::size_t part) const;

    virtual Bounds WorldBounds() const = 0;
    /// It is enabled and within the drawing camera's field of view, walls or no walls. The answer
    /// does not depend on whether frames are drawn.
    bool IsInView() const;

private:
    std::vector<Asset<Material>> _materials;
    std::vector<Asset<Material>> _ownCopies;
    PropertyBlock _properties;
};

}  // namespace Engine
