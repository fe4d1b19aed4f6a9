#pragma once

#include <string>

#include "engine/canvas/controls/pressable.h"

namespace Engine {

class Text;

/// One line that the player types, at its end. A click gives it the focus; Enter, Escape or a touch
/// elsewhere takes it away.
class TextInput final : public Pressable {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _value; }
    /// Raises `OnValueChanged` if that is a change.
    void SetText(std::string text);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

private:
    void Clicked() override;
    void EndEdit();
    void Type(const std::string& typed);
    void EraseLastCharacter();
    void Show();

    Handle<Text> _label;
    Handle<SceneObject> _placeholder;  ///< Optional; shown while the text is empty.
    Handle<RectTransform> _caret;      ///< Optional; a child of the label.
    std::string _value;
    int _characterLimit = 64;
    bool _digitsOnly = false;
    bool _hasFocus = false;
    CompositeDisposable _listening;
};

}  // namespace Engine
