#pragma once

#include <functional>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// One repair or one catch, done or not.
class TaskResultItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Unlock() { SetUnlocked(true); }
    void Lock() { SetUnlocked(false); }

private:
    void SetUnlocked(bool isUnlocked);

    Engine::Handle<Engine::SceneObject> _unlockObject;
    Engine::Handle<Engine::SceneObject> _lockObject;
};

/// A match's tasks, which are ticked off one after another.
class TasksResultsView final : public Engine::Component, public Engine::IInitializable {
public:
    /// Finds the items under it.
    void Initialize() override;
    void UpdateShowCount(int count);
    /// Shows every task as not done.
    void Clear();
    /// Ticks off the completed tasks, and calls back after each. Every one must have an item.
    Engine::Sequence UpdateView(const std::vector<bool>& completedTasks,
                                const std::function<void()>& addCoinsReward);

private:
    std::vector<Engine::Handle<TaskResultItem>> _taskResultItems;
};

}  // namespace Game
