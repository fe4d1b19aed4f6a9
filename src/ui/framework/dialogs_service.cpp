/*
 * Shows queued dialogs one at a time, in the order they were added. EnqueueDialog and CloseHandler
 * both call ShowNextDialog, which does nothing while _currentDialog is set.
 */
#include "ui/framework/dialogs_service.h"

#include <algorithm>

#include "foundation/utilities/guards.h"

namespace Game {

void DialogsService::EnqueueDialog(IScreenPresenter& presenter, SharedPresenterData data) {
    ThrowIfNull(data);
    _queue.push_back({presenter, std::move(data)});
    ShowNextDialog();
}

bool DialogsService::DialogInQueueOrOpen(Engine::Type presenterType) const {
    // A handle whose presenter is gone matches nothing.
    const auto matches = [presenterType](const Engine::Handle<IScreenPresenter>& presenter) {
        return presenter && Engine::Type::Of(*presenter) == presenterType;
    };
    return matches(_currentDialog) ||
           std::ranges::any_of(_queue, matches, &DialogQueueElement::Presenter);
}

void DialogsService::Dispose() {
    if (const Engine::Handle<IScreenPresenter> dialog = std::exchange(_currentDialog, nullptr)) {
        dialog->OnClosed.Unsubscribe(this);
    }
}

void DialogsService::ShowNextDialog() {
    if (_queue.empty() || _currentDialog) {
        return;
    }
    // Taken out of the queue before Open, which may itself enqueue another dialog.
    const DialogQueueElement next = std::move(_queue.front());
    _queue.pop_front();
    if (!next.Presenter) {
        return;
    }
    // Set before Open, so that a dialog enqueued from within it waits its turn, and one closed at
    // once is still recognised by CloseHandler.
    _currentDialog = next.Presenter;
    next.Presenter->OnClosed.Subscribe(this, &DialogsService::CloseHandler);
    try {
        next.Presenter->Open(next.Data);
    } catch (...) {
        if (!next.Presenter->IsOpen()) {  // It would hold up every later dialog.
            CloseHandler(*next.Presenter);
        }
        throw;
    }
}

void DialogsService::CloseHandler(IScreenPresenter& presenter) {
    presenter.OnClosed.Unsubscribe(this);
    // A presenter that is not the current one must not move the queue on.
    if (_currentDialog == &presenter) {
        _currentDialog = nullptr;
        ShowNextDialog();
    }
}

}  // namespace Game
