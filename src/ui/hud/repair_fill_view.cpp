/*
 * Turns the events of a repair service into a progress display: a start shows it empty, progress
 * fills it, a finish swaps in the done text, and an interruption hides it. `_pendingHide` holds
 * the one delayed call that closes the display after a finish.
 */
#include "ui/hud/repair_fill_view.h"

#include "gameplay/repair/repair_item_service.h"

namespace Game {

void RepairFillView::Describe(Engine::Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("processingContainer", _processingContainer);
    fields.Required("doneText", _doneText);
}

void RepairFillView::Initialize(IRepairItemService& repairItemService) {
    // Drops the earlier subscriptions first, so that a repeated call neither handles events twice
    // nor keeps listening to a former service.
    DeInitialize();
    _subscriptions.Add(
        repairItemService.OnItemRepairStarted.Subscribe(this, &RepairFillView::Show));
    _subscriptions.Add(repairItemService.OnItemRepairProgressChanged.Subscribe(
        this, [this](RepairItemId, float progress) { UpdateFill(progress); }));
    _subscriptions.Add(
        repairItemService.OnItemRepairFinished.Subscribe(this, &RepairFillView::CompleteTask));
    _subscriptions.Add(
        repairItemService.OnItemRepairInterrupted.Subscribe(this, &RepairFillView::Hide));
}

void RepairFillView::Show() {
    _pendingHide.Kill();  // That belongs to the repair before this one.
    UpdateFill(0.0f);
    _processingContainer->SetActive(true);
    _doneText->SetActive(false);
    GetObject().SetActive(true);
}

void RepairFillView::CompleteTask() {
    _processingContainer->SetActive(false);
    _doneText->SetActive(true);
    // A second finish within the delay starts the wait afresh.
    _pendingHide.Kill();
    _pendingHide = Engine::DelayedCall(*this, DONE_DURATION, [this] { Hide(); });
}

void RepairFillView::Hide() {
    // The delayed call itself also ends up here, so this may be the tween that is just running.
    _pendingHide.Kill();
    GetObject().SetActive(false);
}

}  // namespace Game
