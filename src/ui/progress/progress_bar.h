#pragma once

#include "engine/canvas/text/text.h"
#include "ui/progress/fill_bar.h"

namespace Game {

/// The numbers at the two ends of a bar. Either text may be left out.
struct LevelNumbers {
    Engine::Handle<Engine::Text> currentLevelText;
    Engine::Handle<Engine::Text> nextLevelText;

    void Describe(Engine::Fields& fields);
    void Show(int current) const;
};

class ProgressLevels final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { _numbers.Describe(fields); }
    void SetText(int current) const { _numbers.Show(current); }

private:
    LevelNumbers _numbers;
};

/// The way from one level to the next. Its object has a `FillBar`, and may have `ProgressLevels`.
class ProgressBar final : public Engine::Component {
public:
    void UpdateFill(float percent) { GetObject().RequireComponent<FillBar>().UpdateFill(percent); }
    void UpdateLevels(int current);
    void Reset() { GetObject().RequireComponent<FillBar>().Reset(); }
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace Game
