/*
 * Binds the row's parts and sets tick, opacity and strikethrough together, so that nothing of the
 * previous look is left over.
 */
#include "ui/hud/task_item.h"

namespace Game {

void TaskItem::Describe(Engine::Fields& fields) {
    fields("deactivatedAlpha", _deactivatedAlpha);
    fields.Required("checkbox", _checkbox);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("canvasGroup", _canvasGroup);
}

void TaskItem::SetLook(bool isDone, float alpha) {
    _checkbox->SetOn(isDone);
    _canvasGroup->SetAlpha(alpha);
    _descriptionText->SetStrikethrough(isDone);
}

}  // namespace Game
