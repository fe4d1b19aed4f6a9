/*
 * Keeps a saved count of wins for each role. The constructor reads and clamps the stored counts,
 * Initialize may replace them with counts of picked keys, and each win after that is saved at
 * once. A category other than Hunter counts as the victim's.
 */
#include "flow/levels/levels_progression_storage.h"

#include "flow/chapters/chapters_levels_data_holder.h"
#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"

namespace Game {

void LevelsProgressionData::Describe(Engine::Fields& fields) {
    fields("hunterCompletedLevels", hunterCompletedLevels);
    fields("victimCompletedLevels", victimCompletedLevels);
}

LevelsProgressionStorage::LevelsProgressionStorage(const ChaptersLevelsDataHolder& chapters)
    : _chapters(chapters), _data(DataSaver::Get(LevelsProgressionData{})) {
    _data.hunterCompletedLevels = ClampSavedCount(_data.hunterCompletedLevels);
    _data.victimCompletedLevels = ClampSavedCount(_data.victimCompletedLevels);
}

void LevelsProgressionStorage::Initialize() {
    // Both counts must be zero: a single win in either role keeps the stored data, so the keys
    // never overwrite wins that were already counted.
    if (_data.hunterCompletedLevels == 0 && _data.victimCompletedLevels == 0) {
        const auto keys = _chapters.GetAllVictimKeysPicked();
        _data = {.hunterCompletedLevels = keys.hunter, .victimCompletedLevels = keys.victim};
        DataSaver::Save(_data);
    }
}

bool LevelsProgressionStorage::TryCompleteLevel(ItemCategory category, int) {
    ++(category == ItemCategory::Hunter ? _data.hunterCompletedLevels
                                        : _data.victimCompletedLevels);
    DataSaver::Save(_data);
    return true;
}

int LevelsProgressionStorage::GetLevelsCompletedCount(ItemCategory category) const {
    return category == ItemCategory::Hunter ? _data.hunterCompletedLevels
                                            : _data.victimCompletedLevels;
}

}  // namespace Game
