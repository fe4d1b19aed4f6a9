/*
 * Runs the repair of one item from the signals it gets. Entering the trigger sets `_hasPlayer`,
 * each fixed tick then starts or continues the repair through the view, and the view answers with
 * progress and finish signals that drive the scanner and its sounds. Leaving, dying, disabled
 * input or a fully drained repair puts it back to idle, while a finish sets `_isWasUsed` for good.
 * It does nothing until `Initialize` has subscribed it.
 */
#include "gameplay/repair/repair_item_presenter.h"

#include "flow/audio/audio_controller.h"
#include "flow/audio/audio_mixer_controller.h"
#include "flow/haptics/vibrations_service.h"
#include "foundation/ticks/updater.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {

void RepairItemPresenter::Initialize() {
    using Self = RepairItemPresenter;
    for (const Engine::Subscription& subscription : {
             _services.updater.OnFixedUpdate.Subscribe(this, &Self::FixedUpdateHandler),
             _services.health.OnUnitDied.Subscribe(this, &Self::UnitGoneHandler),
             _view->OnUnitTriggerEntered.Subscribe(this, &Self::UnitEnteredHandler),
             _view->OnUnitTriggerExited.Subscribe(this, &Self::UnitGoneHandler),
             _view->OnProgressChanged.Subscribe(this, &Self::ProgressChangedHandler),
             _view->OnRepairFinished.Subscribe(this, &Self::RepairFinishedHandler),
             _view->OnDestroyed.Subscribe(this, [this] { _view = nullptr; }),
         }) {
        _subscriptions.Add(subscription);
    }
    _view->TrySetMasterAudioGroup(_services.mixer.GetMasterGroup());
}

void RepairItemPresenter::Dispose() {
    // Cleared first, so that no handler runs during the stop. Listeners still get
    // `OnRepairInterrupted`, unless the item has been used.
    _subscriptions.Clear();
    _hasPlayer = false;
    StopRepair();
}

void RepairItemPresenter::FixedUpdateHandler(float deltaTime) {
    if (_isWasUsed || !_hasPlayer || !_view) {
        return;
    }
    // Behind a result window the gaze is that of a camera which the player does not steer.
    if (!_services.input.IsEnabled()) {
        // Stops only an active repair, so the interruption is announced once and not on every
        // tick. `_hasPlayer` stays set, and the repair can start over when input returns.
        if (_isActive) {
            StopRepair();
        }
        return;
    }
    if (_isActive) {
        _view->RepairProcessing(deltaTime);
    } else {
        StartRepair(deltaTime);
    }
}

void RepairItemPresenter::UnitEnteredHandler(UnitId unitId) {
    // The `_hasPlayer` check also keeps another unit that walks in from overwriting the flag with
    // false.
    if (!_hasPlayer && !_isWasUsed && IsAvailableForPlayer() && _services.health.IsAlive(unitId)) {
        _hasPlayer = unitId == _services.player.PlayerId();
    }
}

void RepairItemPresenter::UnitGoneHandler(UnitId unitId) {
    // Serves both death and leaving the trigger; other units are ignored.
    if (_hasPlayer && unitId == _services.player.PlayerId()) {
        _hasPlayer = false;
        StopRepair();
    }
}

void RepairItemPresenter::ProgressChangedHandler(RepairProgressInfo info) {
    OnProgressChanged(_id, info.Progress);
    if (!_isActive) {
        return;  // A listener has stopped it.
    }
    // Sounds follow changes of state only, so the scanner is not restarted on every tick of steady
    // looking.
    if (info.IsProcessing && !_lastProcessingState) {
        _services.audio.PlayScanner(true);
    } else if (!info.IsProcessing && _lastProcessingState) {
        _services.audio.AbortScanner();
    }
    _lastProcessingState = info.IsProcessing;
    // Drained to nothing, the repair ends, and the next tick begins again with the start delay.
    if (!info.IsProcessing && info.Progress <= 0.0f) {
        StopRepair();
    }
}

void RepairItemPresenter::RepairFinishedHandler() {
    // Set before anything else, so that a `StopRepair` from a listener, or later when the player
    // leaves, returns at once and reports no interruption.
    _isWasUsed = true;
    _services.audio.PlayScanner(false);
    _services.vibrations.Vibrate(Engine::HapticPreset::MediumImpact);
    SetScannerActive(false);
    OnRepairFinished(_id);
}

void RepairItemPresenter::StartRepair(float deltaTime) {
    _isActive = _view->TryStartRepair(deltaTime);
    if (_isActive) {
        OnRepairStarted(_id);
        SetScannerActive(true);
    }
}

void RepairItemPresenter::StopRepair() {
    if (_isWasUsed) {
        return;
    }
    if (_view) {
        _view->InterruptRepair();
    }
    // The scanner may be at work on a neighbouring item.
    if (_isActive) {
        SetScannerActive(false);
        _services.audio.AbortScanner();
    }
    _lastProcessingState = false;
    // Reset before the signal, so that its listeners find the presenter idle.
    _isActive = false;
    OnRepairInterrupted(_id);
}

void RepairItemPresenter::SetScannerActive(bool isActive) {
    // A stop can come when there is no player any more, so the id is asked for only after this
    // check.
    if (_services.player.HasPlayer()) {
        _services.skins.SetScannerActive(_services.player.PlayerId(), isActive);
    }
}

}  // namespace Game
