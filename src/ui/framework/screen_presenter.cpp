/*
 * Takes a screen from Hidden through ShowProcessing, Shown and HiddenProcessing back to Hidden.
 * `Open` checks the record, takes a view from the pool and lets `OpenInternal` set it up; `Close`
 * ends subscriptions and waits, lets `CloseInternal` undo the rest and gives the view back before
 * it tells listeners. The state changes before each hook runs, so a screen may close itself inside
 * `OpenInternal`, and a second `Close` inside `CloseInternal` does nothing.
 */
#include "ui/framework/screen_presenter.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/frame_collector.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/utilities/guards.h"
#include "ui/widgets/sound_click_service.h"

namespace Game {

void ScreenPresenterBase::Open(SharedPresenterData data) {
    if (IsOpen()) {
        return;
    }
    // Records of derived classes pass too. The check comes before anything changes, so a rejected
    // record leaves the screen closed and its last record in place.
    if (!data || !Engine::Type::Of(*data).DerivesFrom(_dataType)) {
        throw std::invalid_argument("Value cannot be null: " + _dataType.Name());
    }
    _view = GetView();
    _data = std::move(data);
    _state = ScreenState::ShowProcessing;
    // If this throws, the state stays ShowProcessing: the screen counts as open, and `Close` can
    // still give the view back.
    OpenInternal();
    if (_state == ScreenState::ShowProcessing) {  // It may have closed itself already.
        _state = ScreenState::Shown;
        OnOpened(*this);
    }
}

void ScreenPresenterBase::Close() {
    if (!IsOpen()) {
        return;
    }
    _state = ScreenState::HiddenProcessing;
    // Handlers and waits end before the hook, while the view is still there.
    _whileOpen.Clear();
    _untilClosed.Cancel();
    // A failure in here must not leave a screen on display that nothing can close any more.
    Engine::Guarded([this] { CloseInternal(); });
    CleanupView();
    _state = ScreenState::Hidden;
    // Comes last, so that a listener finds the screen hidden and may open it again at once.
    // `_data` is kept until the next opening.
    OnClosed(*this);
}

void ScreenPresenterBase::PreparePictures() {
    if (IsOpen()) {
        return;
    }
    Engine::SceneObject& object = _context.poolsService.Get(_context.poolConfig);
    std::vector<std::shared_ptr<const Engine::Texture>> pictures;
    // A failure in an override leaves the list empty, and the borrowed view still goes back below.
    // The shared pointers keep the textures alive after that.
    Engine::Guarded([&] { pictures = PicturesToPrepare(object.RequireComponent<ScreenView>()); });
    _context.poolsService.Release(object);
    Engine::PreparePictures(std::move(pictures));
}

std::vector<std::shared_ptr<const Engine::Texture>> ScreenPresenterBase::PicturesToPrepare(
    const ScreenView& view) {
    return Engine::PicturesOf(view.GetObject());
}

void ScreenPresenterBase::OpenInternal() {
    for (const auto& click : _view->SoundClicks()) {
        _context.soundClickService.Register(*click);
    }
}

void ScreenPresenterBase::CloseInternal() {
    for (const auto& click : _view->SoundClicks()) {
        _context.soundClickService.Unregister(*click);
    }
}

void ScreenPresenterBase::SetNext(SharedPresenterData data) {
    const Engine::Type type = Engine::Type::Of(ThrowIfNull(data));
    if (type.DerivesFrom(_dataType)) {
        throw std::logic_error("Screen can not set next self: " + type.Name());
    }
    OnNextScreenChanged(std::move(data));
}

const IPresenterData& ScreenPresenterBase::UntypedData() const {
    return ThrowIfNull(_data);
}

ScreenView& ScreenPresenterBase::GetView() {
    if (_view) {
        return *_view;
    }
    Engine::SceneObject& object = _context.poolsService.Get(_context.poolConfig);
    ScreenView* view = object.GetComponent<ScreenView>();
    if (!view || !Engine::Type::Of(*view).DerivesFrom(_viewType)) {
        // The object goes back before the throw, or each failed opening would take one more out of
        // the pool.
        _context.poolsService.Release(object);
        throw std::invalid_argument("Value cannot be null: " + _viewType.Name());
    }
    view->Canvas().GetTransform().SetParentKeepingLocalPose(&_context.contextView.Container());
    return *view;
}

void ScreenPresenterBase::CleanupView() {
    // Emptying `_view` first makes a repeated call do nothing.
    if (const Engine::Handle<ScreenView> view = std::exchange(_view, nullptr)) {
        view->Canvas().GetTransform().SetParent(nullptr);
        _context.poolsService.Release(view->GetObject());
    }
}

}  // namespace Game
