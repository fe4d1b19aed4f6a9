/*
 * Maps reaction types to effects set by content and shows one of them.
 */
#include "units/views/unit_reaction_component.h"

#include "gameplay/feedback/effect.h"

namespace Game {

void UnitReactionComponent::Describe(Engine::Fields& fields) {
    fields("infos", _infos);
}

void UnitReactionComponent::HideAll() {
    for (const auto& [type, effect] : _infos) {
        effect->Hide();
    }
}

void UnitReactionComponent::ShowReaction(ReactionType type) {
    if (const auto found = _infos.find(type); found != _infos.end()) {
        // Hiding comes after the lookup, so a type without an effect leaves the current one
        // showing.
        HideAll();
        found->second->Show();
    }
}

}  // namespace Game
