/*
 * Runs a booster from pick to expiry. A touch leads to Pick, which applies the effect and starts
 * CountDown. Expiry, disabling and the player's removal all lead to End, where _isApplied lets
 * Revert run once per pick. Construct must come before any of this, as the unit checks read its
 * services.
 */
#include "gameplay/power_ups/power_up.h"

#include <stdexcept>
#include <utility>

#include "engine/physics/collider.h"
#include "flow/audio/audio_controller.h"
#include "ui/power_ups/power_up_view.h"
#include "units/core/unit_service.h"
#include "units/player/player_service.h"
#include "units/views/unit_view.h"

namespace Game {

void PowerUp::Describe(Engine::Fields& fields) {
    // Puts the info's fields on the same level as the booster's own, which is where
    // PowerUpPoolConfig reads them from the template.
    _info.Describe(fields);
    fields("pickDuration", _pickDuration);
    fields("buyDuration", _buyDuration);
    fields("icon", _icon);
    fields.Required("pickEffect", _pickEffect);
    fields.Required("appearance", _appearance);
    fields.Required("mesh", _mesh);
}

void PowerUp::Construct(Injected<Services> services) {
    _services.emplace(services);
    _audio = services.audio;
    services.player.OnPlayerPreRemoved.Subscribe(this, &PowerUp::PlayerPreRemovedHandler);
}

void PowerUp::Awake() {
    // Defaults for a booster that nobody initializes. Initialize replaces both values, so it has
    // to come after Awake.
    _duration = _pickDuration;
    _view = Engine::FindObjectOfType<PowerUpView>(Engine::Search::IncludeInactive);
}

void PowerUp::OnDestroy() {
    if (_pickEffect) {
        _pickEffect->Destroy();
    }
}

void PowerUp::Initialize(PowerUpView* view, bool usePickDuration) {
    _view = view;
    _duration = usePickDuration ? _pickDuration : _buyDuration;
    _appearance->SetActive(true);
}

void PowerUp::OnTriggerEnter(Engine::Collider& other) {
    const UnitView* unit = other.GetComponentInParent<UnitView>();
    // The active appearance doubles as the "not yet picked" mark: Pick hides it and Initialize
    // shows it again. HideAppearance touches just the mesh, so an unseen booster can still be
    // picked.
    if (unit && HasUnit(unit->Id()) && _appearance->IsActiveSelf()) {
        Pick(*unit);
    }
}

void PowerUp::Pick(const UnitView& unit) {
    _unitId = unit.Id();
    Engine::Transform& effect = _pickEffect->GetTransform();
    if (IsPlayer(_unitId)) {
        effect.SetParent(&unit.GetTransform());
    } else {
        effect.SetPosition(unit.GetTransform().Position());
    }
    _pickEffect->SetActive(true);
    _appearance->SetActive(false);

    Apply(_unitId);
    // Must be set before the countdown starts. With a duration of 0 the loop is skipped and End
    // follows directly, which would leave out Revert if the flag were still false.
    _isApplied = true;
    if (_view) {
        _view->Activate(Type(), std::to_string(_duration), _icon);
    }
    CountDown(_tokenSource.Restart());
}

Engine::Task PowerUp::CountDown(Engine::CancellationToken token) {
    Play(AudioType::BoosterActivate);
    // A duration of 3 shows 3, 2 and 1, with a second's wait after each.
    for (int seconds = _duration; seconds > 0; --seconds) {
        if (_view) {
            _view->SetTime(Type(), std::to_string(seconds));
        }
        co_await Engine::Delay(1.0f, token);
    }
    Play(AudioType::BoosterEnd);
    End();
}

void PowerUp::End() {
    // Comes before the check, so a countdown is cancelled in any case.
    _tokenSource.Cancel();
    if (!std::exchange(_isApplied, false)) {
        return;
    }
    if (_view) {
        _view->Deactivate(Type());
    }
    if (_pickEffect) {
        _pickEffect->SetActive(false);
        // Brings the effect back from the unit or the spot where it was left, so that a reused
        // booster has it at its own origin.
        _pickEffect->GetTransform().SetParent(&GetTransform());
        _pickEffect->GetTransform().SetLocalPose(Vec3::Zero, Quat::Identity, Vec3::One);
    }
    Revert(_unitId);
}

void PowerUp::PlayerPreRemovedHandler() {
    // _unitId outlives the effect, so this can hold when nothing is running; End then changes
    // nothing.
    if (IsPlayer(_unitId)) {
        End();
    }
}

bool PowerUp::IsPlayer(UnitId unitId) const {
    return unitId != UnitId::None && unitId == _services->player.PlayerId();
}

bool PowerUp::HasUnit(UnitId unitId) const {
    return Victims().Contains(unitId) || Hunters().Contains(unitId);
}

IUnitService& PowerUp::GetUnitService(UnitId unitId) const {
    if (Victims().Contains(unitId)) {
        return Victims();
    }
    if (Hunters().Contains(unitId)) {
        return Hunters();
    }
    throw std::runtime_error(Engine::Format("Unit with id {0} not found", unitId));
}

void PowerUp::Play(AudioType sound) const {
    if (_audio) {
        _audio->PlayOneShot(sound);
    }
}

}  // namespace Game
