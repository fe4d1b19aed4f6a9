/*
 * Enters the canvas's concrete types in the caller's type table: the canvas and its groups, what
 * it draws, its layouts and its controls.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/check_box.h"
#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/controls/joystick.h"
#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/controls/scroll_area.h"
#include "engine/canvas/controls/text_input.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/layout/safe_area_fitter.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/text/world_text.h"
#include "engine/scene/type_table.h"

namespace Engine {

// `Graphic` and `Pressable` are left out: both have pure virtual methods, so only the classes
// built on them can be created.
void RegisterCanvasTypes(TypeTable& types) {
    types.Add<Canvas, RectTransform, CanvasGroup, Mask>();
    types.Add<Image, TouchArea, Text, WorldText, Font>();
    types.Add<RowLayout, ColumnLayout, GridLayout, SafeAreaFitter>();
    types.Add<PlainButton, CheckBox, TextInput, EventTrigger, ScrollArea, Joystick>();
}

}  // namespace Engine
