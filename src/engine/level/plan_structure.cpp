/*
 * Turns the cells of a floor plan into drawn meshes and box colliders. Describe fills the plan;
 * Awake then lays the ground and goes through the rooms and walls, gathering the cells of each
 * into rectangles, whose quads go through a MeshBuilder to AddMesh. A cell's owner is found by
 * comparing the address of its style, so the build methods need references into `_plan`, not
 * copies. Walls and kerbs share one description of a straight face, whose mitred edges let
 * neighbouring stretches meet.
 */
#include "engine/level/plan_structure.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

void AddLevelQuad(MeshBuilder& builder, const CellArea& area, float height, Vec3 facing) {
    const Vec3 from = area.begin.ToVector().WithY(height);
    const Vec3 to = area.end.ToVector().WithY(height);
    builder.AddQuad({from, {to.x, height, from.z}, to, {from.x, height, to.z}}, facing);
}

// An empty builder leaves the object without a renderer and loads no material. BuildRoom relies on
// this for rooms without a ceiling, whose material name is empty.
void AddMesh(SceneObject& object, MeshBuilder& builder, const std::string& material) {
    if (builder.IsEmpty()) {
        return;
    }
    object.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.SetMesh(builder.Build());
        renderer.SetMaterial(LoadAsset<Material>(material));
    });
}

void AddBlock(SceneObject& object, const CellArea& area, float bottom, float top) {
    object.AddComponent<BoxCollider>([&](BoxCollider& collider) {
        // The ground's -1 to 0 gives a box 1 high, centred at -0.5.
        collider.SetCenter(area.Center().WithY((bottom + top) / 2.0f));
        collider.SetSize(area.Size().WithY(top - bottom));
    });
}

/// A straight stretch of wall as one room sees it.
struct WallFace {
    Vec3 from;
    Vec3 to;
    Vec3 facing;
    /// At each end: 1 where the wall turns away round a corner, -1 where it turns into the room.
    float cornerAtFrom = 0.0f;
    float cornerAtTo = 0.0f;

    /// The foot of the face, moved `depth` into the room and mitred to meet its neighbours.
    std::array<Vec3, 2> Edge(float depth, float height) const {
        // Two faces that meet at a right angle change length by the same `depth`, so their moved
        // ends coincide. At depth 0.1, a corner of 1 puts the end 0.1 further out, -1 pulls it 0.1
        // back and 0 leaves it square.
        const Vec3 along = (to - from).Normalized();
        const Vec3 lift = facing * depth + Vec3::Up * height;
        return {from + lift - along * (depth * cornerAtFrom),
                to + lift + along * (depth * cornerAtTo)};
    }
};

void Join(MeshBuilder& builder, std::array<Vec3, 2> first, std::array<Vec3, 2> second,
          Vec3 facing) {
    // The second edge is taken backwards, so that the corners go round the quad without crossing.
    builder.AddQuad({first[0], first[1], second[1], second[0]}, facing);
}

void AddBands(MeshBuilder& builder, const WallFace& face, const RoomStyle& room, float bottom,
              float top) {
    std::vector<WallBand> bands = room.bands;
    // Bands must come in rising order of `top`, since the last is taken for the highest. If it
    // falls short, one more in its colour fills the rest; without bands, a single one covers the
    // whole face.
    if (bands.empty() || bands.back().top < top) {
        bands.push_back({top, bands.empty() ? Rgba32{} : bands.back().color});
    }
    float low = bottom;
    for (const WallBand& band : bands) {
        const float high = std::min(band.top, top);
        // Drops bands that end below an opening or start above a parapet. From 2 to 3, with bands
        // ending at 1 and 2.5, the first is skipped, the second covers 2 to 2.5 and the filler
        // goes on to 3.
        if (high <= low) {
            continue;
        }
        builder.SetColor(band.color);
        // The flat face runs on behind the trim: only an unbroken one hides what lies beyond it.
        Join(builder, face.Edge(0.0f, low), face.Edge(0.0f, high), face.facing);
        if (band.depth > 0.0f) {
            // Bevelled, because a level ledge seen edge-on would flicker.
            const float bevel = std::min(band.depth, (high - low) / 3.0f);
            // A bevel takes a third of the band at most, so a flat part remains between two of
            // them: a band 0.09 high and 0.05 deep gets bevels of 0.03. The face's own bottom and
            // top have none.
            const auto foot = face.Edge(band.depth, low > bottom ? low + bevel : low);
            const auto head = face.Edge(band.depth, high < top ? high - bevel : high);
            Join(builder, foot, head, face.facing);
            if (high < top) {
                Join(builder, head, face.Edge(0.0f, high), (face.facing + Vec3::Up).Normalized());
            }
            if (low > bottom) {
                Join(builder, face.Edge(0.0f, low), foot, (face.facing - Vec3::Up).Normalized());
            }
        }
        low = high;
    }
}

