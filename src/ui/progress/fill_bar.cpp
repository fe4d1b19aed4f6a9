/*
 * Moves a fill towards a target a little each frame. UpdateFill sets the target and wakes the bar,
 * and Update goes idle on arrival.
 */
#include "ui/progress/fill_bar.h"

#include "engine/core/time.h"

namespace Game {

void FillBar::Describe(Engine::Fields& fields) {
    fields("fillSpeed", _fillSpeed);
    fields.Required("fill", _fill);
}

void FillBar::UpdateFill(float value) {
    _targetFillValue = Engine::Clamp01(value);
    _isActive = true;
}

void FillBar::Reset() {
    _isActive = false;
    _targetFillValue = 0.0f;
    _fill->SetFillAmount(0.0f);
}

void FillBar::Update() {
    if (_isActive) {
        _fill->SetFillAmount(Engine::MoveTowards(_fill->FillAmount(), _targetFillValue,
                                                 _fillSpeed * Engine::Time::Delta()));
        // The exact comparison relies on MoveTowards ending on the target itself, not just near
        // it.
        _isActive = _fill->FillAmount() != _targetFillValue;
    }
}

}  // namespace Game
