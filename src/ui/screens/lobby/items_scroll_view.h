#pragma once

#include <vector>

#include "engine/canvas/controls/scroll_area.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/utilities/ranges.h"

namespace Game {

class IVibrationsService;

/// One item of a carousel.
class ScrollItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("imagesToFade", _imagesToFade); }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec3 Scale() const { return GetTransform().LocalScale(); }
    void SetScale(Vec3 scale) { GetTransform().SetLocalScale(scale); }
    void Fade(float alpha);

private:
    std::vector<Engine::Handle<Engine::Image>> _imagesToFade;
};

/// A carousel on a horizontal scroll area. The item nearest its middle is selected and drawn
/// largest and on top; once let go, it comes to rest on that item.
class ItemsScrollView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IVibrationsService& vibrationsService);
    void Update() override;

    /// In their authored order, whichever is drawn on top.
    const std::vector<ScrollItem*>& Items() const { return _items; }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    /// To either side.
    float Velocity() const { return std::abs(_scroll->Velocity().x); }

    /// Lays the items out so that only the first ones can be scrolled to.
    void Refresh(int unlockedItemsCount);
    /// Centres the item at once.
    void SelectItem(int itemIndex);
    /// Takes the scroll area's left and right margins for pixels, and turns them into canvas units.
    void UpdateVisibleArea();

    Engine::Signal<int> OnIndexChanged;

private:
    /// From the middle, to the right.
    float OffsetOf(const ScrollItem& item) const;
    /// Orders, scales and fades the items; returns the index of the nearest.
    int Arrange();
    void UpdateItemsOrder();
    void SnapToCenter();
    void ShowBorder(Engine::Image& border, const ScrollItem& outermost, float side) const;

    float _snapSpeed = 10.0f;
    float _startSpanVelocity = 200.0f;  ///< Slower than this, it snaps.
    float _distanceBetweenItems = 0.0f;
    float _itemWidth = 0.0f;  ///< At twice the distance, the scrolling ends on the outer items.
    FloatRange _scaleRange{2.1f, 1.95f};
    FloatRange _colorValueRange{1.0f, 0.5f};
    FloatRange _distanceRange{0.0f, 1070.0f};
    Engine::Handle<Engine::Image> _leftBorder;
    Engine::Handle<Engine::Image> _rightBorder;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::RectTransform> _viewport;

    Engine::Handle<Engine::ScrollArea> _scroll;
    IVibrationsService* _vibrationsService = nullptr;
    std::vector<ScrollItem*> _items;
    int _selectedItemIndex = 0;
    int _unlockedItemsCount = 0;
};

}  // namespace Game