/// `area` is one cell deep, and its side toward `direction` shows.
WallFace FaceOf(const FloorPlan& plan, const CellArea& area, Cell direction) {
    const Cell along = direction.x == 0 ? Cell{1, 0} : Cell{0, 1};
    // `next` is the cell just past an end of the stretch. If the cell in front of it is solid, the
    // wall turns into the room; if `next` itself is solid wall, it runs straight on.
    const auto corner = [&](Cell next) {
        return plan.IsSolid(next + direction)
                   ? -1.0f
                   : (plan.WallAt(next) && plan.IsSolid(next) ? 0.0f : 1.0f);
    };
    // Half a cell from the centre reaches the shown side only because the area is one cell deep.
    // `along` points up its axis, so `from` lies at the `begin` end.
    const Vec3 middle = area.Center() + direction.ToVector() * 0.5f;
    const Vec3 half = along.ToVector() * area.Size() * 0.5f;
    return {middle - half, middle + half, direction.ToVector(), corner(area.begin + -along),
            corner(area.end + Cell{-1, -1} + along)};
}

/// Lines a doorway with two posts and a beam that stand out from the wall on either side.
void AddFrame(MeshBuilder& builder, const FloorPlan& plan, const CellArea& area, float height) {
    constexpr float Inset = 0.08f;
    constexpr float Overlap = 0.13f;
    constexpr float Relief = 0.08f;
    // A solid cell just before the area in x means that the doorway spans x; otherwise it is taken
    // to span z.
    const bool isAlongX = plan.IsSolid(area.begin + Cell{-1, 0});
    const Vec3 along = isAlongX ? Vec3::Right : Vec3::Forward;
    const Vec3 across = isAlongX ? Vec3::Forward : Vec3::Right;
    const float width = Dot(area.Size(), along);
    const float depth = Dot(area.Size(), across);
    // `inset` narrows the passage and `overlap` covers the wall round it. In an opening 1 wide and
    // 2 high, the outer arches have posts from -0.13 to 0.08 and from 0.92 to 1.13, under a beam
    // from 1.92 to 2.13.
    const auto addArch = [&](float front, float back, float inset, float overlap) {
        const auto add = [&](float from, float to, float bottom, float top) {
            const Vec3 corner = area.begin.ToVector();
            builder.AddBox((corner + along * from + across * front).WithY(bottom),
                           (corner + along * to + across * back).WithY(top));
        };
        add(-overlap, inset, 0.0f, height - inset);
        add(width - inset, width + overlap, 0.0f, height - inset);
        add(-overlap, width + overlap, height - inset, height + overlap);
    };
    addArch(-Relief, 0.0f, Inset, Overlap);
    // The lining narrows the passage by 0.056 against the outer arches' 0.08, which keeps their
    // inner faces out of one plane.
    addArch(0.0f, depth, Inset * 0.7f, 0.0f);
    addArch(depth, depth + Relief, Inset, Overlap);
}

}  // namespace

void PlanStructure::Describe(Fields& fields) {
    _plan.Describe(fields);
    if (!fields.IsReading()) {
        return;
    }
    // Loaded now, so that a wrong material fails the level's load.
    for (const auto& [sign, wall] : _plan.Walls()) {
        LoadAsset<Material>(wall.material);
    }
    for (const auto& [sign, room] : _plan.Rooms()) {
        LoadAsset<Material>(room.floor);
        for (const std::string& material : {room.ceiling, room.kerb.material, room.liquid}) {
            if (!material.empty()) {
                LoadAsset<Material>(material);
            }
        }
    }
}

void PlanStructure::Awake() {
    SceneObject& ground = SceneObject::Create("Ground", &GetTransform());
    ground.SetLayer(_plan.GroundLayer());
    // Wall cells count too, so that there is ground to stand on in a doorway.
    for (const CellArea& area :
         _plan.Rectangles([this](Cell cell) { return _plan.RoomAt(cell) || _plan.WallAt(cell); })) {
        AddBlock(ground, area, -1.0f, 0.0f);
    }
    for (const auto& [sign, room] : _plan.Rooms()) {
        BuildRoom(room);
        if (room.IsPatch()) {
            BuildPatch(room);
        }
    }
    for (const auto& [sign, wall] : _plan.Walls()) {
        BuildWall(wall);
    }
}

void PlanStructure::BuildRoom(const RoomStyle& room) {
    // Floor and ceiling run on through the walls beside it, for those who can see and walk there.
    const auto belongs = [&](Cell cell) {
        const RoomStyle* nearest = _plan.RoomAt(cell);
        // A wall cell searches the 3 by 3 cells round it, then 5 by 5. The first room found wins,
        // so no cell has two owners and floors don't overlap. Wall cells further than two from a
        // room get no floor.
        for (int reach = 1; !nearest && reach <= 2 && _plan.WallAt(cell); ++reach) {
            for (const Cell near :
                 CellArea{cell + Cell{-reach, -reach}, cell + Cell{reach + 1, reach + 1}}.Cells()) {
                nearest = nearest ? nearest : _plan.RoomAt(near);
            }
        }
        return nearest == &room;
    };
    MeshBuilder floor;
    MeshBuilder ceiling;
    floor.SetColor(room.floorColor);
    ceiling.SetColor(room.ceilingColor);
    for (const CellArea& area : _plan.Rectangles(belongs)) {
        AddLevelQuad(floor, area, 0.0f, Vec3::Up);
        if (!room.ceiling.empty()) {
            AddLevelQuad(ceiling, area, _plan.Height(), -Vec3::Up);
        }
    }
    AddMesh(SceneObject::Create("Floor", &GetTransform()), floor, room.floor);
    AddMesh(SceneObject::Create("Ceiling", &GetTransform()), ceiling, room.ceiling);
}

