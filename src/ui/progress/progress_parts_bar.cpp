/*
 * Shows a level's steps as a row of pooled parts, each with a mark that grows when its step is
 * done. LoadLevel sets the numbers and fits the row to the steps, UpdateProgress completes one
 * part, and Reset hides the marks. Loading leaves the marks as they are, so clearing them is up to
 * Reset. Construct has to come before the first load that needs new parts.
 */
#include "ui/progress/progress_parts_bar.h"

#include <algorithm>

#include "engine/scene/tweens.h"

namespace Game {

void ShowPartAnimation::Describe(Engine::Fields& fields) {
    fields("endValue", _endValue);
    fields("duration", _duration);
}

Engine::Tween ShowPartAnimation::Use(Engine::Transform& part) const {
    return Engine::Tweens::Scale(part, _endValue, _duration);
}

void ProgressPart::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields.Required("completeImage", _completeImage);
}

void ProgressPart::Complete(const ShowPartAnimation& animation) {
    _completeImage->SetActive(true);
    // The mark may still have its full size from an earlier run, and would then have no room to
    // grow.
    _completeImage->GetTransform().SetLocalScale(Vec3::Zero);
    animation.Use(_completeImage->GetTransform());
}

void ProgressPartsBar::Describe(Engine::Fields& fields) {
    _numbers.Describe(fields);
    fields.Required("showPartAnimation", _showPartAnimation);
    fields.Required("partsContainer", _partsContainer);
    fields.Required("horizontalLayout", _horizontalLayout);
    fields.Required("part", _part);
    fields("parts", _parts);
}

void ProgressPartsBar::LoadLevel(int level, int steps) {
    UpdateLevels(level);
    FillParts(steps);
}

void ProgressPartsBar::UpdateProgress(int step) {
    if (step >= 1 && step <= int(_parts.size())) {
        // Steps count from 1 and parts from 0, so step 3 completes part 2.
        _parts[step - 1]->Complete(*_showPartAnimation);
    }
}

void ProgressPartsBar::Reset() {
    for (const auto& part : _parts) {
        part->Reset();
    }
}

void ProgressPartsBar::FillParts(int steps) {
    while (int(_parts.size()) < steps) {
        _parts.emplace_back(_poolManager->PopOrCreate(_part, &_partsContainer->GetTransform()));
    }
    for (int i = 0; i < int(_parts.size()); ++i) {
        _parts[i]->GetObject().SetActive(i < steps);
    }
    const float partWidth =
        _parts.empty() ? 0.0f : Engine::RectTransform::Of(_parts.front()->GetObject()).Size().x;
    FitPartsContainer(*_partsContainer, partWidth, _horizontalLayout->Spacing(), steps);
}

void FitPartsContainer(Engine::RectTransform& container, float partWidth, float spacing,
                       int count) {
    // Three parts of 40 with a spacing of 10 make 140. No parts make -10, which is raised to 0.
    const float width = partWidth * float(count) + spacing * float(count - 1);
    container.SetSize({std::max(width, 0.0f), container.Size().y});
}

}  // namespace Game
