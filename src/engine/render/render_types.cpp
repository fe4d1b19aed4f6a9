/*
 * Enters the cameras, lights, renderers, effects and shared data of rendering in the type table,
 * and teaches the content store to load models. A further class has to be added to one of these
 * lists before content can name it.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_brain.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/spline_follower.h"
#include "engine/render/decals.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_geometry.h"
#include "engine/render/volume.h"
#include "engine/scene/content.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterRenderTypes(TypeTable& types) {
    types.Add<Camera, Environment, Light, Volume, VolumeProfile, Material,
              ShaderVariantCollection>();
    types.Add<CameraBrain, CameraRig, CameraNoise, Spline, SplineFollower>();
    types.Add<MeshRenderer, SkinnedMeshRenderer, Foreground, StaticGeometry, Movable, Outline>();
    types.Add<SpriteRenderer, Decal, BlobShadow, ParticleSystem>();
    // Goes to the global content store, not to the table passed in, so calling this changes more
    // than its argument.
    Content::Get().AddImporter(".glb", &Model::Import);
}

}  // namespace Engine
