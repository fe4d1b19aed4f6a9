#pragma once

#include <string>
#include <vector>

#include "engine/scene/addressables.h"

namespace Game {

struct SceneInfo {
    std::string Id;
    Engine::AssetReference SceneReference;

    void Describe(Engine::Fields& fields);
};

/// The scenes that can be loaded by id.
class SceneCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("infos", _infos); }

    const std::vector<SceneInfo>& Infos() const { return _infos; }

private:
    std::vector<SceneInfo> _infos;
};

}  // namespace Game
