/*
 * Finds the first tutorial part not saved as done, and writes that mark for the current part.
 */
#include "gameplay/tutorials/tutorial_info_data_storage.h"

#include "foundation/saves/data_saver.h"

namespace Game {

TutorialInfoDataStorage::TutorialInfoDataStorage()
    : _partsInfos{{GameMode::Victim, "Level_Tutorial_Victim", "tutorial_hider"}} {
    // Once the only part is saved as 1, the index becomes 1 and `CurrentPartInfo` returns null,
    // ending the loop.
    while (CurrentPartInfo() && DataSaver::GetIntProperty(CurrentPartInfo()->SaveKey) == 1) {
        NextPart();
    }
}

const TutorialPartInfo* TutorialInfoDataStorage::CurrentPartInfo() const {
    return _partIndex < _partsInfos.size() ? &_partsInfos[_partIndex] : nullptr;
}

void TutorialInfoDataStorage::SavePartCompleted() const {
    if (const TutorialPartInfo* part = CurrentPartInfo()) {
        DataSaver::SaveProperty(part->SaveKey, 1);
    }
}

}  // namespace Game
