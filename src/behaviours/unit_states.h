// Every state, for those who name one to `IUnitBehaviourService`.
#pragma once

#include "behaviours/hunter/hunter_chase_state.h"
#include "behaviours/hunter/hunter_patrol_states.h"
#include "behaviours/hunter/hunter_player_states.h"
#include "behaviours/victim/victim_fate_states.h"
#include "behaviours/victim/victim_player_states.h"
#include "behaviours/victim/victim_repair_states.h"
#include "behaviours/victim/victim_roaming_states.h"
#include "behaviours/victim/victim_run_states.h"
