#pragma once

#include <map>

#include "units/reactions/reaction_type.h"
#include "units/views/unit_component.h"

namespace Game {

class Effect;

/// The bubbles over a unit's head. At most one shows at a time.
///
///     "UnitReactionComponent": {"infos": {"Attention": "AlertBubble", "Question":
///     "PuzzledBubble"}}
class UnitReactionComponent final : public UnitComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize() override { HideAll(); }

    void HideAll();
    /// A reaction that has no bubble changes nothing.
    void ShowReaction(ReactionType type);

private:
    std::map<ReactionType, Engine::Handle<Effect>> _infos;
};

}  // namespace Game
