/*
 * Gives other code the consumable's type, its text and the text's transform, and passes new text
 * straight on to the text element. It keeps no amount of its own, so the string on show is the
 * value.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/canvas/text/text.h"
#include "gameplay/consumables/consumable_update_data.h"
#include "ui/framework/widget_view.h"

namespace Game {

/// Shows the player's coins or keys.
class ConsumableCounterView final : public WidgetView {
public:
    void Describe(Engine::Fields& fields) override {
        fields("consumableType", _consumableType);
        // Required because the accessors below dereference it without a check.
        fields.Required("valueText", _valueText);
    }

    ConsumableType GetConsumableType() const { return _consumableType; }
    const std::string& Value() const { return _valueText->GetText(); }
    void SetValue(std::string value) { _valueText->SetText(std::move(value)); }
    Engine::Transform& ValueTextTransform() const { return _valueText->GetTransform(); }

private:
    ConsumableType _consumableType = ConsumableType::Coins;
    Engine::Handle<Engine::Text> _valueText;
};

}  // namespace Game
