/*
 * Names the fields of a scene entry, of which only the id is required.
 */
#include "foundation/scenes/scene_collection.h"

namespace Game {

void SceneInfo::Describe(Engine::Fields& fields) {
    fields.Required("id", Id);
    fields("sceneReference", SceneReference);
}

}  // namespace Game
