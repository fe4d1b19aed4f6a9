/*
 * Puts chapter info on the lobby's two pages, one for open chapters and one for closed ones. Each
 * ShowChapter overload fills its own page first and then calls ShowPage, which sets the shared
 * background and switches between the pages. The locked page in turn chooses its button from the
 * chapter's state.
 */
#include "ui/screens/lobby/lobby_screen_view.h"

namespace Game {

void LobbyLockedPanelView::Describe(Engine::Fields& fields) {
    fields.Required("lockedChapterName", _lockedChapterName);
    fields.Required("levelProlaroidImages", _levelProlaroidImages);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("noKeysToUnlockButton", _noKeysToUnlockButton);
    fields.Required("unlockPreviousChapterButton", _unlockPreviousChapterButton);
    fields.Required("keysToUnlock", _keysToUnlock);
    fields.Required("noKeysToUnlock", _noKeysToUnlock);
}

void LobbyLockedPanelView::Load(const LockedChapterInfo& info) {
    _lockedChapterName->SetText(info.Chapter);
    // Goes by the picture slots, not the sprites: with 3 slots and 2 sprites the third slot is set
    // to null, so no picture of an earlier chapter stays behind. Sprites beyond the slots are left
    // out.
    for (std::size_t i = 0; i < _levelProlaroidImages.size(); ++i) {
        _levelProlaroidImages[i]->SetSprite(i < info.LevelsSprites.size() ? info.LevelsSprites[i]
                                                                          : nullptr);
    }
    const bool canUnlock = info.State == LockedChapterState::CanUnlock;
    const bool lacksKeys = info.State == LockedChapterState::NoKeyToUnlock;
    _unlockButton->GetObject().SetActive(canUnlock);
    _noKeysToUnlockButton->GetObject().SetActive(lacksKeys);
    // The fallback for every state but the two above, so exactly one of the three buttons is
    // active.
    _unlockPreviousChapterButton->GetObject().SetActive(!canUnlock && !lacksKeys);
    _keysToUnlock->SetText(info.KeysToUnlock);
    _noKeysToUnlock->SetText(info.NoKeysToUnlock);
}

void LobbyScreenView::Describe(Engine::Fields& fields) {
    ScreenView::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("chapterText", _chapterText);
    fields.Required("levelsScroll", _levelsScroll);
    fields.Required("levelsPolaroids", _levelsPolaroids);
    fields.Required("playButtons", _playButtons);
    fields.Required("storeButton", _storeButton);
    fields.Required("consumableCounters", _consumableCounters);
    fields.Required("nextChapterButton", _nextChapterButton);
    fields.Required("prevChapterButton", _prevChapterButton);
    fields.Required("background", _background);
    fields.Required("keysToUnlock", _keysToUnlock);
    fields.Required("lobbyPanel", _lobbyPanel);
    fields.Required("lockedPanel", _lockedPanel);
    fields.Required("noKeysFeedbackText", _noKeysFeedbackText);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("dailyRewardsButton", _dailyRewardsButton);
    fields.Required("hapticClickViews", _hapticClickViews);
}

void LobbyScreenView::ShowChapter(const UnlockedChapterInfo& info) {
    _titleText->SetText(info.Title);
    _chapterText->SetText(info.Chapter);
    // Loading has to come before selecting: it ends by laying the items out for the new number of
    // available levels, and SelectItem then centres one of them in that layout.
    _levelsPolaroids->LoadLevels(info.Levels);
    _levelsScroll->SelectItem(info.CurrentLevelIndex);
    _keysToUnlock->SetValue(info.KeysForNextChapter);
    // A chapter without a text for the next chapter's keys shows no badge.
    _keysToUnlock->GetObject().SetActive(!info.KeysForNextChapter.empty());
    ShowPage(info, false);
}

void LobbyScreenView::ShowChapter(const LockedChapterInfo& info) {
    _lockedPanel->Load(info);
    ShowPage(info, true);
}

void LobbyScreenView::ShowPage(const ChapterInfo& info, bool isLocked) {
    _background->SetSprite(info.Background);
    _lobbyPanel->SetActive(!isLocked);
    _lockedPanel->GetObject().SetActive(isLocked);
    // Runs at each chapter shown, so the message about missing keys does not carry over to another
    // page.
    _noKeysFeedbackText->Hide();
}

}  // namespace Game
