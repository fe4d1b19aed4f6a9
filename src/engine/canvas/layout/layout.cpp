#include "engine/canvas/layout/layout.h"

#include <algorithm>
#include <utility>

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
    const bool hasChanged = SeeChildren();
    const Vec2 found = own.Size();
    if (!hasChanged && _isSettled && found == _seenSize) {
        return;  // Everything below would come out as it did the last time.
    }
    std::vector<Slot> slots;
    std::vector<Vec2> sizes;
    slots.reserve(_seen.size());
    sizes.reserve(_seen.size());
    for (const Seen& seen : _seen) {
        if (seen.isPlaced) {
            slots.push_back({seen.rect});
            sizes.push_back(seen.size);
        }
    }

    const std::vector<Rect> plan = Plan(sizes, found - _padding.Total());
    const Rect block = BoundsOf(plan);
    if (_fitWidth || _fitHeight) {
        const Vec2 needed = block.Size() + _padding.Total();
        own.SetSize({_fitWidth ? needed.x : own.Size().x, _fitHeight ? needed.y : own.Size().y});
    }
    _seenSize = found;
    _isSettled = own.Size() == found;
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

bool Layout::SeeChildren() {
    const auto& children = GetTransform().Children();
    bool hasChanged = children.size() != _seen.size();
    _seen.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        Transform* child = children[i];
        const SceneObject& object = child->GetObject();
        Seen& seen = _seen[i];
        // The components of a child are looked for again only once it is another or they change.
        if (seen.child.Get() != child || seen.componentsVersion != object.ComponentsVersion()) {
            seen = {child, object.ComponentsVersion(), object.GetComponent<RectTransform>(),
                    object.GetComponent<Layout>()};
            hasChanged = true;
        }
        const bool isPlaced = seen.rect && object.IsActiveSelf();
        hasChanged |= std::exchange(seen.isPlaced, isPlaced) != isPlaced;
        if (!isPlaced) {
            continue;
        }
        if (seen.inner && seen.inner->IsEnabled()) {
            seen.inner->Arrange();  // It may fit itself to its own children.
        }
        const Vec2 size = seen.rect->Size();
        hasChanged |= std::exchange(seen.size, size) != size;
    }
    return hasChanged;
}

void Layout::OnEnable() {
    CanvasSystem::Get().OnLayout.Subscribe(this, &Layout::Arrange);
    _slots.clear();
    _isSettled = false;
    Arrange();
}

void Layout::OnDisable() {
    CanvasSystem::Get().OnLayout.Unsubscribe(this);
}

}  // namespace Engine
