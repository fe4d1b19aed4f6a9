#include "engine/canvas/layout/layout.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"

namespace Engine {
namespace {

Rect BoundsOf(std::span<const Rect> rects) {
    Rect bounds = rects.empty() ? Rect{} : rects.front();
    for (const Rect& rect : rects) {
        bounds = {{std::min(bounds.min.x, rect.min.x), std::min(bounds.min.y, rect.min.y)},
                  {std::max(bounds.max.x, rect.max.x), std::max(bounds.max.y, rect.max.y)}};
    }
    return bounds;
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("align", _align);
    fields("padding", _padding);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
}

void Layout::Arrange() {
    RectTransform& own = GetRectTransform();
    const auto& children = GetTransform().Children();
    std::vector<Slot> slots;
    std::vector<Vec2> sizes;
    slots.reserve(children.size());
    sizes.reserve(children.size());
    for (const Transform* child : children) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->GetObject().IsActiveSelf()) {
            continue;
        }
        if (Layout* inner = child->GetComponent<Layout>(); inner && inner->IsEnabled()) {
            inner->Arrange();  // It may fit itself to its own children.
        }
        slots.push_back({rect});
        sizes.push_back(rect->Size());
    }

    const std::vector<Rect> plan = Plan(sizes, own.Size() - _padding.Total());
    const Rect block = BoundsOf(plan);
    if (_fitWidth || _fitHeight) {
        const Vec2 needed = block.Size() + _padding.Total();
        own.SetSize({_fitWidth ? needed.x : own.Size().x, _fitHeight ? needed.y : own.Size().y});
    }
    const Rect room = _padding.Shrink({{}, own.Size()});
    const Vec2 shift = room.min + (room.Size() - block.Size()) * _align.fraction - block.min;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].place = {plan[i].min + shift, plan[i].max + shift};
    }
    if (slots == _slots) {
        return;
    }
    _slots = std::move(slots);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto& [child, place] = _slots[i];
        child->SetAnchors(Vec2::Zero, Vec2::Zero);
        child->SetSize(plan[i].Size());
        child->SetAnchoredPosition(place.min + place.Size() * child->Pivot());
    }
}

void Layout::OnEnable() {
    CanvasSystem::Get().OnLayout.Subscribe(this, &Layout::Arrange);
    _slots.clear();
    Arrange();
}

void Layout::OnDisable() {
    CanvasSystem::Get().OnLayout.Unsubscribe(this);
}

}  // namespace Engine
