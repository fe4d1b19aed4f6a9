#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct CharacterStyle {
    float size = 36.0f;          ///< The em, in the units of the text's rectangle.
    std::optional<Color> color;  ///< None takes the text's own.
    bool bold = false;
    bool strikethrough = false;

    bool operator==(const CharacterStyle&) const = default;
};

/// Characters with one style each.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Understands <size=54>, <size=80%>, <color=#rrggbb>, <b> and <s> (or <strikethrough>), each with
/// its closing tag, and <br>. Anything else in angle brackets is ordinary text.
StyledText ParseRichText(std::string_view text, const CharacterStyle& base);

/// Takes every character as it stands.
StyledText PlainText(std::string_view text, const CharacterStyle& style);

}  // namespace Engine
