#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// The player's ears; it belongs on the camera. Of several, the one enabled last hears. Without
/// any, positional sources are silent.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
