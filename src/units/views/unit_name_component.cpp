/*
 * Reads and writes the name through the world text that content supplies; both fields are
 * required, so the methods use them without a null check.
 */
#include "units/views/unit_name_component.h"

#include "engine/canvas/text/world_text.h"

namespace Game {

void UnitNameComponent::Describe(Engine::Fields& fields) {
    fields.Required("nameText", _nameText);
    fields.Required("keyIcon", _keyIcon);
}

const std::string& UnitNameComponent::NameValue() const {
    return _nameText->GetText();
}

void UnitNameComponent::SetNameValue(const std::string& name) {
    _nameText->SetText(name);
}

void UnitNameComponent::SetActive(bool isActive) {
    // Switches the text's object; the key icon has its own calls.
    _nameText->GetObject().SetActive(isActive);
}

}  // namespace Game
