/*
 * Sets a label to the text it is given, as it stands, and can add a pop.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/canvas/text/text.h"
#include "ui/counters/counter_pop.h"

namespace Game {

/// A number that shows what it is told.
class SimpleCounterView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("valueText", _valueText); }

    void UpdateValue(std::string value) { _valueText->SetText(std::move(value)); }
    void UpdateValueAnimated(std::string value) {
        // The text changes before the pop starts, so the pop plays on the new value.
        UpdateValue(std::move(value));
        _animation.Play(_valueText->GetTransform());
    }

private:
    Engine::Handle<Engine::Text> _valueText;
    CounterPop _animation;
};

}  // namespace Game
