/*
 * Turns the player's situation into one vignette and writes it to the volume's current profile.
 * The setters and Update store flags and a nearness ratio; UpdateVignette then derives intensity
 * and colour from that shared state, so both follow from the same values. SelectedByHunter and
 * DeselectedByHunter store their flag without repainting, and it shows at the next repaint. Update
 * does its work between Enable and Disable, and Disable clears the state for the next match.
 */
#include "gameplay/post_processing/post_processor_service.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "foundation/ticks/updater.h"
#include "gameplay/post_processing/post_processing_config.h"
#include "units/core/unit_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {
namespace {

constexpr float BEGIN_SATURATION = 0.0f;
constexpr float END_SATURATION = -100.0f;
constexpr float SATURATION_CHANGE_DELAY = 1.0f;  ///< Seconds.
constexpr float COLOR_BLEND_FACTOR = 0.5f;

// Takes the midpoint of each channel, alpha included. The cast drops the fraction: 255 and 0 give
// 127.5, stored as 127.
Rgba32 Blend(Rgba32 a, Rgba32 b) {
    const auto channel = [](float from, float to) {
        return std::uint8_t(Engine::Lerp(from, to, COLOR_BLEND_FACTOR));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// 1 at the near end or closer, 0 at the far end or beyond; linear in the squared distance.
float Nearness(float distanceSqr, FloatRange range) {
    // Comparing squares spares a square root but bends the curve. With a range of 2 to 10 and a
    // distance of 6, the squares are 4, 100 and 36, so the result is 1 - 32/96, about 0.67, where
    // plain distance would give 0.5.
    const float farSqr = range.max * range.max;
    return distanceSqr > farSqr
               ? 0.0f
               : 1.0f - Engine::InverseLerp(range.min * range.min, farSqr, distanceSqr);
}

}  // namespace

PostProcessorService::PostProcessorService(const PostProcessingConfig& config,
                                           const PostProcessingUpdateConfig& updateConfig,
                                           IUpdater& updater, IPlayerService& playerService,
                                           IHunterService& hunterService,
                                           IUnitInvisibleService& invisibleService,
                                           IUnitNavigationService& navigationService)
    : _config(config),
      _updateConfig(updateConfig),
      _playerService(playerService),
      _hunterService(hunterService),
      _invisibleService(invisibleService),
      _navigationService(navigationService),
      _volume(config.Volume.Instantiate()) {
    // The volume stays hidden until Enable. Update is subscribed from here on, so its own check of
    // _isEnabled is what keeps it idle.
    _volume->GetObject().SetActive(false);
    updater.OnUpdate.Subscribe(this, &PostProcessorService::Update);
}

void PostProcessorService::Enable() {
    _isEnabled = true;
    _volume->GetObject().SetActive(true);
}

void PostProcessorService::SetGameplayProfile() {
    _volume->SetProfile(_config.GameplayProfile);
    // Must follow SetProfile, because the vignette is looked up in the profile that is current at
    // that moment. A ratio of 0 drops any nearness left from before.
    UpdateHunterDistance(0.0f);
}

void PostProcessorService::SetDeathProfile() {
    _volume->SetProfile(_config.DeathProfile);
    if (auto* colors = TryGetVolumeComponent<Engine::ColorAdjustments>()) {
        // Set at once so that the fade starts from full colour, whatever saturation the profile
        // holds.
        colors->saturation = BEGIN_SATURATION;
        Engine::TweenValue(*this, BEGIN_SATURATION, END_SATURATION, SATURATION_CHANGE_DELAY,
                           [colors](float saturation) { colors->saturation = saturation; });
    }
    // Keeps at least the low-health intensity on screen during the fade. The flag stays set until
    // Disable.
    _isHealthLow = true;
    UpdateVignette();
}

void PostProcessorService::Disable() {
    // A repeated call ends here, which lets Dispose call Disable whatever the state. The vignette
    // needs no repaint, since the volume itself is switched off.
    if (!std::exchange(_isEnabled, false)) {
        return;
    }
    _isInvisible = false;
    _selectedByHunter = false;
    _isHealthLow = false;
    _hunterNearRatio = 0.0f;
    if (_volume) {
        _volume->GetObject().SetActive(false);
    }
}

void PostProcessorService::Dispose() {
    Disable();
    if (_volume) {
        _volume->GetObject().Destroy();
    }
}

Engine::VolumeProfile* PostProcessorService::CurrentProfile() const {
    return _volume ? _volume->Profile().get() : nullptr;
}

void PostProcessorService::Update() {
    // Without a player there is no id to ask the services about, and a player in the hunter's role
    // gets no vignette updates.
    if (!_isEnabled || !_playerService.HasPlayer() || _playerService.IsHunter()) {
        return;
    }
    // Read before UpdateHunterDistance, whose repaint uses this flag.
    _isInvisible = _invisibleService.IsInvisible(_playerService.PlayerId());
    const Vec3 position = _navigationService.GetPosition(_playerService.PlayerId());
    if (const std::optional<UnitId> hunterId = _hunterService.TryGetClosest(position)) {
        const Vec3 offset = _navigationService.GetPosition(*hunterId) - position;
        UpdateHunterDistance(
            Nearness(offset.LengthSquared(), _updateConfig.ActivationDistanceToPlayer));
    }
}

void PostProcessorService::UpdateHunterDistance(float percent) {
    _hunterNearRatio = percent;
    UpdateVignette();
}

void PostProcessorService::UpdateVignette() {
    if (auto* vignette = TryGetVolumeComponent<Engine::Vignette>()) {
        vignette->intensity = GetVignetteIntensity();
        vignette->color = GetVignetteColor().ToColor();
    }
}

float PostProcessorService::GetVignetteIntensity() const {
    // The strongest cause wins and they don't add up: 0.3 from the hunter and 0.4 from low health
    // give 0.4. The ratio is tested first because the hunter's range starts at its min, which may
    // be above zero and would otherwise show with the hunter far off.
    return std::max({
        0.0f,
        _hunterNearRatio > 0.0f ? _config.HunterNearSettings.intensity.Get(_hunterNearRatio) : 0.0f,
        _isHealthLow ? _config.LowHealthSettings.intensity.min : 0.0f,
        _isInvisible ? _config.InvisibilitySettings.intensity.max : 0.0f,
    });
}

Rgba32 PostProcessorService::GetVignetteColor() const {
    const Rgba32 hunter = _config.HunterNearSettings.color;
    const Rgba32 invisible = _config.InvisibilitySettings.color;
    const Rgba32 danger = _config.LowHealthSettings.color;
    const bool isHunterNear = _hunterNearRatio > 0.0f;
    // The order of the cases decides. A chase by a near hunter comes first, so invisibility then
    // adds nothing to the colour, though it can still raise the intensity. A chase from afar shows
    // the danger colour alone, unless the player is invisible with the health flag set, which
    // blends those two.
    if (isHunterNear && _selectedByHunter) {
        return Blend(hunter, danger);
    }
    if (_isInvisible && _isHealthLow) {
        return Blend(invisible, danger);
    }
    if (_selectedByHunter) {
        return danger;
    }
    if (_isInvisible) {
        return isHunterNear ? Blend(hunter, invisible) : invisible;
    }
    return hunter;
}

}  // namespace Game
