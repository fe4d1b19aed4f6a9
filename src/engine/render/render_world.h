// Drawing only ever reads the scene, so a game runs the same with and without a picture:
//
//     components --CollectFrame--> Frame (plain data) --Gl::FrameDrawer--> window or screenshot
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader_warm_up.h"

namespace Engine {

class Camera;
class Environment;
class FlatRenderer;
class Light;
class MeshRenderer;
class Outline;
class StaticGeometry;
class Texture;
class Volume;

/// What takes part in the picture. Components list themselves while enabled, the latest last.
struct RenderWorld {
    static RenderWorld& Get() { return Use<RenderWorld>(); }

    /// Asks for what lies over the 3-D picture. Raised only for frames that are drawn.
    Signal<DrawList&> OnDrawOverlay;

    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<FlatRenderer*> flats;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<Outline*> outlines;
    std::vector<StaticGeometry*> staticGeometry;
    std::vector<Volume*> volumes;
    std::set<ShaderFamily> pendingWarmUp;
    /// See `PreparePictures`; handed to the next frame collected.
    std::vector<std::shared_ptr<const Texture>> picturesAhead;
    bool hasBeenDrawn = false;  ///< A frame that shows something has been collected.
};

}  // namespace Engine
