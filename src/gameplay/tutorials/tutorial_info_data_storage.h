#pragma once

#include <string>
#include <vector>

#include "gameplay/game_mode.h"

namespace Game {

struct TutorialPartInfo {
    GameMode Role = GameMode::Victim;
    std::string SceneName;
    std::string SaveKey;
};

/// The parts of the first-level tutorial, and how far the player has come.
class TutorialInfoDataStorage {
public:
    TutorialInfoDataStorage();

    /// Null once all are done.
    const TutorialPartInfo* CurrentPartInfo() const;
    void NextPart() { ++_partIndex; }
    void SavePartCompleted() const;

private:
    std::vector<TutorialPartInfo> _partsInfos;
    std::size_t _partIndex = 0;
};

}  // namespace Game
