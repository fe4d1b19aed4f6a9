/*
 * Collects the task items under the view and ticks them off through a sequence: a short wait, the
 * unlock, then the coin callback. Initialize has to run first, as the other methods work on the
 * list it fills.
 */
#include "ui/results/tasks_results_view.h"

namespace Game {
namespace {

constexpr float DelayBeforeTask = 0.15f;

}  // namespace

void TaskResultItem::Describe(Engine::Fields& fields) {
    fields.Required("unlockObject", _unlockObject);
    fields.Required("lockObject", _lockObject);
}

void TaskResultItem::SetUnlocked(bool isUnlocked) {
    _unlockObject->SetActive(isUnlocked);
    _lockObject->SetActive(!isUnlocked);
}

void TasksResultsView::Initialize() {
    const auto items = GetComponentsInChildren<TaskResultItem>(Engine::Search::IncludeInactive);
    _taskResultItems.assign(items.begin(), items.end());
}

void TasksResultsView::UpdateShowCount(int count) {
    for (std::size_t i = 0; i < _taskResultItems.size(); ++i) {
        // With five items and a count of 3, items 0 to 2 show and the last two are hidden. A count
        // of 0 hides them all.
        _taskResultItems[i]->GetObject().SetActive(int(i) < count);
    }
}

void TasksResultsView::Clear() {
    for (const auto& item : _taskResultItems) {
        item->Lock();
    }
}

Engine::Sequence TasksResultsView::UpdateView(const std::vector<bool>& completedTasks,
                                              const std::function<void()>& addCoinsReward) {
    Engine::Sequence sequence(*this);
    for (std::size_t i = 0; i < completedTasks.size(); ++i) {
        // An unfinished task adds no wait, so the ticks follow each other evenly.
        if (completedTasks[i]) {
            sequence.AppendInterval(DelayBeforeTask)
                .AppendCallback([item = _taskResultItems.at(i)] { item->Unlock(); })
                .AppendCallback(addCoinsReward);
        }
    }
    return sequence;
}

}  // namespace Game
