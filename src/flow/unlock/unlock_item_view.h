#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "flow/unlock/unlock_item_presentation.h"
#include "foundation/utilities/ranges.h"

namespace Game {

/// The picture of a skin that fills up with the player's wins, and its percentage.
class UnlockItemView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const UnlockItemPresentation& presentation);
    /// Takes over from an animation that is still running.
    void UpdateFillWithAnimation(FloatRange updateFillData);
    /// Shows the claimed text in place of the percentage, or the other way round.
    void SetClaimedText(bool isClaimed);
    void SetProgressionTextActive(bool isActive);

    /// Never rounds up: 0.666 is "66%".
    static std::string FormatPercentValue(float value);

private:
    Engine::Task AnimateFill(FloatRange range);
    void StopAnimation();
    void SetFill(float amount);

    float _delayBeforeAnimation = 0.5f;  ///< Seconds of game time.
    float _animationDuration = 0.5f;
    Engine::Handle<Engine::Image> _itemBackground;
    Engine::Handle<Engine::Image> _itemFill;
    Engine::Handle<Engine::Text> _progressionText;
    Engine::Handle<Engine::Text> _claimedText;
    Engine::Handle<Engine::AudioSource> _audioSource;  ///< Sounds while the fill runs. Optional.

    Engine::Task _animation;
};

}  // namespace Game
