/*
 * Turns a level number, counted from 1 across all sets, into a set index and a level index. The
 * constructor sums the sets, restores the saved draws and takes up a position, which later calls
 * move. In LoadLevel, a number beyond the total goes by the end selection, which may draw from a
 * saved list of indices. The settings are held by reference and must outlive the sequence.
 */
#include "flow/levels/level_sequence.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/extensions/collection_extensions.h"
#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"

namespace Game {

void RandomSetsData::Describe(Engine::Fields& fields) {
    fields("CurrentSetIndex", CurrentSetIndex);
    fields("CurrentLevelIndex", CurrentLevelIndex);
    fields("AvailableSets", AvailableSets);
}

LevelSequence::LevelSequence(const LevelsSettings& settings, int level)
    : _settings(settings),
      _levelsLoop(ClampSavedCount(DataSaver::GetIntProperty(LevelsLoopKey, 0))) {
    for (const LevelsSet& set : settings.sets) {
        _totalLevels += set.LevelCount();
        _uniqueLevelsCount += set.isLooped ? 0 : set.LevelCount();
    }
    // The totals must be complete by now, since LoadDraws compares `level` with them and fills the
    // list from them; LoadLevel comes last because it may draw from that list.
    LoadDraws(level);
    LoadLevel(level);
}

int LevelSequence::NextSetIndex() const {
    return _setIndex + 1 < int(_settings.sets.size()) ? _setIndex + 1 : 0;
}

void LevelSequence::LoadLevel(int level) {
    // A non-zero total proves that there is at least one set, so `front()` is not reached on an
    // empty list.
    if (_totalLevels == 0 || _settings.sets.front().levels.empty()) {
        return;
    }
    if (level <= _totalLevels) {
        LoadLevelByNumber(level);
    } else {
        LoadLevelEnded(level);
    }
}

// The other two selections keep the position.
void LevelSequence::LoadLevelEnded(int level) {
    if (_settings.LevelsEndSelection == LevelsEndSelection::Loop) {
        LoadLoopLevel(level);
    } else if (_settings.LevelsEndSelection == LevelsEndSelection::RandomNotRepeatLevel) {
        LoadRandomNotRepeatLevel(level);
    }
}

void LevelSequence::LoadLoopLevel(int level) {
    if (_totalLevels > 0) {
        LoadLevelByNumber(level % _totalLevels);
    }
}

void LevelSequence::LoadNextLevel(int level) {
    if (_totalLevels == 0) {
        return;
    }
    if (level <= _totalLevels) {
        LoadLevelByNumber(level);
    } else {
        // The number no longer names a place in the row here, so the index steps through the
        // current set and returns to 0 at its end.
        _levelIndex = _levelIndex + 1 < CurrentSet().LevelCount() ? _levelIndex + 1 : 0;
    }
    _locationChanged = _levelIndex == 0;
    if (_locationChanged) {
        SelectNextSet();
        if (_setIndex == 0) {
            IncrementLevelsLoop();
        }
    }
}

void LevelSequence::Rewind() {
    _setIndex = 0;
    _levelIndex = 0;
}

void LevelSequence::LoadDraws(int level) {
    // The list shares its key with the loop count, which is a bare number.
    const bool holdsLoopCount = DataSaver::GetIntProperty(LevelsLoopKey, -1) >= 0;
    const auto stored =
        holdsLoopCount ? std::nullopt : DataSaver::Get<IndicesList>(AvailableLevelsListKey);
    if (stored) {
        _availableLevelsList = *stored;
    }
    // Up to the last level nothing is drawn, so missing draws are created only for a number past
    // the total.
    if (level <= _totalLevels) {
        return;
    }
    if (!stored) {
        ResetAvailableLevelsList();
    }
    if (!DataSaver::Get<RandomSetsData>(RandomSetDataKey)) {
        CreateRandomSetData();
    }
}

// Subtracts the count of each set until the number fits: with sets of 5 and 3 levels, 7 becomes 2
// and gives set 1, index 1. A number below 1 lands on index 0 of the first set, and one beyond the
// total leaves the position unchanged.
void LevelSequence::LoadLevelByNumber(int number) {
    for (int i = 0; i < int(_settings.sets.size()); ++i) {
        const int count = _settings.sets[std::size_t(i)].LevelCount();
        if (number <= count) {
            _setIndex = i;
            _levelIndex = std::max(number, 1) - 1;
            return;
        }
        number -= count;
    }
}

void LevelSequence::LoadRandomNotRepeatLevel(int level) {
    if (_availableLevelsList.Count() == 0) {
        ResetAvailableLevelsList();
    }
    const int position =
        Engine::RandomGenerator(std::uint64_t(level)).Range(0, _availableLevelsList.Count());
    // The list holds indices from 0 and LoadLevelByNumber counts from 1, so index 6 is passed as
    // 7. The entry is read before RemoveAt, after which `position` no longer refers to it.
    LoadLevelByNumber(_availableLevelsList[position] + 1);
    _availableLevelsList.RemoveAt(position);
    if (_availableLevelsList.Count() == 0) {
        ResetAvailableLevelsList();
    } else {
        DataSaver::Save(AvailableLevelsListKey, _availableLevelsList);
    }
}

void LevelSequence::ResetAvailableLevelsList() {
    _availableLevelsList = IndicesList(ArrayExtension::CreateIntArrayFromRange(0, _totalLevels));
    DataSaver::Save(AvailableLevelsListKey, _availableLevelsList);
}

void LevelSequence::CreateRandomSetData() const {
    const RandomSetsData data{.AvailableSets = ArrayExtension::CreateIntArrayFromRange(
                                  _settings.skipSets, int(_settings.sets.size()))};
    DataSaver::Save(RandomSetDataKey, data);
}

}  // namespace Game