void PlanStructure::BuildPatch(const RoomStyle& room) {
    const auto isInside = [&](Cell cell) { return _plan.RoomAt(cell) == &room; };
    const float width = room.kerb.width;
    MeshBuilder kerb;
    kerb.SetColor(room.kerb.color);
    for (const Cell direction : Directions) {
        const auto isBorder = [&](Cell cell) {
            return isInside(cell) && !isInside(cell + direction) &&
                   !_plan.IsSolid(cell + direction);
        };
        // The kerb lies outside the patch, mitred like the trim of a wall that stood in its place.
        const Cell along = direction.x == 0 ? Cell{1, 0} : Cell{0, 1};
        // Replaces the corners from FaceOf, which go by walls and not by the patch. The kerb ends
        // square at a solid cell, is shortened where the patch turns outward, and otherwise runs
        // on by its width to close the corner.
        const auto corner = [&](Cell next) {
            return _plan.IsSolid(next) ? 0.0f : (isInside(next + direction) ? -1.0f : 1.0f);
        };
        for (const CellArea& area : _plan.Rectangles(isBorder)) {
            WallFace face = FaceOf(_plan, area, direction);
            face.cornerAtFrom = corner(area.begin + -along);
            face.cornerAtTo = corner(area.end + Cell{-1, -1} + along);
            const float top = room.kerb.height;
            Join(kerb, face.Edge(0.0f, 0.0f), face.Edge(0.0f, top), -face.facing);
            Join(kerb, face.Edge(0.0f, top), face.Edge(width, top), Vec3::Up);
            Join(kerb, face.Edge(width, 0.0f), face.Edge(width, top), face.facing);
        }
    }
    AddMesh(SceneObject::Create("Kerb", &GetTransform()), kerb, room.kerb.material);

    if (!room.liquid.empty()) {
        MeshBuilder liquid;
        for (const CellArea& area : _plan.Rectangles(isInside)) {
            // Stays below the rim: a kerb 0.2 high holds the liquid at 0.14.
            AddLevelQuad(liquid, area, room.kerb.height * 0.7f, Vec3::Up);
        }
        AddMesh(SceneObject::Create("Liquid", &GetTransform()), liquid, room.liquid);
    }
}

void PlanStructure::BuildWall(const WallStyle& wall) {
    SceneObject& object = SceneObject::Create("Walls", &GetTransform());
    object.SetLayer(wall.layer);
    const auto isWall = [&](Cell cell) { return _plan.WallAt(cell) == &wall; };
    for (const CellArea& area : _plan.Rectangles(isWall)) {
        // Starts above the opening, which leaves a doorway free to walk through, and reaches the
        // plan's full height even where a parapet is drawn lower.
        AddBlock(object, area, wall.opening, _plan.Height());
    }

    const float top = wall.parapet > 0.0f ? wall.parapet : _plan.Height();
    MeshBuilder builder;
    for (const Cell direction : Directions) {
        for (const auto& [sign, room] : _plan.Rooms()) {
            // The next cell in `direction` must not be this wall, so no two cells in that line
            // both pass. This keeps each area one cell deep, as FaceOf requires.
            const auto facesRoom = [&](Cell cell) {
                return isWall(cell) && !isWall(cell + direction) &&
                       _plan.RoomAt(cell + direction) == &room;
            };
            for (const CellArea& area : _plan.Rectangles(facesRoom)) {
                AddBands(builder, FaceOf(_plan, area, direction), room, wall.opening, top);
            }
        }
        // Where a wall joins on that is lower, or that may fade, this one must be whole.
        const auto meetsOther = [&](Cell cell) {
            const WallStyle* other = _plan.WallAt(cell + direction);
            return isWall(cell) && other && other != &wall && _plan.IsSolid(cell + direction) &&
                   (other->parapet > 0.0f ||
                    (other->layer != wall.layer && wall.layer == LayerId{}));
        };
        for (const CellArea& area : _plan.Rectangles(meetsOther)) {
            AddBands(builder, FaceOf(_plan, area, direction), {}, wall.opening, top);
        }
    }
    for (const CellArea& area : _plan.Rectangles(isWall)) {
        // AddBands leaves its last band's colour in the builder, so the frame's must be set after
        // all the faces.
        builder.SetColor(wall.frameColor);
        if (wall.opening > 0.0f) {
            AddFrame(builder, _plan, area, wall.opening);
        } else if (wall.parapet > 0.0f) {
            AddLevelQuad(builder, area, top, Vec3::Up);
        }
    }
    AddMesh(object, builder, wall.material);
}

}  // namespace Engine
