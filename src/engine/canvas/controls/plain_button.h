#pragma once

#include "engine/canvas/controls/pressable.h"

namespace Engine {

/// The canvas's own button. It is as large as the graphics on and under its object.
class PlainButton final : public Pressable {
public:
    Signal<> OnClick;

private:
    void Clicked() override { OnClick(); }
};

}  // namespace Engine
