#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace Engine {

/// The base of what is drawn as blended triangles in the world: sprites, decals, text, particles.
/// What it fills in is then tinted by `ColorOf(0)` and, if "lit" is set, by the light around it.
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls these too.
class FlatRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds its triangles, in world space. Called only when it is in view.
    virtual void Fill(DrawList& list, const View& view) const = 0;
    /// True for marks on solid surfaces, which are drawn before everything else that is blended.
    virtual bool LiesOnSurface() const { return false; }

    bool IsLit() const { return _lit; }

protected:
    /// `right` and `up` reach from the centre to the picture's right and top edge.
    static void AddPicture(DrawList& list, const DrawState& state, Vec3 centre, Vec3 right, Vec3 up,
                           Color color);

private:
    bool _lit = false;
};

}  // namespace Engine
