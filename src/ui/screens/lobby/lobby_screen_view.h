/*
 * Holds the lobby's view: the handles to its scene objects, the page of a closed chapter and the
 * badge for the next chapter's keys. The presenter passes chapter info in through ShowChapter and
 * reaches buttons, lists and the carousel through accessors. The view itself decides nothing about
 * what a click does.
 */
#pragma once

#include <vector>

#include "engine/canvas/controls/plain_button.h"
#include "ui/controls/button.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/lobby/animated_text.h"
#include "ui/screens/lobby/level_presentation_view.h"
#include "ui/widgets/consumable_counter_view.h"
#include "ui/widgets/haptic_click_view.h"
#include "ui/widgets/play_button_view.h"

namespace Game {

/// The badge with the keys that the next chapter needs.
class KeysToUnlock final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("text", _text); }
    // Takes the text by value and moves it on, so a temporary is not copied here.
    void SetValue(std::string value) { _text->SetText(std::move(value)); }

private:
    Engine::Handle<Engine::Text> _text;
};

/// The lobby's page of a chapter that is still closed.
class LobbyLockedPanelView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const LockedChapterInfo& info);
    Engine::PlainButton& UnlockButton() const { return *_unlockButton; }
    Engine::PlainButton& NoKeysToUnlockButton() const { return *_noKeysToUnlockButton; }

private:
    Engine::Handle<Engine::Text> _lockedChapterName;
    // The number of pictures placed here limits how many level sprites are shown.
    std::vector<Engine::Handle<Engine::Image>> _levelProlaroidImages;
    Engine::Handle<Engine::PlainButton> _unlockButton;
    Engine::Handle<Engine::PlainButton> _noKeysToUnlockButton;
    // Only shown and hidden by Load, hence no accessor for it.
    Engine::Handle<Engine::PlainButton> _unlockPreviousChapterButton;
    Engine::Handle<Engine::Text> _keysToUnlock;
    Engine::Handle<Engine::Text> _noKeysToUnlock;
};

// The accessors are const but give out mutable references, so the presenter can subscribe to the
// controls through a const view.
class LobbyScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override;

    /// Each shows its page and hides the other.
    void ShowChapter(const UnlockedChapterInfo& info);
    // The presenter chooses between the overloads by visiting the chapter info, so each kind of
    // info needs one.
    void ShowChapter(const LockedChapterInfo& info);

    ItemsScrollView& LevelsScroll() const { return *_levelsScroll; }
    // This and the other two lists are returned by reference; the presenter registers them on
    // opening and unregisters the same lists on closing.
    const auto& PlayButtons() const { return _playButtons; }
    Engine::PlainButton& StoreButton() const { return *_storeButton; }
    const auto& ConsumableCounters() const { return _consumableCounters; }
    Engine::PlainButton& NextChapterButton() const { return *_nextChapterButton; }
    Engine::PlainButton& PrevChapterButton() const { return *_prevChapterButton; }
    LobbyLockedPanelView& LockedPanel() const { return *_lockedPanel; }
    Lobby::AnimatedText& NoKeysFeedbackText() const { return *_noKeysFeedbackText; }
    Engine::PlainButton& SettingsButton() const { return *_settingsButton; }
    ButtonWithIndicator& DailyRewardsButton() const { return *_dailyRewardsButton; }
    const auto& HapticClickViews() const { return _hapticClickViews; }

private:
    // Called last by both overloads, when the page to be shown is already filled.
    void ShowPage(const ChapterInfo& info, bool isLocked);

    Engine::Handle<Engine::Text> _titleText;
    Engine::Handle<Engine::Text> _chapterText;
    // Has to be the same carousel that the polaroids view below refers to: that one fills and lays
    // out the items, while selecting and listening for the index go through this handle.
    Engine::Handle<ItemsScrollView> _levelsScroll;
    Engine::Handle<LevelsPolaroidsView> _levelsPolaroids;
    std::vector<Engine::Handle<PlayButtonView>> _playButtons;
    Engine::Handle<Engine::PlainButton> _storeButton;
    std::vector<Engine::Handle<ConsumableCounterView>> _consumableCounters;
    Engine::Handle<Engine::PlainButton> _nextChapterButton;
    Engine::Handle<Engine::PlainButton> _prevChapterButton;
    Engine::Handle<Engine::Image> _background;
    // Switched off while its text is empty.
    Engine::Handle<KeysToUnlock> _keysToUnlock;
    // Active exactly when the locked panel is not, once a chapter has been shown.
    Engine::Handle<Engine::SceneObject> _lobbyPanel;
    Engine::Handle<LobbyLockedPanelView> _lockedPanel;
    Engine::Handle<Lobby::AnimatedText> _noKeysFeedbackText;
    Engine::Handle<Engine::PlainButton> _settingsButton;
    Engine::Handle<ButtonWithIndicator> _dailyRewardsButton;
    std::vector<Engine::Handle<HapticClickView>> _hapticClickViews;
};

}  // namespace Game
