/*
 * Edits a line of UTF-8 text from the input signals while it has the focus. `Clicked` takes the
 * focus and subscribes; `EndEdit` gives up both, and is reached by key, by touch or when the
 * component is disabled. Typing and erasing decode the value to code points, change its end and
 * hand it to `SetText`, which updates the label before it tells subscribers.
 */
#include "engine/canvas/controls/text_input.h"

#include <utility>

#include "engine/canvas/text/text.h"
#include "engine/canvas/text/utf8.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Engine {

void TextInput::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields.Required("label", _label);
    fields("placeholder", _placeholder);
    fields("caret", _caret);
    fields("text", _value);
    fields("characterLimit", _characterLimit);
    fields("digitsOnly", _digitsOnly);
}

void TextInput::SetText(std::string text) {
    if (text != _value) {
        _value = std::move(text);
        Show();
        OnValueChanged(_value);
    }
}

void TextInput::Awake() {
    // Typed markup is shown as it stands instead of being applied.
    _label->Block().source.richText = false;
    Show();
}

void TextInput::Update() {
    Pressable::Update();
    if (!_caret) {
        return;
    }
    _caret->GetObject().SetActive(_hasFocus && Repeat(Time::Unscaled(), 1.0f) < 0.6f);
    if (_hasFocus) {
        const float width = _label->GetRectTransform().Size().x;
        const float textWidth = _label->GetLayout().size.x;
        // The text's right edge, counted from the label's left: a text 50 wide, centred in a label
        // of 200, ends at 75 + 50 = 125.
        const float end = (width - textWidth) * _label->Block().align.fraction.x + textWidth;
        // The position counts from the caret's anchor, so with an anchor at 0.5 that 125 becomes
        // 25.
        _caret->SetAnchoredPosition({end - width * _caret->AnchorMin().x, 0.0f});
    }
}

void TextInput::OnDisable() {
    Pressable::OnDisable();
    EndEdit();
}

void TextInput::Clicked() {
    // A click while it has the focus must not subscribe again, or each key would be handled twice.
    if (std::exchange(_hasFocus, true)) {
        return;
    }
    Input& input = Input::Get();
    _listening.Add(input.OnText.Subscribe(this, &TextInput::Type));
    _listening.Add(input.OnKeyDown.Subscribe(this, [this](Key key) {
        if (key == Key::Backspace) {
            EraseLastCharacter();
        } else if (key == Key::Enter || key == Key::Escape) {
            EndEdit();
        }
    }));
    _listening.Add(input.OnTouch.Subscribe(this, [this](const Touch& touch) {
        if (touch.action == Touch::Action::Down &&
            !GetRectTransform().ScreenRect().Contains(touch.position)) {
            EndEdit();
        }
    }));
}

void TextInput::EndEdit() {
    if (std::exchange(_hasFocus, false)) {
        _listening.Clear();
        OnEndEdit(_value);
    }
}

void TextInput::Type(const std::string& typed) {
    std::u32string characters = DecodeUtf8(_value);
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool isAllowed =
            _digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
        // The limit counts code points, not bytes, and drops what goes beyond it: with a limit of
        // 3, typing "cde" after "ab" leaves "abc".
        if (isAllowed && std::ssize(characters) < _characterLimit) {
            characters += character;
        }
    }
    SetText(EncodeUtf8(characters));
}

void TextInput::EraseLastCharacter() {
    std::u32string characters = DecodeUtf8(_value);
    if (!characters.empty()) {
        characters.pop_back();
        SetText(EncodeUtf8(characters));
    }
}

void TextInput::Show() {
    _label->SetText(_value);
    if (_placeholder) {
        _placeholder->SetActive(_value.empty());
    }
}

}  // namespace Engine
