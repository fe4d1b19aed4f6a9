#pragma once

#include <string>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/controls/text_input.h"
#include "engine/canvas/text/text.h"
#include "ui/developer/level_panel.h"

namespace Game {

/// Steps through the levels, locked or not, or takes a typed number.
class LevelSelect final : public LevelPanel {
public:
    void Describe(Engine::Fields& fields) override;

    // Both wrap round.
    void Next() { Show(_level < Total() ? _level + 1 : 1); }
    void Previous() { Show(_level > 1 ? _level - 1 : Total()); }
    /// What is no number counts as 0.
    void LevelNumberChanged(const std::string& value);
    void Load() { JumpToLevel(_level); }

    void Awake() override;
    void OnEnable() override;

private:
    int Total() const;
    /// Clamps it to the levels that there are.
    void Show(int level);

    Engine::Handle<Engine::Text> _levelNumber;
    Engine::Handle<Engine::Text> _levelName;
    Engine::Handle<Engine::TextInput> _levelNumberInput;
    Engine::Handle<Engine::PlainButton> _previousButton;
    Engine::Handle<Engine::PlainButton> _nextButton;
    Engine::Handle<Engine::PlainButton> _loadButton;
    int _level = 1;
};

}  // namespace Game
