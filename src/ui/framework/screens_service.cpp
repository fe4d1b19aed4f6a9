/*
 * Finds or makes the presenter for a record's class and passes the request on: windows go to the
 * windows service, dialogs to the dialogs service. Presenters stay in two maps, split by screen
 * type, for as long as this service lives. When a presenter asks for a next screen, the request
 * comes back in through `OpenScreen`. `Initialize` must come before the first lookup, since the
 * lookup may need the factory.
 */
#include "ui/framework/screens_service.h"

#include "foundation/utilities/guards.h"
#include "ui/framework/dialogs_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/framework/windows_service.h"

namespace Game {

ScreensService::ScreensService(IWindowsService& windowsService, IDialogsService& dialogsService)
    : _windowsService(windowsService), _dialogsService(dialogsService) {}

// Defined here because the header only declares `IScreenPresenter`, and the maps need the full
// class to destroy their presenters.
ScreensService::~ScreensService() = default;

IScreenPresenter* ScreensService::CurrentWindow() const {
    return _windowsService.CurrentWindow();
}

IScreenPresenter* ScreensService::CurrentDialog() const {
    return _dialogsService.CurrentDialog();
}

void ScreensService::Initialize(CompositeScreenFactory& screenFactory) {
    _screenFactory = &screenFactory;
}

bool ScreensService::IsOpened(Engine::Type dataType) {
    // Even a question makes the presenter if there is none yet, so it throws for a class that no
    // factory serves.
    return GetPresenter(dataType).IsOpen();
}

void ScreensService::OpenScreen(SharedPresenterData data) {
    IScreenPresenter& presenter = GetPresenter(Engine::Type::Of(ThrowIfNull(data)));
    if (presenter.GetScreenType() == ScreenType::Window) {
        _windowsService.OpenWindow(presenter, std::move(data));
    } else if (!_dialogsService.DialogInQueueOrOpen(Engine::Type::Of(presenter))) {
        // Reached only if this presenter's class is neither waiting nor open; otherwise the new
        // record is dropped and the earlier one stands.
        _dialogsService.EnqueueDialog(presenter, std::move(data));
    }
}

void ScreensService::Close(Engine::Type dataType) {
    GetPresenter(dataType).Close();
}

void ScreensService::PreparePictures(Engine::Type dataType) {
    GetPresenter(dataType).PreparePictures();
}

std::vector<Engine::Type> ScreensService::OpenedScreens() const {
    std::vector<Engine::Type> opened;
    for (const Presenters* presenters : {&_windowPresenters, &_dialogPresenters}) {
        for (const auto& [dataType, presenter] : *presenters) {
            if (presenter->IsOpen()) {
                opened.push_back(dataType);
            }
        }
    }
    return opened;
}

// Matches the exact class. A derived record gets a presenter of its own, even where the factory
// lookup falls back to the base's factory.
IScreenPresenter& ScreensService::GetPresenter(Engine::Type dataType) {
    for (const Presenters* presenters : {&_windowPresenters, &_dialogPresenters}) {
        if (const auto found = presenters->find(dataType); found != presenters->end()) {
            return *found->second;
        }
    }
    return CreatePresenter(dataType);
}

IScreenPresenter& ScreensService::CreatePresenter(Engine::Type dataType) {
    std::unique_ptr<IScreenPresenter> presenter = ThrowIfNull(_screenFactory).Create(dataType);
    presenter->OnNextScreenChanged.Subscribe(
        this, [this](SharedPresenterData data) { OpenScreen(std::move(data)); });
    // The screen type is known only once the presenter exists, which is why `GetPresenter` has to
    // search both maps.
    Presenters& presenters =
        presenter->GetScreenType() == ScreenType::Window ? _windowPresenters : _dialogPresenters;
    // Map elements do not move, so the reference stays valid as more presenters are added.
    return *presenters.emplace(dataType, std::move(presenter)).first->second;
}

}  // namespace Game
