/*
 * Plays pop-in labels that hide themselves once their scale animation completes. The base class
 * owns the running tween and replaces it on each Play, while the derived label first picks a
 * random word and colour and then animates its inner text. Hide can also be called early, as it
 * kills the tween before it deactivates the object.
 */
#include "ui/texts/animated_tween_text.h"

#include <cstdio>

#include "engine/canvas/text/text.h"
#include "foundation/utilities/guards.h"
#include "foundation/utilities/ranges.h"

namespace Game {
namespace {

// The list must not be empty, as there would be no element to return.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
    return items[IntRange{0, int(items.size())}.Random()];
}

std::string ToHex(Rgba32 color) {
    // The sizeof counts the terminator too: eight digits and a null make 9 chars. Red 255, green
    // 128, blue 0 and alpha 255 give "FF8000FF".
    char digits[sizeof "RRGGBBAA"];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return digits;
}

}  // namespace

void AnimatedTweenText::Hide() {
    _animationSequence.Kill();
    GetObject().SetActive(false);
}

void AnimatedTweenText::Play(Engine::Transform& scaled) {
    // Two live sequences would both drive the scale, and the older one's completion would hide the
    // label during the newer one.
    _animationSequence.Kill();
    _animationSequence = _animation->Use(scaled).SetOwner(*this).OnComplete([this] { Hide(); });
}

void PerfectAnimatedText::Describe(Engine::Fields& fields) {
    AnimatedTweenText::Describe(fields);
    fields("words", _words);
    fields("colors", _colors);
    fields("multiplierColor", _multiplierColor);
    fields("multiplierSize", _multiplierSize);
    // AnyOf relies on this check, so bad content fails on loading and not at the first Show.
    if (fields.IsReading() && (_words.empty() || _colors.empty())) {
        throw Engine::DataError("needs at least one word and one colour");
    }
}

void PerfectAnimatedText::Show() {
    // Undoes the SetActive(false) of an earlier Hide.
    GetObject().SetActive(true);
    Engine::Text& text = InnerText();
    text.SetText(AnyOf(_words));
    text.SetColor(AnyOf(_colors));
    Play(text.GetTransform());
}

void PerfectAnimatedText::Show(int multiplier) {
    Show();
    if (multiplier >= 2) {
        Engine::Text& text = InnerText();
        // Show has just replaced the text, so suffixes do not pile up over repeated calls. With
        // the word "Great" and a multiplier of 3, the player reads "Great x3"; with 1, just
        // "Great".
        text.SetText(text.GetText() + Engine::Format("<size={0}><color=#{1}> x{2}</color></size>",
                                                     _multiplierSize, ToHex(_multiplierColor),
                                                     multiplier));
    }
}

Engine::Text& PerfectAnimatedText::InnerText() const {
    return ThrowIfNull(GetComponentInChildren<Engine::Text>());
}

}  // namespace Game
