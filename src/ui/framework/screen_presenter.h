// A screen is a data record, a presenter, a view and a factory. The presenter lives as long as the
// main scene; it takes its view from a pool when it opens and gives it back when it closes, so the
// view has whatever the last opening left on it.
//
//     QuitScreenPresenter(const ScreenContext& context, IQuitService& quit)
//         : DialogScreenPresenter(context), _quit(quit) {}
//
//     void OpenInternal() override {
//         DialogScreenPresenter::OpenInternal();
//         WhileOpen(View().StayButton().OnClick.Subscribe(this, &QuitScreenPresenter::Close));
//     }
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/type.h"
#include "ui/framework/presenter_data.h"
#include "ui/framework/screen_view.h"

namespace Engine {
class Texture;
}

namespace Game {

class IGameObjectPoolConfig;
class IGameObjectPoolsService;
class ISoundClickService;

enum class ScreenType { Dialog, Window };
enum class ScreenState { Shown, ShowProcessing, Hidden, HiddenProcessing };

class IScreenPresenter : public Engine::Owner {
public:
    virtual ScreenState State() const = 0;
    virtual ScreenType GetScreenType() const = 0;
    /// An open screen stays as it is. Throws for a record of another screen.
    virtual void Open(SharedPresenterData data) = 0;
    /// Does nothing unless it is open.
    virtual void Close() = 0;
    /// Has the pictures that it will show unpacked with the next frame, so that the frame in which
    /// they first show does not stall: for a screen that opens in the middle of play. Does
    /// nothing while it is open.
    virtual void PreparePictures() = 0;

    /// Shown, or being shown.
    bool IsOpen() const {
        return State() == ScreenState::Shown || State() == ScreenState::ShowProcessing;
    }

    Engine::Signal<IScreenPresenter&> OnOpened;
    Engine::Signal<IScreenPresenter&> OnClosed;  ///< The view is back in its pool by then.
    Engine::Signal<SharedPresenterData> OnNextScreenChanged;
};

/// What every presenter gets from its factory.
struct ScreenContext {
    IGameObjectPoolsService& poolsService;
    const IGameObjectPoolConfig& poolConfig;
    IScreenContextView& contextView;
    ISoundClickService& soundClickService;
};

/// The opening and closing that all screens share.
class ScreenPresenterBase : public IScreenPresenter {
public:
    ScreenState State() const final { return _state; }
    void Open(SharedPresenterData data) final;
    void Close() final;
    void PreparePictures() final;

protected:
    ScreenPresenterBase(const ScreenContext& context, Engine::Type dataType, Engine::Type viewType)
        : _context(context), _dataType(dataType), _viewType(viewType) {}

    /// An override calls these first. The view is there during both.
    virtual void OpenInternal();
    virtual void CloseInternal();
    /// Those of `view`, hidden parts included, which is not open. An override leaves out what
    /// this opening will not show, and adds what it sets.
    virtual std::vector<std::shared_ptr<const Engine::Texture>> PicturesToPrepare(
        const ScreenView& view);

    /// Asks for another screen. Throws for a record of this one.
    void SetNext(SharedPresenterData data);
    template <std::derived_from<IPresenterData> TData>
    void SetNext(TData data) {
        SetNext(std::make_shared<const TData>(std::move(data)));
    }

    /// Ends the subscription as the screen begins to close.
    void WhileOpen(Engine::Subscription subscription) { _whileOpen.Add(std::move(subscription)); }
    /// For waits that are dropped as the screen begins to close.
    Engine::CancellationToken UntilClosed() { return _untilClosed.Token(); }

    /// Throws while the screen is closed.
    ScreenView& UntypedView() const { return *_view; }
    const IPresenterData& UntypedData() const;

private:
    ScreenView& GetView();
    void CleanupView();

    ScreenContext _context;
    Engine::Type _dataType;
    Engine::Type _viewType;
    ScreenState _state = ScreenState::Hidden;
    SharedPresenterData _data;
    Engine::Handle<ScreenView> _view;
    Engine::CompositeDisposable _whileOpen;
    Engine::CancellationSource _untilClosed;
};

template <class TData, class TView>
class ScreenPresenter : public ScreenPresenterBase {
public:
    explicit ScreenPresenter(const ScreenContext& context)
        : ScreenPresenterBase(context, Engine::Type::Of<TData>(), Engine::Type::Of<TView>()) {}

protected:
    /// The record of the current or the last opening.
    const TData& PresenterData() const { return static_cast<const TData&>(UntypedData()); }
    /// Throws while the screen is closed.
    TView& View() const { return static_cast<TView&>(UntypedView()); }
};

/// A screen that takes the place of the current window.
template <class TData, class TView>
class WindowScreenPresenter : public ScreenPresenter<TData, TView> {
public:
    using ScreenPresenter<TData, TView>::ScreenPresenter;
    ScreenType GetScreenType() const final { return ScreenType::Window; }
};

/// A screen that waits for its turn and is shown over the current window.
template <class TData, class TView>
class DialogScreenPresenter : public ScreenPresenter<TData, TView> {
public:
    using ScreenPresenter<TData, TView>::ScreenPresenter;
    ScreenType GetScreenType() const final { return ScreenType::Dialog; }
};

}  // namespace Game
