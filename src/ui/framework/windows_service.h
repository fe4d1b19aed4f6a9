#pragma once

#include "ui/framework/screen_presenter.h"

namespace Game {

/// Keeps one window open at a time.
class IWindowsService {
public:
    virtual ~IWindowsService() = default;

    /// Null after the current window has closed itself.
    virtual IScreenPresenter* CurrentWindow() const = 0;
    /// Closes the current window first. If this one is current, it keeps its earlier record.
    virtual void OpenWindow(IScreenPresenter& presenter, SharedPresenterData data) = 0;
};

class WindowsService final : public IWindowsService, public Engine::Owner {
public:
    IScreenPresenter* CurrentWindow() const override { return _currentWindow.Get(); }
    void OpenWindow(IScreenPresenter& presenter, SharedPresenterData data) override;

private:
    void CloseHandler(IScreenPresenter& presenter);

    Engine::Handle<IScreenPresenter> _currentWindow;
};

}  // namespace Game
