#pragma once

#include <string>

#include "gameplay/repair/repair_item_id.h"
#include "gameplay/repair/repair_item_view.h"

namespace Game {

class AudioController;
class IAudioMixerController;
class IFixedUpdater;
class IInputService;
class IPlayerService;
class IUnitHealthService;
class IUnitSkinService;
class IVibrationsService;

/// Runs the player's repair of one item.
class IRepairItemPresenter {
public:
    virtual ~IRepairItemPresenter() = default;

    virtual RepairItemId Id() const = 0;
    virtual void Initialize() = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual std::string GetTask() const = 0;

    Engine::Signal<RepairItemId> OnRepairStarted;
    Engine::Signal<RepairItemId, float> OnProgressChanged;
    Engine::Signal<RepairItemId> OnRepairFinished;
    /// Also when the player leaves before the repair has begun.
    Engine::Signal<RepairItemId> OnRepairInterrupted;
};

/// Decides when the player may repair one item, drives its view on the fixed tick, and adds the
/// scanner with its sounds. Once the view is destroyed, it rests and gives neutral answers.
class RepairItemPresenter final : public IRepairItemPresenter, public Engine::Owner {
public:
    struct Services {
        IVibrationsService& vibrations;
        AudioController& audio;
        IFixedUpdater& updater;
        IPlayerService& player;
        IUnitSkinService& skins;
        IAudioMixerController& mixer;
        IUnitHealthService& health;
        IInputService& input;
    };

    RepairItemPresenter(RepairItemId id, IRepairItemView& view, const Services& services)
        : _id(id), _view(view), _services(services) {}

    void Initialize() override;
    /// Stops a repair that is under way.
    void Dispose();

    RepairItemId Id() const override { return _id; }
    bool HasView() const { return bool(_view); }
    bool IsAvailableForPlayer() const { return _view && _view->AvailableForPlayer(); }
    Vec3 GetPosition() const override { return _view ? _view->Position() : Vec3::Zero; }
    Vec3 GetUiPoint() const { return _view ? _view->UiPoint() : Vec3::Zero; }
    std::string GetTask() const override { return _view ? _view->Task() : std::string(); }

private:
    void FixedUpdateHandler(float deltaTime);
    void UnitEnteredHandler(UnitId unitId);
    void UnitGoneHandler(UnitId unitId);
    void ProgressChangedHandler(RepairProgressInfo info);
    void RepairFinishedHandler();
    void StartRepair(float deltaTime);
    void StopRepair();
    void SetScannerActive(bool isActive);

    RepairItemId _id;
    Engine::Handle<IRepairItemView> _view;
    Services _services;
    Engine::CompositeDisposable _subscriptions;
    bool _isWasUsed = false;
    bool _isActive = false;
    bool _hasPlayer = false;
    bool _lastProcessingState = false;
};

}  // namespace Game
