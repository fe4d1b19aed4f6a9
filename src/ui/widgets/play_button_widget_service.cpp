/*
 * Leads a click on the play button to the loading of a level. The presenter joins the view's role
 * with the level index from its last setup, the service adds the current chapter, and the loading
 * state is entered only once the level service has accepted all three.
 */
#include "ui/widgets/play_button_widget_service.h"

#include "engine/core/log.h"
#include "flow/chapters/chapter_service.h"
#include "flow/levels/level_service.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/load_level_state.h"

namespace Game {

void PlayButtonPresenter::Initialize() {
    View().Button().OnClick.Subscribe(this, &PlayButtonPresenter::ButtonClickHandler);
}

void PlayButtonPresenter::SetupInternal(const PlayButtonWidgetData& data) {
    _selectedLevelIndex = data.SelectedLevelIndex;
}

void PlayButtonPresenter::ButtonClickHandler() {
    // On success the lobby has closed, and this presenter is gone with it.
    if (!_widgetService.TryLoadLevel(View().Role(), _selectedLevelIndex)) {
        Engine::Log::Warning("Can't set level");
    }
}

bool PlayButtonWidgetService::TryLoadLevel(GameMode role, int levelIndex) {
    // The chapter is read at the click, not at the setup, so the index counts within whichever
    // chapter is current by then.
    if (!_levelService.TrySetLevelData(role, _chapterService.CurrentChapterIndex(), levelIndex)) {
        return false;
    }
    _stateMachine.Enter<LoadLevelState>();
    return true;
}

std::shared_ptr<PlayButtonPresenter> PlayButtonWidgetService::CreatePresenter(
    PlayButtonView& view) {
    return std::make_shared<PlayButtonPresenter>(view, *this);
}

}  // namespace Game
