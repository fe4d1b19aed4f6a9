// The layers of project.json that code refers to.
#pragma once

#include "engine/scene/project.h"

namespace Game::inline Constants::Layer {

// clang-format off
inline Engine::LayerId Default() { return Engine::LayerId::Of("Default"); }
// A function and not a constant: LayerId::Of runs at each call and not during static
// initialization, so nothing here depends on the order in which globals are set up.
inline Engine::LayerId Player() { return Engine::LayerId::Of("Player"); }
inline Engine::LayerId Enemy() { return Engine::LayerId::Of("Enemy"); }
inline Engine::LayerId Projectile() { return Engine::LayerId::Of("Projectile"); }

inline Engine::LayerMask DefaultMask() { return Engine::LayerMask::Of(Default()); }
inline Engine::LayerMask PlayerMask() { return Engine::LayerMask::Of(Player()); }
inline Engine::LayerMask EnemyMask() { return Engine::LayerMask::Of(Enemy()); }
// Made straight from the layer's name, as this layer has no id function above.
inline Engine::LayerMask RepairItemMask() { return Engine::LayerMask::Of({"RepairItem"}); }
// clang-format on

}  // namespace Game::inline Constants::Layer
