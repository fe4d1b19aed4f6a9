// Every game state, for code that names several.
#pragma once

#include "flow/states/continue_gameplay_state.h"
#include "flow/states/game_over_state.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/gameplay_state.h"
#include "flow/states/initialize_state.h"
#include "flow/states/load_level_state.h"
#include "flow/states/lobby_state.h"
#include "flow/states/select_power_up_state.h"
#include "flow/states/start_game_state.h"
#include "flow/states/victory_state.h"
