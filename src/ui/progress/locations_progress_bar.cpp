/*
 * Lays out a location's levels as a row of coloured parts between two pictures and keeps the
 * current one flickering. Load first has FillParts make, show and colour the parts and size their
 * container, then calls UpdateSize, which reads that container's width. NextStep recolours two
 * parts and moves the flicker on. Both paths share one tween handle and kill the running flicker
 * before they start another.
 */
#include "ui/progress/locations_progress_bar.h"

#include <stdexcept>

#include "ui/progress/progress_parts_bar.h"

namespace Game {

void LocationsProgressBar::Describe(Engine::Fields& fields) {
    fields("completedColor", _completedColor);
    fields("currentColor", _currentColor);
    fields("lockedColor", _lockedColor);
    fields.Required("currentLocationImage", _currentLocationImage);
    fields.Required("nextLocationImage", _nextLocationImage);
    fields.Required("barHorizontalLayout", _barHorizontalLayout);
    fields("selectedAnimation", _selectedAnimation);
    fields.Required("partsContainer", _partsContainer);
    fields.Required("partsHorizontalLayout", _partsHorizontalLayout);
    fields("partPrefabs", _partPrefabs);
    fields("parts", _parts);
}

void LocationsProgressBar::Load(const LocationProgressInfo& info) {
    _currentLocationImage->SetSprite(info.CurrentLocationIcon);
    _nextLocationImage->SetSprite(info.NextLocationIcon);
    FillParts(info.Steps, info.CurrentIndex);
    UpdateSize();
}

void LocationsProgressBar::NextStep(int stepIndex) {
    // Killing puts the flickering part back to its own colour and size before another takes over.
    _flicker.Kill();
    if (stepIndex >= 1 && stepIndex < int(_parts.size())) {
        _parts[stepIndex - 1]->SetColor(_completedColor);
        _parts[stepIndex]->SetColor(_currentColor);
        Flicker(stepIndex);
    }
}

Color LocationsProgressBar::GetColor(int current, int index) const {
    if (index == current) {
        return _currentColor;
    }
    // With current at 2, parts 0 and 1 are completed, 2 is current and those from 3 on are locked.
    return index < current ? _completedColor : _lockedColor;
}

void LocationsProgressBar::FillParts(const std::vector<LevelType>& steps, int currentStepIndex) {
    _flicker.Kill();
    while (_parts.size() < steps.size()) {
        const LevelType type = steps[_parts.size()];
        const auto prefab = _partPrefabs.find(type);
        if (prefab == _partPrefabs.end()) {
            throw std::invalid_argument(Engine::Format("No part for a level of type {0}", type));
        }
        _parts.emplace_back(prefab->second.Instantiate(&_partsContainer->GetTransform()));
    }
    for (int i = 0; i < int(_parts.size()); ++i) {
        // Parts beyond the steps are hidden, not destroyed, so that a longer location can use them
        // again.
        _parts[i]->GetObject().SetActive(i < int(steps.size()));
        _parts[i]->SetColor(GetColor(currentStepIndex, i));
    }
    // The first part's width stands for that of all the parts.
    const float partWidth =
        _parts.empty() ? 0.0f : Engine::RectTransform::Of(_parts.front()->GetObject()).Size().x;
    FitPartsContainer(*_partsContainer, partWidth, _partsHorizontalLayout->Spacing(),
                      int(steps.size()));
    Flicker(currentStepIndex);
}

void LocationsProgressBar::UpdateSize() {
    const float icon = _currentLocationImage->GetRectTransform().Size().x;
    const Engine::Margins& padding = _barHorizontalLayout->Padding();
    // Only the current location's picture is measured, and it counts for both. Parts of 300, a
    // picture of 80, spacing of 10 and padding of 20 on each side give 300 + 2 * 90 + 40 = 520.
    const float width = _partsContainer->Size().x +
                        2.0f * (icon + _barHorizontalLayout->Spacing()) + padding.left +
                        padding.right;
    Engine::RectTransform& rect = Engine::RectTransform::Of(GetObject());
    rect.SetSize({width, rect.Size().y});
}

void LocationsProgressBar::Flicker(int index) {
    if (_selectedAnimation && index >= 0 && index < int(_parts.size())) {
        _flicker = _selectedAnimation->Play(*_parts[index]);
    }
}

}  // namespace Game
