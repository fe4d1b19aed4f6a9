#pragma once

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// Hides its object on a device without keys.
class KeyboardHint final : public Engine::Component {
public:
    void Start() override { GetObject().SetActive(Engine::Device::Get().hasKeyboard); }
};

}  // namespace Game
