/*
 * Config with two flags that say whether the tutorial and the power-ups tutorial count as
 * completed; both start false.
 */
#pragma once

#include "engine/scene/asset.h"

namespace Game {

class ProjectSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        fields("isTutorialCompleted", isTutorialCompleted);
        fields("isPowerUpsTutorialCompleted", isPowerUpsTutorialCompleted);
    }

    bool isTutorialCompleted = false;
    bool isPowerUpsTutorialCompleted = false;
};

}  // namespace Game
