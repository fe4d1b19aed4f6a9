/*
 * Swaps one window for another, recording the new one as current before the old one closes.
 * Whatever that closing sets off therefore already sees the new window. `CloseHandler` clears the
 * record when the current window closes by itself.
 */
#include "ui/framework/windows_service.h"

#include "foundation/utilities/guards.h"

namespace Game {

void WindowsService::OpenWindow(IScreenPresenter& presenter, SharedPresenterData data) {
    if (_currentWindow == &presenter) {
        return;
    }
    // Checked before the swap, so a null record leaves the old window open.
    ThrowIfNull(data);
    if (const Engine::Handle<IScreenPresenter> previous =
            std::exchange(_currentWindow, presenter)) {
        previous->OnClosed.Unsubscribe(this);
        previous->Close();
    }
    if (_currentWindow != &presenter) {
        return;  // The closing window has opened another, and the later request holds.
    }
    presenter.OnClosed.Subscribe(this, &WindowsService::CloseHandler);
    try {
        presenter.Open(std::move(data));
    } catch (...) {
        // A window that failed before it began to show sends no `OnClosed`, so the handler is
        // called directly. One that failed halfway stays current and can still be closed.
        if (!presenter.IsOpen()) {
            CloseHandler(presenter);
        }
        throw;
    }
}

void WindowsService::CloseHandler(IScreenPresenter& presenter) {
    presenter.OnClosed.Unsubscribe(this);
    if (_currentWindow == &presenter) {
        _currentWindow = nullptr;
    }
}

}  // namespace Game
