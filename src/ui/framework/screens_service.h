// The way to every screen: build its data record and hand it over.
//
//     screens.OpenScreen(HUDScreenData(false));
//     screens.Close<HUDScreenData>();
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/type.h"
#include "ui/framework/presenter_data.h"

namespace Game {

class CompositeScreenFactory;
class IDialogsService;
class IScreenPresenter;
class IWindowsService;

class IScreensService {
public:
    virtual ~IScreensService() = default;

    virtual IScreenPresenter* CurrentWindow() const = 0;
    virtual IScreenPresenter* CurrentDialog() const = 0;
    /// No screen can open before this.
    virtual void Initialize(CompositeScreenFactory& screenFactory) = 0;
    /// Shown, or being shown; a dialog that waits for its turn is not.
    virtual bool IsOpened(Engine::Type dataType) = 0;
    /// Dropped if that screen is open or waiting already.
    virtual void OpenScreen(SharedPresenterData data) = 0;
    /// Does nothing unless that screen is open.
    virtual void Close(Engine::Type dataType) = 0;
    /// The record classes of the screens that are open, windows first.
    virtual std::vector<Engine::Type> OpenedScreens() const = 0;
    /// See `IScreenPresenter::PreparePictures`.
    virtual void PreparePictures(Engine::Type dataType) = 0;

    template <std::derived_from<IPresenterData> TData>
    void OpenScreen(TData data) {
        OpenScreen(std::make_shared<const TData>(std::move(data)));
    }

    template <class TData>
    bool IsOpened() {
        return IsOpened(Engine::Type::Of<TData>());
    }

    template <class TData>
    void Close() {
        Close(Engine::Type::Of<TData>());
    }

    template <class TData>
    void PreparePictures() {
        PreparePictures(Engine::Type::Of<TData>());
    }
};

/// Keeps one presenter for each record class, made on first use.
class ScreensService final : public IScreensService, public Engine::Owner {
public:
    ScreensService(IWindowsService& windowsService, IDialogsService& dialogsService);
    ~ScreensService() override;

    using IScreensService::Close;
    using IScreensService::IsOpened;
    using IScreensService::OpenScreen;
    using IScreensService::PreparePictures;

    IScreenPresenter* CurrentWindow() const override;
    IScreenPresenter* CurrentDialog() const override;
    void Initialize(CompositeScreenFactory& screenFactory) override;
    bool IsOpened(Engine::Type dataType) override;
    void OpenScreen(SharedPresenterData data) override;
    void Close(Engine::Type dataType) override;
    std::vector<Engine::Type> OpenedScreens() const override;
    void PreparePictures(Engine::Type dataType) override;

private:
    using Presenters = std::map<Engine::Type, std::unique_ptr<IScreenPresenter>>;

    IScreenPresenter& GetPresenter(Engine::Type dataType);
    IScreenPresenter& CreatePresenter(Engine::Type dataType);

    IWindowsService& _windowsService;
    IDialogsService& _dialogsService;
    CompositeScreenFactory* _screenFactory = nullptr;
    Presenters _windowPresenters;
    Presenters _dialogPresenters;
};

}  // namespace Game
