#pragma once

#include <vector>

#include "engine/canvas/layout/line_layout.h"
#include "engine/core/tween.h"
#include "foundation/scene_pool/pool_manager.h"
#include "ui/progress/progress_bar.h"

namespace Game {

/// How the mark of a finished part grows.
class ShowPartAnimation final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Tween Use(Engine::Transform& part) const;

private:
    float _endValue = 1.0f;
    float _duration = 0.0f;  ///< Seconds.
};

class ProgressPart final : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;

    void Complete(const ShowPartAnimation& animation);
    void Reset() { _completeImage->SetActive(false); }

private:
    Engine::Handle<Engine::SceneObject> _completeImage;
};

/// A bar with one part for each step of a level.
class ProgressPartsBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }

    void LoadLevel(int level, int steps);
    void UpdateLevels(int level) const { _numbers.Show(level); }
    /// Marks that step, counted from 1, as done. Ignores a step that it has no part for.
    void UpdateProgress(int step);
    void Reset();

private:
    void FillParts(int steps);

    LevelNumbers _numbers;
    Engine::Asset<ShowPartAnimation> _showPartAnimation;
    Engine::Handle<Engine::RectTransform> _partsContainer;
    Engine::Handle<Engine::RowLayout> _horizontalLayout;
    Engine::TemplateOf<ProgressPart> _part;
    std::vector<Engine::Handle<ProgressPart>> _parts;

    PoolManager* _poolManager = nullptr;
};

/// Makes `container` as wide as `count` parts in a row.
void FitPartsContainer(Engine::RectTransform& container, float partWidth, float spacing, int count);

}  // namespace Game
