/*
 * Drives a carousel: it tracks which item is nearest to the middle, scales and fades the items by
 * their distance, and settles on one when the drag is over. Construct must run first, since it
 * finds the scroll area and the items that the rest uses. Each frame either follows the movement
 * and updates the selection, or pulls the selected item to the middle. An item's index is its
 * place in _items, and the selection stays among the unlocked ones, which come first.
 */
#include "ui/screens/lobby/items_scroll_view.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "flow/haptics/vibrations_service.h"

namespace Game {

Vec2 ScrollItem::AnchoredPosition() const {
    return Engine::RectTransform::Of(GetObject()).AnchoredPosition();
}

void ScrollItem::SetAnchoredPosition(Vec2 position) {
    Engine::RectTransform::Of(GetObject()).SetAnchoredPosition(position);
}

void ScrollItem::Fade(float alpha) {
    for (const auto& image : _imagesToFade) {
        image->SetAlpha(alpha);
    }
}

void ItemsScrollView::Describe(Engine::Fields& fields) {
    fields("snapSpeed", _snapSpeed);
    fields("startSpanVelocity", _startSpanVelocity);
    fields.Required("distanceBetweenItems", _distanceBetweenItems);
    fields.Required("itemWidth", _itemWidth);
    fields("scaleRange", _scaleRange);
    fields("colorValueRange", _colorValueRange);
    fields("distanceRange", _distanceRange);
    fields.Required("leftBorder", _leftBorder);
    fields.Required("rightBorder", _rightBorder);
    fields.Required("content", _content);
    fields.Required("viewport", _viewport);
}

void ItemsScrollView::Construct(IVibrationsService& vibrationsService) {
    _vibrationsService = &vibrationsService;
    _scroll = GetObject().RequireComponent<Engine::ScrollArea>();
    _items = GetComponentsInChildren<ScrollItem>(Engine::Search::IncludeInactive);
    if (_items.empty()) {
        throw std::runtime_error("The carousel has no items");
    }
    _scroll->OnValueChanged.Subscribe(this, [this] {
        if (Engine::Input::Get().IsPointerHeld()) {
            UpdateItemsOrder();
        }
    });
    // Comes last, because it needs the service and the items set above. All items count as
    // unlocked until a later call says otherwise.
    Refresh(int(_items.size()));
}

void ItemsScrollView::Update() {
    // In every frame, because the window may have been resized.
    const float reach = (_itemWidth - _distanceBetweenItems) * float(_unlockedItemsCount - 1);
    _content->SetSize({reach + _viewport->Size().x, _content->Size().y});

    if (!Engine::Input::Get().IsPointerHeld() && Velocity() < _startSpanVelocity) {
        // Arrange alone leaves the selection as it is, so items that pass the middle during the
        // snap neither vibrate nor become selected.
        SnapToCenter();
        Arrange();
    } else {
        UpdateItemsOrder();
    }
    ShowBorder(*_leftBorder, *_items.front(), -1.0f);
    ShowBorder(*_rightBorder, *_items.back(), 1.0f);
}

void ItemsScrollView::Refresh(int unlockedItemsCount) {
    _unlockedItemsCount = std::clamp(unlockedItemsCount, 1, int(_items.size()));
    _content->SetAnchoredPosition({});
    // Centres the unlocked items: with 3 of them the middle is 1, so they stand at -1, 0 and 1
    // distances, and a locked fourth at 2.
    const float middle = float(_unlockedItemsCount - 1) / 2.0f;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->SetAnchoredPosition({(float(i) - middle) * _distanceBetweenItems, 0.0f});
    }
    UpdateItemsOrder();
}

void ItemsScrollView::SelectItem(int itemIndex) {
    _selectedItemIndex = std::clamp(itemIndex, 0, _unlockedItemsCount - 1);
    _scroll->StopMovement();
    _content->SetAnchoredPosition(-_items[_selectedItemIndex]->AnchoredPosition());
    // The index is already set and its item centred, so this finds no change and stays silent. The
    // event is raised once, below, even for an unchanged index.
    UpdateItemsOrder();
    OnIndexChanged(_selectedItemIndex);
}

void ItemsScrollView::UpdateVisibleArea() {
    Engine::RectTransform& area = Engine::RectTransform::Of(GetObject());
    const Vec2 perPixel{1.0f / Engine::Screen::Get().CanvasScale(), 1.0f};
    const Vec2 position = area.AnchoredPosition();
    area.SetSizeDelta(area.SizeDelta() * perPixel);
    area.SetAnchoredPosition(position * perPixel);
}

float ItemsScrollView::OffsetOf(const ScrollItem& item) const {
    return item.AnchoredPosition().x + _content->AnchoredPosition().x;
}

int ItemsScrollView::Arrange() {
    const auto distance = [this](int index) { return std::abs(OffsetOf(*_items[index])); };
    std::vector<int> nearestFirst(_items.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::stable_sort(nearestFirst.begin(), nearestFirst.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    // Each item goes to index 0 and pushes the former ones up, so the farthest ends first and the
    // nearest last among the siblings.
    for (const int index : nearestFirst) {
        const float remoteness = Range::InverseLerp(_distanceRange, distance(index));
        const float scale = _scaleRange.Get(remoteness);
        _items[index]->GetTransform().SetSiblingIndex(0);
        _items[index]->SetScale({scale, scale, 1.0f});
        _items[index]->Fade(_colorValueRange.Get(remoteness));
    }
    return nearestFirst.front();
}

void ItemsScrollView::UpdateItemsOrder() {
    // A locked item can be pulled into the middle, but it cannot stay there.
    const int nearest = std::min(Arrange(), _unlockedItemsCount - 1);
    // exchange stores the new index and returns the old one. With 3 unlocked and the fourth item
    // nearest, the new index is 2.
    if (std::exchange(_selectedItemIndex, nearest) != nearest) {
        _vibrationsService->Vibrate(Engine::HapticPreset::MediumImpact);
        OnIndexChanged(nearest);
    }
}

void ItemsScrollView::SnapToCenter() {
    _scroll->StopMovement();
    // Covers a share of the remaining way: a speed of 10 and a frame of 0.02 seconds give a fifth,
    // so it slows as it nears.
    _content->SetAnchoredPosition(Engine::Lerp(_content->AnchoredPosition(),
                                               -_items[_selectedItemIndex]->AnchoredPosition(),
                                               _snapSpeed * Engine::Time::Delta()));
}

void ItemsScrollView::ShowBorder(Engine::Image& border, const ScrollItem& outermost,
                                 float side) const {
    constexpr float FadeInSpeed = 4.0f;
    // Multiplying by side turns both ends into the same outward measure. An item 300 wide, at full
    // scale and offset 400, ends at 550; in a viewport 1000 wide that is past 500, so the border
    // shows.
    const float edge = side * OffsetOf(outermost) + 0.5f * _itemWidth * outermost.Scale().x;
    const bool isCutOff = edge > _viewport->Size().x / 2.0f;
    border.GetObject().SetActive(isCutOff);
    border.SetAlpha(isCutOff ? Engine::Clamp01(border.Alpha() + FadeInSpeed * Engine::Time::Delta())
                             : 0.0f);
}

}  // namespace Game
