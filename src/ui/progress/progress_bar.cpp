/*
 * Writes the numbers at a bar's two ends, so that level 7 shows 7 and 8. A bar whose object has no
 * ProgressLevels goes without them.
 */
#include "ui/progress/progress_bar.h"

namespace Game {

void LevelNumbers::Describe(Engine::Fields& fields) {
    fields("currentLevelText", currentLevelText);
    fields("nextLevelText", nextLevelText);
}

void LevelNumbers::Show(int current) const {
    if (currentLevelText) {
        currentLevelText->SetText(Engine::ToText(current));
    }
    if (nextLevelText) {
        nextLevelText->SetText(Engine::ToText(current + 1));
    }
}

void ProgressBar::UpdateLevels(int current) {
    if (const ProgressLevels* levels = GetComponent<ProgressLevels>()) {
        levels->SetText(current);
    }
}

}  // namespace Game
