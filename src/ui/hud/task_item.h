/*
 * A task row with three looks, which `SetLook` makes from a done flag and an opacity. Each look
 * sets everything anew, so they may follow one another in any order.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/check_box.h"
#include "engine/canvas/text/text.h"

namespace Game {

/// One row of the task list.
class TaskItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetDescription(std::string text) { _descriptionText->SetText(std::move(text)); }
    void Activate() { SetLook(false, 1.0f); }
    void Deactivate() { SetLook(false, _deactivatedAlpha); }
    // As faint as a deactivated row; the tick and the strikethrough tell them apart.
    void Complete() { SetLook(true, _deactivatedAlpha); }

private:
    void SetLook(bool isDone, float alpha);

    float _deactivatedAlpha = 0.5f;
    Engine::Handle<Engine::CheckBox> _checkbox;
    Engine::Handle<Engine::Text> _descriptionText;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game
