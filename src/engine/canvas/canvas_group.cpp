/*
 * Applies a group's fade and touch settings to the inherited state, and answers separately whether
 * interaction is allowed.
 */
#include "engine/canvas/canvas_group.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetObject().GetComponents<CanvasGroup>()) {
            // One locked group is enough; an interactable one nearer the object cannot unlock it.
            if (group->IsEnabled() && !group->_interactable) {
                return false;
            }
        }
    }
    return true;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    state.tint.a *= _alpha;
    state.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace Engine
