#include "engine/canvas/rect_transform.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/canvas/alignment.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Rect> StretchedAnchors[] = {
    {"stretch", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    {"stretch-top", {{0.0f, 1.0f}, {1.0f, 1.0f}}},
    {"stretch-bottom", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
    {"stretch-left", {{0.0f, 0.0f}, {0.0f, 1.0f}}},
    {"stretch-right", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
    {"stretch-across", {{0.0f, 0.5f}, {1.0f, 0.5f}}},
    {"stretch-down", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
};

/// In content: an `Alignment`, one of the names above, or [minX, minY, maxX, maxY].
struct Anchors {
    Rect span{{0.5f, 0.5f}, {0.5f, 0.5f}};

    void ReadJson(const Json& json, const ReadContext& context) {
        for (const auto& [name, named] : StretchedAnchors) {
            if (json == Json(name)) {
                span = named;
                return;
            }
        }
        if (json.IsArray() && json.AsArray().size() == 4) {
            std::array<float, 4> numbers{};
            FromJson(json, numbers);
            span = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        } else {
            Alignment point;
            point.ReadJson(json, context);
            span = {point.fraction, point.fraction};
        }
    }
};

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>([](RectTransform& added) {
        added._anchorMin = added._sizeDelta = Vec2::Zero;
        added._anchorMax = Vec2::One;
        added.Refit();
    });
}

void RectTransform::Describe(Fields& fields) {
    Anchors anchors;
    std::optional<Alignment> pivot;
    std::optional<Margins> margins;
    Vec2 position = AnchoredPosition();
    Vec2 size = _sizeDelta;
    fields("anchor", anchors);
    fields("pivot", pivot);
    fields("position", position);
    fields("size", size);
    fields("margins", margins);
    if (!fields.IsReading()) {
        return;
    }

    _anchorMin = anchors.span.min;
    _anchorMax = anchors.span.max;
    _pivot = pivot ? pivot->fraction : anchors.span.Center();
    const Margins sides = margins.value_or(Margins{});
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float low = Vec2{sides.left, sides.bottom}.*axis;
        const float high = Vec2{sides.right, sides.top}.*axis;
        const float anchor = _anchorMin.*axis;
        if (anchor != _anchorMax.*axis) {
            size.*axis = -(low + high);
            position.*axis += LerpUnclamped(low, -high, _pivot.*axis);
        } else if (margins) {
            // The margin is measured to the element's edge, wherever its pivot lies.
            position.*axis +=
                LerpUnclamped(low, -high, anchor) + (_pivot.*axis - anchor) * size.*axis;
        }
    }
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    return GetTransform().LocalPosition().XY() - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& transform = GetTransform();
    const Vec2 local = _anchorPoint + position;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refit();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refit();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refit();
}

void RectTransform::Stretch() {
    _sizeDelta = Vec2::Zero;
    SetAnchors(Vec2::Zero, Vec2::One);
    SetAnchoredPosition(Vec2::Zero);
}

Rect RectTransform::ScreenRect() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const auto toScreen = [&toWorld](float x, float y) {
        return toWorld.TransformPoint({x, y, 0.0f});
    };
    const Vec3 a = toScreen(_rect.min.x, _rect.min.y);
    const Vec3 b = toScreen(_rect.max.x, _rect.min.y);
    const Vec3 c = toScreen(_rect.max.x, _rect.max.y);
    const Vec3 d = toScreen(_rect.min.x, _rect.max.y);
    return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
            {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    // Solved in the plane, since an element may well have no depth at all.
    const Mat4& toScreen = GetTransform().LocalToWorld();
    const Vec2 right = toScreen.TransformVector(Vec3::Right).XY();
    const Vec2 up = toScreen.TransformVector(Vec3::Up).XY();
    const Vec2 offset = pixel - toScreen.Translation().XY();
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-12f) {
        return Vec2::One * std::numeric_limits<float>::infinity();
    }
    return Vec2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / area;
}

void RectTransform::OnReparented(bool keptWorldPose) {
    if (keptWorldPose) {
        _anchorPoint = AnchorPointIn(ParentRect());
    }
    Refit();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const RectTransform* above =
        parent ? parent->GetComponentInParent<RectTransform>(Search::IncludeInactive) : nullptr;
    return above ? above->_rect : Rect{};
}

Vec2 RectTransform::AnchorPointIn(Rect parent) const {
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Refit() {
    const Rect parent = ParentRect();
    if (const Vec2 anchorPoint = AnchorPointIn(parent); anchorPoint != _anchorPoint) {
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-(size * _pivot), size * (Vec2::One - _pivot)};
    if (std::exchange(_rect, rect) != rect) {
        RefitChildren(GetTransform());
    }
}

void RectTransform::RefitChildren(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            rect->Refit();
        } else {
            RefitChildren(*child);
        }
    }
}

}  // namespace Engine
