#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

enum class ImageFit {
    Stretch,  ///< In nine slices, if the sprite has a border.
    Contain,  ///< Keeps its shape and shows all of the picture.
    Cover,    ///< Keeps its shape and fills all of the rectangle.
};

/// Which way an image grows with its fill amount. The turning ones start at the top.
enum class ImageFill { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite multiplied by a colour; without a sprite, a plain rectangle.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// The share of it that is shown, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetGrey(bool grey) { _grey = grey; }

    void Paint(Painter& painter) const override;

private:
    Asset<Sprite> _sprite;
    ImageFit _fit = ImageFit::Stretch;
    ImageFill _fill = ImageFill::Right;
    float _fillAmount = 1.0f;
    float _borderScale = 1.0f;
    bool _grey = false;
    bool _additive = false;
};

}  // namespace Engine
