#pragma once

#include <vector>

#include "engine/canvas/text/text.h"
#include "flow/chapters/chapter_info.h"
#include "ui/feedback/lock_unlock_item_view.h"
#include "ui/screens/lobby/items_scroll_view.h"

namespace Game {

/// Everything on the page of an open chapter.
struct LoadMenuModel {
    int CurrentLevelIndex = 0;
    std::string KeysForNextChapter;
    std::string Title;
    std::string Chapter;
    Engine::Asset<Engine::Sprite> Background;
    std::vector<LoadMenuLevelModel> Levels;
};

/// A level's picture in the lobby, with the keys that it holds.
class LevelPresentationView final : public ScrollItem {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const LoadMenuLevelModel& model);
    int Index() const { return _index; }

private:
    using Objects = std::vector<Engine::Handle<Engine::SceneObject>>;

    Engine::Handle<Engine::Text> _levelNumber;
    Engine::Handle<Engine::Image> _levelPresentationImage;
    Engine::Handle<Engine::SceneObject> _lockedMark;
    Objects _additionalGoalTasks;  ///< The marks of the keys beyond those of the two roles.
    Engine::Handle<Engine::SceneObject> _tasksCompletedObject;
    std::vector<Engine::Handle<LockUnlockItemView>> _keysUnlockItems;  ///< By key slot.
    Objects _taskCompleteObjects;                                      ///< By key slot.
    int _index = 0;
};

/// Fills the carousel with a chapter's levels.
class LevelsPolaroidsView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("itemsScrollView", _itemsScrollView);
    }

    /// Throws if the carousel has fewer items.
    void LoadLevels(const std::vector<LoadMenuLevelModel>& models);

private:
    Engine::Handle<ItemsScrollView> _itemsScrollView;
};

}  // namespace Game
