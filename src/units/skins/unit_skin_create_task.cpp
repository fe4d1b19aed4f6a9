/*
 * Takes each configured view from its pool, resets and hides it, and then awaits its materials one
 * by one. Only when all views are complete are they activated and passed to the callback. Until
 * then `_views` records what has to go back to the pools, on failure or through ReleaseViews.
 */
#include "units/skins/unit_skin_create_task.h"

#include <stdexcept>

#include "engine/render/material.h"
#include "foundation/assets/resources_service.h"
#include "foundation/pools/game_object_pools_service.h"
#include "units/skins/skin_view.h"
#include "units/skins/unit_skin_config.h"

namespace Game {

Engine::Task UnitSkinCreateTask::ExecuteAsync(Callback onCreated) {
    try {
        co_await CreateViewsAsync();
    } catch (const std::exception&) {
        ReleaseViews();
        throw;
    }
    // Emptied before the callback, so that a later ReleaseViews cannot give back views that now
    // belong to the receiver.
    const std::vector<CreatedView> views = std::exchange(_views, {});
    for (const CreatedView& created : views) {
        created.view->GetObject().SetActive(true);
    }
    onCreated(views);
}

void UnitSkinCreateTask::ReleaseViews() {
    for (const CreatedView& created : std::exchange(_views, {})) {
        // A handle may have become empty while materials were loading.
        if (created.view) {
            _poolsService.Release(created.view->GetObject());
        }
    }
}

Engine::Task UnitSkinCreateTask::CreateViewsAsync() {
    for (const UnitSkinViewConfig& config : _skinConfig.ViewConfigs) {
        const Engine::Handle<SkinView> view = _poolsService.Get<SkinView>(*config.PoolConfig);
        // Recorded before the first await, so that ReleaseViews also finds a view whose materials
        // are still loading.
        _views.push_back({config.Type, view});
        view->Initialize();
        view->GetObject().SetActive(false);

        for (std::size_t renderer = 0; renderer < config.MaterialMap.size(); ++renderer) {
            SkinView::Materials materials;
            for (const AssetId& id : config.MaterialMap[renderer].MaterialIdList) {
                materials.push_back(
                    co_await _resourcesService.LoadAssetAsync<Engine::Material>(id));
                if (!materials.back()) {
                    throw std::runtime_error(
                        Engine::Format("Skin [{0}] lacks {1}", _skinConfig.Id(), id));
                }
            }
            view->SetMaterials(int(renderer), materials);
        }
    }
}

}  // namespace Game
