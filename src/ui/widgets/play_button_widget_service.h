/*
 * Declares the play button's data, presenter and service. The presenter keeps the level index from
 * its setup data and, on a click, calls back into the service that created it. That service needs
 * the level, chapter and state services to start the level.
 */
#pragma once

#include "ui/framework/widget_service.h"
#include "ui/widgets/play_button_view.h"

namespace Game {

// This header holds only references to these three, so declarations are enough; the .cpp includes
// the definitions.
class IChapterService;
class IGameStateMachine;
class ILevelService;

struct PlayButtonWidgetData final : IWidgetData {
    // Explicit, so that a bare number does not turn into widget data unnoticed.
    explicit PlayButtonWidgetData(int selectedLevelIndex = 0)
        : SelectedLevelIndex(selectedLevelIndex) {}

    int SelectedLevelIndex;  ///< Within the current chapter.
};

class IPlayButtonWidgetService : public IWidgetService<PlayButtonView, PlayButtonWidgetData> {
public:
    /// Starts that level of the current chapter. False, and nothing happens, if it is locked.
    virtual bool TryLoadLevel(GameMode role, int levelIndex) = 0;
};

class PlayButtonPresenter final : public WidgetPresenter<PlayButtonView, PlayButtonWidgetData> {
public:
    PlayButtonPresenter(PlayButtonView& view, IPlayButtonWidgetService& widgetService)
        : WidgetPresenter(view), _widgetService(widgetService) {}

    void Initialize() override;

private:
    void SetupInternal(const PlayButtonWidgetData& data) override;
    void ButtonClickHandler();

    // The service passes itself in here, so it must outlive the presenters it creates.
    IPlayButtonWidgetService& _widgetService;
    // Holds the same default as the data until `SetupInternal` replaces it.
    int _selectedLevelIndex = 0;
};

class PlayButtonWidgetService final
    : public WidgetService<IPlayButtonWidgetService, PlayButtonPresenter> {
public:
    PlayButtonWidgetService(ILevelService& levelService, IGameStateMachine& stateMachine,
                            IChapterService& chapterService)
        : _levelService(levelService),
          _stateMachine(stateMachine),
          _chapterService(chapterService) {}

    bool TryLoadLevel(GameMode role, int levelIndex) override;

private:
    std::shared_ptr<PlayButtonPresenter> CreatePresenter(PlayButtonView& view) override;

    ILevelService& _levelService;
    IGameStateMachine& _stateMachine;
    IChapterService& _chapterService;
};

}  // namespace Game
