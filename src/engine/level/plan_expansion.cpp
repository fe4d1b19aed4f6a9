#include "engine/level/plan_expansion.h"

#include <algorithm>
#include <map>

#include "engine/level/floor_plan.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

Json ExpandObject(const Json& object) {
    Json node =
        Content::Get().Expand(object.IsString() ? Json::Object({{"template", object}}) : object);
    if (const Json* found = node.Find("plan")) {
        const Json plan = *found;
        node.Erase("plan");
        ExpandPlan(node, plan);
    }
    return node;
}

/// The root's child of that name, which is added if it is missing.
Json& Group(Json& root, const std::string& name) {
    if (root.Find("children")) {
        for (Json& child : root["children"].AsArray()) {
            if (const Json* own = child.Find("name"); own && *own == Json(name)) {
                return child;
            }
        }
    }
    root["children"].Append(Json::Object({{"name", name}}));
    return root["children"].AsArray().back();
}

template <class T>
T MemberOr(const Json* object, std::string_view name, T value) {
    if (const Json* member = object ? object->Find(name) : nullptr) {
        FromJson(*member, value);
    }
    return value;
}

bool HasWallBehind(const FloorPlan& plan, const CellArea& area, Cell facing) {
    const std::vector<Cell> behind = area.Beyond(-facing);
    return std::all_of(behind.begin(), behind.end(), [&](Cell cell) { return plan.IsSolid(cell); });
}

/// How many free cells lie in front of an area before the first thing or wall.
int ViewFrom(const FloorPlan& plan, const CellArea& area, Cell facing) {
    const auto isFree = [&](Cell cell) { return !plan.IsSolid(cell) && !plan.IsFurnished(cell); };
    int length = 0;
    for (std::vector<Cell> row = area.Beyond(facing); std::all_of(row.begin(), row.end(), isFree);
         ++length) {
        for (Cell& cell : row) {
            cell = cell + facing;
        }
    }
    return length;
}

/// How many furnished cells stand shoulder to shoulder with one that faces that way.
int NeighboursBeside(const FloorPlan& plan, Cell cell, Cell facing) {
    int count = 0;
    for (const Cell side : {Cell{facing.z, facing.x}, -Cell{facing.z, facing.x}}) {
        for (Cell next = cell + side; plan.IsFurnished(next); next = next + side) {
            ++count;
        }
    }
    return count;
}

/// The box that an object stands in: its own solid one, or that of a child.
const Json* SolidBoxOf(const Json& node) {
    const Json* components = node.Find("components");
    for (const char* name : {"BoxCollider", "BoxCollider#2"}) {
        const Json* box = components ? components->Find(name) : nullptr;
        if (box && !MemberOr(box, "isTrigger", false)) {
            return box;
        }
    }
    if (const Json* children = node.Find("children")) {
        for (const Json& child : children->AsArray()) {
            if (const Json* box = child.Find("position") ? nullptr : SolidBoxOf(child)) {
                return box;
            }
        }
    }
    return nullptr;
}

/// From -1 to 1; it looks random, but is the same at every load.
float Jitter(Cell cell) {
    return float((cell.x * 37 + cell.z * 59 + cell.x * cell.z * 11) % 21) / 10.0f - 1.0f;
}

/// In order of weight: its long side is its front, it turns its back to a wall, it keeps in line
/// with its neighbours, and it faces the most room.
Cell FacingOf(const FloorPlan& plan, const FloorPlan::Placement& placement, Vec3 ownSize) {
    const Furnishing::Facing wanted = placement.what->facing;
    if (wanted < Furnishing::Facing::AwayFromWall) {
        return Directions[int(wanted)];
    }
    const Vec3 room = placement.area.Size();
    const bool isDeep = ownSize.z > ownSize.x * 1.3f;
    const auto score = [&](Cell facing) {
        const int view = ViewFrom(plan, placement.area, facing);
        if (wanted == Furnishing::Facing::LongestView) {
            // A broad view counts for more than one through a doorway or along a wall.
            const Cell side{std::abs(facing.z), std::abs(facing.x)};
            const CellArea broad{placement.area.begin + -side, placement.area.end + side};
            return 5 * ViewFrom(plan, broad, facing) + view;
        }
        const bool isAcross = (facing.z != 0) == (room.x > room.z);
        const bool fits = room.x == room.z || isAcross != isDeep;
        return 4000 * fits + 1000 * HasWallBehind(plan, placement.area, facing) + 200 * (view > 0) +
               40 * std::min(NeighboursBeside(plan, placement.area.begin, facing), 4) + view;
    };
    return *std::max_element(std::begin(Directions), std::end(Directions),
                             [&](Cell a, Cell b) { return score(a) < score(b); });
}

Json Place(const FloorPlan& plan, const FloorPlan::Placement& placement) {
    constexpr float GapToWall = 0.05f;  // Clears a skirting board.
    const Furnishing& what = *placement.what;
    Json node = ExpandObject(what.object);
    const Json* box = SolidBoxOf(node);
    const Vec3 size = MemberOr(box, "size", Vec3::Zero);

    const Cell facing = FacingOf(plan, placement, size);
    const Vec3 forward = facing.ToVector();
    Vec3 position = placement.area.Center();
    if (!what.isCentred && HasWallBehind(plan, placement.area, facing)) {
        // Without a collider, its origin is its back: it hangs on the wall.
        const float back =
            box ? size.z / 2.0f - MemberOr(box, "center", Vec3::Zero).z + GapToWall : 0.0f;
        position += forward * (back - std::abs(Dot(placement.area.Size(), forward)) / 2.0f);
    }
    const float yaw = what.turn + what.scatter * Jitter(placement.area.begin);
    const Quat turn = Quat::LookRotation(forward) * Quat::Euler(0.0f, yaw, 0.0f);
    const Vec3 offset = turn * MemberOr(&node, "position", Vec3::Zero);
    const Quat rotation = turn * MemberOr(&node, "rotation", Quat::Identity);
    node["position"] = ToJson(position + offset);
    node["rotation"] = ToJson(rotation);
    return node;
}

Json Stretch(const Json& cover, const CellArea& area) {
    Json node = ExpandObject(cover);
    const Vec3 offset = MemberOr(&node, "position", Vec3::Zero);
    node["position"] = ToJson(area.Center() + offset);
    node["scale"] = ToJson(area.Size().WithY(1.0f));
    return node;
}

}  // namespace

void ExpandPlan(Json& root, const Json& description) {
    FloorPlan plan;
    Detail::ReadWithin("plan", description, plan, {});
    Group(root, "Structure")["components"]["PlanStructure"] = description;

    std::map<const Furnishing*, int> counts;
    for (const FloorPlan::Placement& placement : plan.Placements()) {
        Json node = Place(plan, placement);
        if (placement.what->isNumbered) {
            node["name"] =
                Format("{0}{1}", MemberOr(&node, "name", std::string()), ++counts[placement.what]);
        }
        Group(root, placement.what->into)["children"].Append(std::move(node));
    }
    for (const auto& [sign, room] : plan.Rooms()) {
        const auto isInRoom = [&](Cell cell) { return plan.RoomAt(cell) == &room; };
        if (!room.cover.IsNull()) {
            for (const CellArea& area : plan.Rectangles(isInRoom)) {
                Json node = Stretch(room.cover, area);
                Group(root, "Covers")["children"].Append(std::move(node));
            }
        }
    }
}

}  // namespace Engine
