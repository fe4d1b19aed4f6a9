// The animator parameters and states that code refers to.
#pragma once

#include <string_view>

#include "engine/animation/animator_id.h"

namespace Game::inline Constants::AnimatorHash {

// The text form, for calls that look a state up by name, such as
// AnimatorExtensions::GetAnimationLength, which takes a string_view and not an AnimatorId. It
// repeats the literal of `Idle` below, so the two have to be changed together.
inline constexpr std::string_view IdleName = "Idle";

// Each id is a compile-time constant made from its literal. The literal is what counts: renaming
// only the constant leaves behaviour as it was, while editing the literal refers to another state
// or parameter, which the animator's content then has to define.
inline constexpr Engine::AnimatorId Idle{"Idle"};
inline constexpr Engine::AnimatorId Run{"Run"};
// States and parameters share the type AnimatorId, so the compiler accepts one where the other is
// meant. PlayAnimationCommand needs a state; SetBoolAnimationCommand, SetFloatAnimatorCommand and
// SetTriggerAnimationCommand need a parameter.
inline constexpr Engine::AnimatorId IsRunning{"IsRunning"};
inline constexpr Engine::AnimatorId IsWalking{"IsWalking"};
inline constexpr Engine::AnimatorId Victory{"Victory"};
inline constexpr Engine::AnimatorId Lose{"Lose"};
inline constexpr Engine::AnimatorId Die{"Die"};
inline constexpr Engine::AnimatorId Reset{"Reset"};
inline constexpr Engine::AnimatorId Use{"Use"};
inline constexpr Engine::AnimatorId TakeScanner{"TakeScanner"};
inline constexpr Engine::AnimatorId HideScanner{"HideScanner"};
inline constexpr Engine::AnimatorId HasScanner{"HasScanner"};
inline constexpr Engine::AnimatorId IsScanning{"IsScanning"};
inline constexpr Engine::AnimatorId Standing{"Standing"};
inline constexpr Engine::AnimatorId IsAlive{"IsAlive"};
inline constexpr Engine::AnimatorId Close{"Close"};
inline constexpr Engine::AnimatorId Attack{"Attack"};
inline constexpr Engine::AnimatorId Jump{"Jump"};
inline constexpr Engine::AnimatorId Walk{"Walk"};
inline constexpr Engine::AnimatorId Moving{"Moving"};
inline constexpr Engine::AnimatorId Pursuit{"Pursuit"};
inline constexpr Engine::AnimatorId MoveSpeed{"MoveSpeed"};
inline constexpr Engine::AnimatorId Deactivate{"Deactivate"};
inline constexpr Engine::AnimatorId Offset{"Offset"};
inline constexpr Engine::AnimatorId Activate{"Activate"};
inline constexpr Engine::AnimatorId MoveToRepair{"MoveToRepair"};
inline constexpr Engine::AnimatorId StartRepair{"StartRepair"};
inline constexpr Engine::AnimatorId Freeze{"Freeze"};
inline constexpr Engine::AnimatorId Unfreeze{"Unfreeze"};
inline constexpr Engine::AnimatorId Claim{"Claim"};
inline constexpr Engine::AnimatorId RunToHunter{"RunToHunter"};
inline constexpr Engine::AnimatorId WaitForHunter{"WaitForHunter"};
inline constexpr Engine::AnimatorId RunAwayFromHunter{"RunAwayFromHunter"};
inline constexpr Engine::AnimatorId StartWandering{"StartWandering"};
inline constexpr Engine::AnimatorId RunToPlayer{"RunToPlayer"};
inline constexpr Engine::AnimatorId TakeDamage{"TakeDamage"};
inline constexpr Engine::AnimatorId LookAround{"LookAround"};
inline constexpr Engine::AnimatorId LookBackAtHunter{"LookBackAtHunter"};

}  // namespace Game::inline Constants::AnimatorHash
