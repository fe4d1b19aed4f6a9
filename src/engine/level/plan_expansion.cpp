#include "engine/level/plan_expansion.h"

#include <algorithm>

#include "engine/level/floor_plan.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

Json ExpandObject(const Json& object) {
    return Content::Get().Expand(object.IsString() ? Json::Object({{"template", object}}) : object);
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

/// Its long side is its front; it turns its back to a wall, and never its face.
Cell FacingOf(const FloorPlan& plan, const FloorPlan::Placement& placement, Vec3 ownSize) {
    if (placement.what->facing != Furnishing::Facing::AwayFromWall) {
        return Directions[int(placement.what->facing)];
    }
    const Vec3 room = placement.area.Size();
    const bool isDeep = ownSize.z > ownSize.x * 1.3f;
    const auto score = [&](Cell facing) {
        const bool isAcross = (facing.z != 0) == (room.x > room.z);
        const bool fits = room.x == room.z || isAcross != isDeep;
        return 4 * fits + HasWallBehind(plan, placement.area, facing) -
               HasWallBehind(plan, placement.area, -facing);
    };
    return *std::max_element(std::begin(Directions), std::end(Directions),
                             [&](Cell a, Cell b) { return score(a) < score(b); });
}

Json Place(const FloorPlan& plan, const FloorPlan::Placement& placement) {
    constexpr float GapToWall = 0.05f;  // Clears a skirting board.
    const Furnishing& what = *placement.what;
    Json node = ExpandObject(what.object);
    const Json* components = node.Find("components");
    const Json* box = components ? components->Find("BoxCollider") : nullptr;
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
    const Quat turn = Quat::LookRotation(forward) * Quat::Euler(0.0f, what.turn, 0.0f);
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

    for (const FloorPlan::Placement& placement : plan.Placements()) {
        Json node = Place(plan, placement);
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
