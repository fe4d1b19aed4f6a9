#pragma once

#include <string>
#include <vector>

#include "ui/texts/perfect_scale_animation.h"

namespace Engine {
class Text;
}

namespace Game {

/// A label that pops in and hides when its animation ends.
class AnimatedTweenText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animation", _animation); }

    virtual void Show() { Play(GetTransform()); }
    void Hide();

protected:
    void Play(Engine::Transform& scaled);

private:
    Engine::Asset<PerfectScaleAnimation> _animation;
    Engine::Tween _animationSequence;
};

/// A random word of praise in a random colour. It shows itself when it wakes.
class PerfectAnimatedText final : public AnimatedTweenText {
public:
    void Describe(Engine::Fields& fields) override;

    void Show() override;
    /// From 2 on, the multiplier follows the word.
    void Show(int multiplier);

    void Awake() override { Show(); }

private:
    Engine::Text& InnerText() const;

    std::vector<std::string> _words;
    std::vector<Color> _colors;
    Rgba32 _multiplierColor{};
    int _multiplierSize = 0;
};

}  // namespace Game
