#pragma once

#include <map>
#include <vector>

#include "engine/canvas/layout/line_layout.h"
#include "engine/scene/template.h"
#include "ui/progress/location_progress_part.h"

namespace Game {

struct LocationProgressInfo {
    Engine::Asset<Engine::Sprite> CurrentLocationIcon;
    Engine::Asset<Engine::Sprite> NextLocationIcon;
    std::vector<LevelType> Steps;
    int CurrentIndex = 0;
};

/// The levels of a location in a row, between its picture and that of the next location.
class LocationsProgressBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Throws for a type of level that has no template.
    void Load(const LocationProgressInfo& info);
    /// Moves on to that step. The first step, or one past the bar, only ends the flicker.
    void NextStep(int stepIndex);
    Color GetColor(int current, int index) const;

private:
    void FillParts(const std::vector<LevelType>& steps, int currentStepIndex);
    void UpdateSize();
    void Flicker(int index);

    Color _completedColor;
    Color _currentColor;
    Color _lockedColor;
    Engine::Handle<Engine::Image> _currentLocationImage;
    Engine::Handle<Engine::Image> _nextLocationImage;
    Engine::Handle<Engine::RowLayout> _barHorizontalLayout;
    Engine::Asset<LocationProgressPartAnimation> _selectedAnimation;  ///< Optional.
    Engine::Handle<Engine::RectTransform> _partsContainer;
    Engine::Handle<Engine::RowLayout> _partsHorizontalLayout;
    std::map<LevelType, Engine::TemplateOf<LocationProgressPart>> _partPrefabs;
    std::vector<Engine::Handle<LocationProgressPart>> _parts;

    Engine::Tween _flicker;
};

}  // namespace Game
