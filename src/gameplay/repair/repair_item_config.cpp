/*
 * Binds the settings of a repair item to its data, and hands the outline style on to the outlines
 * below it.
 */
#include "gameplay/repair/repair_item_config.h"

#include "engine/render/outline.h"

namespace Game {

void RepairItemConfig::Describe(Engine::Fields& fields) {
    fields("startDelay", startDelay);
    fields("activationDuration", activationDuration);
    fields("activationCheckLayers", activationCheckLayers);
    fields("botPoint", botPoint);
    fields.Required("uiPoint", uiPoint);
    fields.Required("centerPoint", centerPoint);
    fields("flourish", flourish);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    // `RepairItem::Progression` divides by this duration, so zero is turned away on loading.
    if (fields.IsReading() && activationDuration <= 0.0f) {
        throw Engine::DataError("activationDuration must be above 0");
    }
}

void RepairItemConfig::Awake() {
    // Copied once; a later change of these fields does not reach the outlines by itself.
    for (Engine::Outline* outline : GetComponentsInChildren<Engine::Outline>()) {
        outline->color = outlineColor;
        outline->width = outlineWidth;
    }
}

}  // namespace Game
