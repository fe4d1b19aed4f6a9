/*
 * Fills the lobby's carousel from a chapter's level models. LoadLevels pairs models with carousel
 * items by position, hands each model to the picture on the item's object and switches off the
 * items left over. It ends by giving the carousel the number of available levels, which limits how
 * far it scrolls.
 */
#include "ui/screens/lobby/level_presentation_view.h"

#include <algorithm>

namespace Game {

void LevelPresentationView::Describe(Engine::Fields& fields) {
    ScrollItem::Describe(fields);
    fields.Required("levelNumber", _levelNumber);
    fields.Required("levelPresentationImage", _levelPresentationImage);
    fields.Required("lockedMark", _lockedMark);
    fields("additionalGoalTasks", _additionalGoalTasks);
    fields.Required("tasksCompletedObject", _tasksCompletedObject);
    fields("keysUnlockItems", _keysUnlockItems);
    fields("taskCompleteObjects", _taskCompleteObjects);
}

void LevelPresentationView::Load(const LoadMenuLevelModel& model) {
    _index = model.Index;
    _levelNumber->SetText(model.LevelNumber);
    _levelPresentationImage->SetSprite(model.PresentationSprite);
    _levelPresentationImage->SetGrey(!model.IsAvailable);
    _lockedMark->SetActive(!model.IsAvailable);

    const KeyFlags& keys = model.KeysUnlocked;
    for (std::size_t slot = 0; slot < keys.size(); ++slot) {
        // The two lists may be shorter than the key flags, so each is checked by itself.
        if (slot < _taskCompleteObjects.size()) {
            _taskCompleteObjects[slot]->SetActive(keys[slot]);
        }
        if (slot < _keysUnlockItems.size()) {
            _keysUnlockItems[slot]->SetUnlocked(keys[slot]);
        }
    }

    // An additional goal takes precedence over keys on the ground: all is done at 2 + 1 = 3 keys
    // with the goal, at 2 + 2 = 4 with ground keys, otherwise at 2.
    constexpr int RoleKeys = 2;
    const int furtherKeys = model.HasAdditionalGoal ? 1 : (model.HasKeysOnGround ? 2 : 0);
    _tasksCompletedObject->SetActive(std::count(keys.begin(), keys.end(), true) ==
                                     RoleKeys + furtherKeys);
    for (int i = 0; i < std::ssize(_additionalGoalTasks); ++i) {
        _additionalGoalTasks[i]->SetActive(i < furtherKeys);
    }
}

void LevelsPolaroidsView::LoadLevels(const std::vector<LoadMenuLevelModel>& models) {
    const std::vector<ScrollItem*>& items = _itemsScrollView->Items();
    // Checked before any picture is touched, so a throw leaves the carousel as it was.
    if (models.size() > items.size()) {
        throw std::out_of_range(Engine::Format("The lobby shows {0} levels at most", items.size()));
    }
    // Refresh takes a count and opens the first items, so the available levels have to precede the
    // locked ones.
    int available = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::SceneObject& picture = items[i]->GetObject();
        picture.SetActive(i < models.size());
        if (i < models.size()) {
            picture.RequireComponent<LevelPresentationView>().Load(models[i]);
            available += models[i].IsAvailable;
        }
    }
    _itemsScrollView->Refresh(available);
}

}  // namespace Game
