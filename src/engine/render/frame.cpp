/*
 * Empties a frame for reuse and counts the triangles its meshes draw.
 */
#include "engine/render/frame.h"

namespace Engine {

void Frame::Reset(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    view.reset();
    background = Vec3::Zero;
    fogRange = Vec2::Zero;
    sky.reset();
    joints.clear();
    chosenIndices.clear();
    opaque.clear();
    blended.clear();
    flats.Clear();
    outlines.clear();
    effects = {};
    overlay.Clear();
    warmUp.clear();
    picturesToPrepare.clear();
    picturesAhead.clear();
}

std::size_t Frame::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto* draws : {&opaque, &blended}) {
        for (const MeshDraw& draw : *draws) {
            // A count of chosen indices replaces that of the whole part, as it does in drawing: 30
            // chosen out of 300 add 10 triangles.
            indices += draw.chosenCount > 0 ? draw.chosenCount
                                            : draw.posed.mesh->Data().parts[draw.part].indexCount;
        }
    }
    return indices / 3;
}

}  // namespace Engine
