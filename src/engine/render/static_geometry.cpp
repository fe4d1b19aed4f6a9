/*
 * Gathers the meshes under an object and the static lights of its scene, and bakes them into one
 * shared geometry on the first request. Enabling only registers the component in the render world;
 * the work waits for `Baked`, which keeps its result until the component is disabled. The
 * renderers and lights that went in are remembered by handle, so that their baked flags can be set
 * after the bake and taken back later.
 */
#include "engine/render/static_geometry.h"

#include "engine/core/parallel.h"
#include "engine/platform/memory.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/lighting/baked_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

struct PlacedPart {
    const Mesh& mesh;
    std::size_t part;
    Mat4 toWorld;
    Asset<Material> material;
};

// A renderer that is already baked belongs to another bake and is passed over, so that no mesh is
// merged twice. Skinned meshes, renderers with properties of their own and anything at or under a
// `Movable` stay out too.
bool CanBake(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && !renderer.IsBaked() && renderer.GetMesh() &&
           renderer.GetMesh()->Data().skin.empty() && renderer.Properties().IsEmpty() &&
           !renderer.GetComponentInParent<Movable>();
}

}  // namespace

void StaticGeometry::OnEnable() {
    RenderWorld::Get().staticGeometry.push_back(this);
}

void StaticGeometry::OnDisable() {
    std::erase(RenderWorld::Get().staticGeometry, this);
    // The flags must be taken back while the lists still name the renderers and lights.
    MarkBaked(false);
    _renderers.clear();
    _lights.clear();
    _baked.reset();
}

BakedGeometry& StaticGeometry::Baked() {
    if (_baked) {
        return *_baked;
    }
    // The bake takes much on all cores for a moment; what the level's load left free in the heap
    // goes back to the system first, so that it does not stand beside that.
    Memory::ReleaseFreedMemory();
    std::vector<PlacedPart> parts;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (CanBake(*renderer)) {
            const Mesh& mesh = *renderer->GetMesh();
            for (std::size_t part = 0; part < mesh.Data().parts.size(); ++part) {
                // Matrices and materials are fetched here, on the calling thread; the parallel
                // loop below then reads only this list.
                parts.push_back({mesh, part, renderer->GetTransform().LocalToWorld(),
                                 renderer->MaterialOf(part)});
            }
            _renderers.emplace_back(renderer);
        }
    }
    // Sized in advance, so that each index writes its own slot and the vector never grows while
    // threads use it.
    std::vector<StaticSurface> surfaces(parts.size());
    ParallelFor(parts.size(), [&](std::size_t index) {
        const PlacedPart& placed = parts[index];
        surfaces[index] = {placed.mesh, placed.part, placed.toWorld, placed.material};
    });

    std::vector<Lamp> lamps;
    for (Light* light : RenderWorld::Get().lights) {
        // The render world lists lights of other scenes as well; only those of this object's scene
        // go in.
        if (light->isStatic && !light->IsBaked() &&
            &light->GetObject().GetScene() == &GetObject().GetScene()) {
            lamps.push_back(light->ToLamp());
            _lights.emplace_back(light);
        }
    }
    const Atmosphere& atmosphere = Environment::Current();
    const AmbientLight ambient{ToEnergy(atmosphere.ambientAbove),
                               ToEnergy(atmosphere.ambientBelow)};
    _baked = std::make_shared<BakedGeometry>(surfaces, std::move(lamps), ambient, _wallHeight);
    MarkBaked(true);
    return *_baked;
}

void StaticGeometry::MarkBaked(bool isBaked) {
    for (const Handle<MeshRenderer>& renderer : _renderers) {
        // A handle tests false once its renderer is gone, which may happen between the bake and
        // the disabling.
        if (renderer) {
            renderer->_isBaked = isBaked;
        }
    }
    for (const Handle<Light>& light : _lights) {
        if (light) {
            light->_isBaked = isBaked;
        }
    }
}

}  // namespace Engine
