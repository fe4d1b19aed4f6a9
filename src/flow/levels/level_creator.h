#pragma once

#include "engine/scene/template.h"
#include "flow/levels/gameplay_level_info.h"

namespace Game {

/// Makes a level from a template instead of a scene, one at a time.
class LevelCreator {
public:
    GameplayLevelInfo& Create(const Engine::TemplateOf<GameplayLevelInfo>& info) {
        Clear();
        _level = info.Instantiate();
        return *_level;
    }

    void Clear() {
        if (_level) {
            _level->GetObject().Destroy();
        }
        _level = nullptr;
    }

private:
    Engine::Handle<GameplayLevelInfo> _level;
};

}  // namespace Game
