#pragma once

#include "engine/core/container.h"
#include "engine/core/fields.h"
#include "flow/wallet/item_category.h"

namespace Game {

class ChaptersLevelsDataHolder;

struct LevelsProgressionData {
    int hunterCompletedLevels = 0;
    int victimCompletedLevels = 0;

    void Describe(Engine::Fields& fields);
};

/// Counts the wins of each role, by which skins are earned.
class LevelsProgressionStorage final : public Engine::IInitializable {
public:
    explicit LevelsProgressionStorage(const ChaptersLevelsDataHolder& chapters);

    /// While no win has been counted, takes the counts from the keys that were won.
    void Initialize() override;

    /// Every win counts, also of a level that was won before: this is always true.
    bool TryCompleteLevel(ItemCategory category, int level);
    int GetLevelsCompletedCount(ItemCategory category) const;

private:
    const ChaptersLevelsDataHolder& _chapters;
    LevelsProgressionData _data;
};

}  // namespace Game
