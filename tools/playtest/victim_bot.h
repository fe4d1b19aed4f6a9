#pragma once

#include "engine/core/owner.h"
#include "playtest/senses.h"
#include "playtest/steering.h"

namespace Game {
class FinishTrigger;
class GameplayLevelInfo;
}  // namespace Game

namespace Playtest {

/// Does the tasks, the nearest safe one first, runs when the hunter comes, and leaves by the door.
class VictimBot {
public:
    VictimBot(Fingers& fingers, const Senses& senses);

    /// A few times a second.
    void Think();
    /// In every frame.
    void Act();

private:
    void ChooseTask();
    bool MustFlee() const;
    Engine::Vec3 Refuge() const;

    const Senses& _senses;
    Steering _steering;
    Engine::Handle<Game::GameplayLevelInfo> _level;
    Engine::Handle<Game::FinishTrigger> _finish;
    Engine::Handle<Game::RepairItem> _task;
    Sighting _hunter;
    Engine::Vec3 _goal;
    Engine::Vec3 _refuge;
    bool _isFleeing = false;
    bool _isLeaving = false;
};

}  // namespace Playtest
