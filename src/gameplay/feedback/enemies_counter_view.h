/*
 * Writes the number of living enemies and their total into a text, so that 3 alive of 10 reads
 * "3/10".
 */
#pragma once

#include "engine/canvas/text/text.h"

namespace Game {

class EnemiesCounterView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("valueText", _valueText); }

    void UpdateCount(int aliveCount, int totalCount) {
        _valueText->SetText(Engine::Format("{0}/{1}", aliveCount, totalCount));
    }

private:
    Engine::Handle<Engine::Text> _valueText;
};

}  // namespace Game
