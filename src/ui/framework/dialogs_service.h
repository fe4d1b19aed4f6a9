#pragma once

#include <deque>

#include "ui/framework/screen_presenter.h"

namespace Game {

/// Shows dialogs one at a time, in the order in which they were asked for.
class IDialogsService {
public:
    virtual ~IDialogsService() = default;

    virtual IScreenPresenter* CurrentDialog() const = 0;
    virtual void EnqueueDialog(IScreenPresenter& presenter, SharedPresenterData data) = 0;
    virtual bool DialogInQueueOrOpen(Engine::Type presenterType) const = 0;
};

class DialogsService final : public IDialogsService, public Engine::Owner {
public:
    IScreenPresenter* CurrentDialog() const override { return _currentDialog.Get(); }
    void EnqueueDialog(IScreenPresenter& presenter, SharedPresenterData data) override;
    bool DialogInQueueOrOpen(Engine::Type presenterType) const override;

    /// Lets go of the current dialog, so that its closing opens no further one.
    void Dispose();

private:
    struct DialogQueueElement {
        Engine::Handle<IScreenPresenter> Presenter;
        SharedPresenterData Data;
    };

    void ShowNextDialog();
    void CloseHandler(IScreenPresenter& presenter);

    Engine::Handle<IScreenPresenter> _currentDialog;
    std::deque<DialogQueueElement> _queue;
};

}  // namespace Game
