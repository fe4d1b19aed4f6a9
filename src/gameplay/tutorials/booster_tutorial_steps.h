/*
 * Holds the booster tutorial's steps as one mixed list from content and serves them split by role.
 * The repository copies the entries once, in its constructor, so later changes to the collection
 * do not reach it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "gameplay/game_mode.h"
#include "gameplay/power_ups/power_up_type.h"

namespace Game {

/// Explains one booster. A role's steps come in the order of the HUD's buttons.
struct BoosterTutorialStepInfo {
    GameMode Role = GameMode::Victim;
    PowerUpType Type = PowerUpType::Speed;
    std::string Description;
    float Duration = 0.0f;  ///< Seconds of play between this step's tap and the next step.

    void Describe(Engine::Fields& fields) {
        fields("role", Role);
        fields("type", Type);
        fields("description", Description);
        fields("duration", Duration);
    }
};

class BoosterTutorialStepInfoCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("infos", Infos); }

    std::vector<BoosterTutorialStepInfo> Infos;
};

class IBoosterTutorialStepRepository {
public:
    virtual ~IBoosterTutorialStepRepository() = default;

    virtual const std::vector<BoosterTutorialStepInfo>& GetSteps(GameMode role) const = 0;
};

class BoosterTutorialStepRepository final : public IBoosterTutorialStepRepository {
public:
    explicit BoosterTutorialStepRepository(const BoosterTutorialStepInfoCollection& collection) {
        for (const BoosterTutorialStepInfo& info : collection.Infos) {
            // Appending keeps the relative order of the content: victim A, hunter B, victim C
            // gives the victim A, C and the hunter B.
            _infos[info.Role].push_back(info);
        }
    }

    const std::vector<BoosterTutorialStepInfo>& GetSteps(GameMode role) const override {
        // `at` works on a const map and throws for a role that has no entry, where `[]` would
        // insert one.
        return _infos.at(role);
    }

private:
    // Both roles start with an empty list, so a role without steps yields no steps instead of an
    // exception.
    std::map<GameMode, std::vector<BoosterTutorialStepInfo>> _infos{{GameMode::Victim, {}},
                                                                    {GameMode::Hunter, {}}};
};

}  // namespace Game
