/*
 * Projects a world point onto the screen after each camera update and moves a UI element there,
 * either from a transform with an offset or from a fixed position.
 */
#include "ui/anchoring/snap_ui_to_world.h"

namespace Game {

void SnapUiToWorldPoint::Describe(Engine::Fields& fields) {
    fields("ui", _ui);
    fields("snapPoint", _snapPoint);
    fields("offset", _offset);
    fields("scaleOffsetByCanvas", _scaleOffsetByCanvas);
    // The flag must be read first: `Start` dereferences the canvas only when it is set.
    if (_scaleOffsetByCanvas) {
        fields.Required("canvas", _canvas);
    } else {
        fields("canvas", _canvas);
    }
}

void SnapUiToWorldPoint::Awake() {
    if (!_ui) {
        _ui = GetTransform();
    }
}

void SnapUiToWorldPoint::Start() {
    if (_scaleOffsetByCanvas) {
        // Applied once, so later scale changes have no effect: 10 units at scale 1.5 stay 15
        // pixels.
        _offset *= _canvas->LocalScale().y;
    }
}

void SnapUiToWorldPoint::Follow(const Engine::Camera& camera) {
    if (_ui && _snapPoint) {
        _ui->SetPosition(camera.WorldToScreenPoint(_snapPoint->Position()) + _offset);
    }
}

void SnapUiToWorldPosition::Describe(Engine::Fields& fields) {
    fields.Required("ui", _ui);
    fields("snapPosition", _snapPosition);
}

void SnapUiToWorldPosition::Follow(const Engine::Camera& camera) {
    if (_ui) {
        _ui->SetPosition(camera.WorldToScreenPoint(_snapPosition));
    }
}

}  // namespace Game
