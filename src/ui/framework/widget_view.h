#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

class IWidgetView {
public:
    virtual ~IWidgetView() = default;
};

/// A part of a screen that has a presenter of its own while it is registered with its service.
class WidgetView : public Engine::Component, public IWidgetView {};

}  // namespace Game
