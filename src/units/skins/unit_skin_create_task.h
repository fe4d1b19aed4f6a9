#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "units/skins/skin_type.h"

namespace Game {

class IGameObjectPoolsService;
class IResourcesService;
class SkinView;
class UnitSkinConfig;

/// Takes the views of one skin from their pools and loads their materials, one after another. The
/// views stay hidden until all are ready. Destroying it ends the work.
class UnitSkinCreateTask final : public Engine::Owner {
public:
    struct CreatedView {
        SkinType type;
        Engine::Handle<SkinView> view;
    };
    using Callback = std::function<void(const std::vector<CreatedView>&)>;

    UnitSkinCreateTask(const UnitSkinConfig& skinConfig, IGameObjectPoolsService& poolsService,
                       IResourcesService& resourcesService)
        : _skinConfig(skinConfig),
          _poolsService(poolsService),
          _resourcesService(resourcesService) {}

    /// Hands the views over to `onCreated`, which may destroy the task. If a load fails, they go
    /// back to their pools instead, and the error is logged.
    Engine::Task ExecuteAsync(Callback onCreated);
    /// Gives back the views that it still holds.
    void ReleaseViews();

private:
    Engine::Task CreateViewsAsync();

    const UnitSkinConfig& _skinConfig;
    IGameObjectPoolsService& _poolsService;
    IResourcesService& _resourcesService;
    std::vector<CreatedView> _views;
};

}  // namespace Game
