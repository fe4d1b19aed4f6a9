#pragma once

#include "engine/canvas/image.h"
#include "engine/core/tween.h"

namespace Game {

class IRepairItemService;

/// Follows the repair that the player is working on.
class RepairFillView final : public Engine::Component {
public:
    static constexpr float DONE_DURATION = 1.0f;  ///< Seconds, whatever the time scale.

    void Describe(Engine::Fields& fields) override;

    void Initialize(IRepairItemService& repairItemService);
    void DeInitialize() { _subscriptions.Clear(); }

    /// Starts out empty.
    void Show();
    void UpdateFill(float progression) { _fill->SetFillAmount(progression); }
    /// Says that it is done, and hides a moment later.
    void CompleteTask();
    void Hide();

private:
    Engine::Handle<Engine::Image> _fill;
    Engine::Handle<Engine::SceneObject> _processingContainer;
    Engine::Handle<Engine::SceneObject> _doneText;

    Engine::CompositeDisposable _subscriptions;
    Engine::Tween _pendingHide;
};

}  // namespace Game
