#include "engine/audio/audio_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterAudioTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine
