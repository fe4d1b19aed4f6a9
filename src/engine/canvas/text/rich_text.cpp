/*
 * Splits marked-up text into characters and a style for each. The parser walks the string from the
 * front: a tag it accepts changes a property's stack or breaks the line, and anything else is
 * appended with the values now on top of the stacks. Each property has its own stack, so different
 * tags may close in any order.
 */
#include "engine/canvas/text/rich_text.h"

#include <charconv>

#include "engine/canvas/text/utf8.h"
#include "engine/core/fields.h"

namespace Engine {

namespace {

constexpr float LargestSize = 2000.0f;

// None lets OpenColor refuse the tag, which is then shown as written.
std::optional<Color> ParseColor(std::string_view text) {
    try {
        Color color;
        FromJson(text, color);
        return color;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// One property under its nested tags. Closing more tags than were opened does no harm.
template <class T>
class Nested {
public:
    explicit Nested(T base) : _values{base} {}

    T Current() const { return _values.back(); }
    void Open(T value) { _values.push_back(value); }
    void Close() {
        // The base value stays at the bottom, so Current has a value to return.
        if (_values.size() > 1) {
            _values.pop_back();
        }
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(const CharacterStyle& base)
        : _baseSize(base.size),
          _size(base.size),
          _color(base.color),
          _bold(base.bold),
          _strikethrough(base.strikethrough) {}

    StyledText Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // The search starts after the first character, so a refused "<" is itself consumed
                // and the loop moves on. "1 < 2" is appended in two pieces, "1 " and "< 2".
                const std::string_view plain = text.substr(0, text.find('<', 1));
                Append(plain);
                text.remove_prefix(plain.size());
            }
        }
        return std::move(_result);
    }

private:
    void Append(std::string_view text) {
        _result.characters += DecodeUtf8(text);
        // Only the new characters take this style; earlier ones keep theirs.
        _result.styles.resize(
            _result.characters.size(),
            {_size.Current(), _color.Current(), _bold.Current(), _strikethrough.Current()});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("size=")) {
            return OpenSize(tag.substr(5));
        }
        if (tag.starts_with("color=")) {
            return OpenColor(tag.substr(6));
        }
        if (tag == "br") {
            Append("\n");
        } else if (tag == "b") {
            _bold.Open(true);
        } else if (tag == "s" || tag == "strikethrough") {
            _strikethrough.Open(true);
        } else if (tag == "/b") {
            _bold.Close();
        } else if (tag == "/s" || tag == "/strikethrough") {
            _strikethrough.Close();
        } else if (tag == "/size") {
            _size.Close();
        } else if (tag == "/color") {
            _color.Close();
        } else {
            return false;
        }
        return true;
    }

    bool OpenSize(std::string_view value) {
        float size = 0.0f;
        const char* end = value.data() + value.size();
        // If no number can be read, size stays 0 and is refused below. "80%" leaves "%" as the
        // unit, while "80px" leaves "px" and is refused.
        const std::string_view unit(std::from_chars(value.data(), end, size).ptr, end);
        // Written as a negation so that a NaN, which from_chars can read, is refused too.
        if (!(size > 0.0f && size <= LargestSize) || !(unit.empty() || unit == "%")) {
            return false;
        }
        // Percentages are of the base size, not the enclosing tag's: with a base of 36, 50% inside
        // 50% is still 18.
        _size.Open(unit.empty() ? size : _baseSize * size / 100.0f);
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) {
            _color.Open(color);
        }
        return color.has_value();
    }

    float _baseSize;
    Nested<float> _size;
    Nested<std::optional<Color>> _color;
    Nested<bool> _bold;
    Nested<bool> _strikethrough;
    StyledText _result;
};

}  // namespace

StyledText ParseRichText(std::string_view text, const CharacterStyle& base) {
    return Parser(base).Parse(text);
}

StyledText PlainText(std::string_view text, const CharacterStyle& style) {
    StyledText result{DecodeUtf8(text), {}};
    result.styles.resize(result.characters.size(), style);
    return result;
}

}  // namespace Engine
