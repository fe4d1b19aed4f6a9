/*
 * Opens the menu's dialogs one after another and checks what their buttons change in settings,
 * chapters and services. Two hand-written services give the tests control over things that would
 * otherwise come from outside: the consent form, which answers only when a test raises OnCmpShown,
 * and the network, which is a plain switch. Some tests open the same dialog twice, because a
 * screen must start afresh whatever page or pending request it was closed with.
 */
#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas_group.h"
#include "ui/menu_test.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_presenter.h"
#include "ui/screens/no_connection/no_connection_screen_presenter.h"
#include "ui/screens/notification/notification_screen_presenter.h"
#include "ui/screens/settings/settings_screen_presenter.h"
#include "ui/screens/tutorial/tutorial_screen_presenter.h"

namespace Game {
namespace {

/// Its form never reports by itself.
struct SilentConsent final : IUserConsentService {
    bool HasUserConsent() const override { return false; }
    // Settings show the consent button only when it is needed, and the tests have to tap it.
    bool NeedShowCmpButton() const override { return true; }
    void HandleGdpr() override {}
    void ShowGdprFromSettings() override {}
    // Counts the request and gives no answer, so the dialog stays in its waiting state until the
    // test ends it.
    void ShowCmpFromSettings() override { ++formRequests; }

    int formRequests = 0;
};

struct SwitchedNetwork final : INTPService {
    bool IsConnected() const override { return isConnected; }
    double UtcNowSeconds() const override { return 0.0; }
    Engine::DateTime UtcNow() const override { return {}; }
    void Request(std::function<void()>) override {}

    bool isConnected = true;
};

class MenuDialogsTest : public MenuTest {
public:
    // A pixel near the screen's corner, outside the message window.
    static constexpr Vec2 Beside{20, 20};

    MenuDialogsTest() {
        Engine::Container& c = Services();
        c.BindReference(consent).As<IUserConsentService>();
        c.BindReference(network).As<INTPService>();
        c.Bind<SettingsController>();
        c.Bind<ChapterService>().As<IChapterService>();
        InstallScreens<SettingsScreenFactory, NoConnectionScreenFactory, NotificationScreenFactory,
                       TutorialScreenFactory, NewChapterUnlockedScreenFactory>(Pools);
    }
    // The services refer to `consent` and `network`, so quitting must come before these members
    // are destroyed.
    ~MenuDialogsTest() override { Quit(); }

    SilentConsent consent;
    SwitchedNetwork network;
};

TEST_F(MenuDialogsTest, SettingsTakeEffectAtOnce) {
    const auto& settings = Services().Resolve<SettingsController>();
    Open(SettingsScreenData());
    TapOn("Sound");
    TapOn("Vibration");
    EXPECT_FALSE(settings.SoundOn());
    EXPECT_FALSE(vibrations.isActive);
    EXPECT_TRUE(IsShown("Sound/Off"));

    const Engine::Rect bar = PlaceOf(Find("Sensitivity/Fill"));
    // A tap a quarter of the way along the bar must give 0.25.
    Tap({bar.min.x + bar.Size().x / 4, bar.Center().y});
    EXPECT_NEAR(settings.Sensitivity(), 0.25f, 0.01f);
    Down(bar.Center());
    // The pointer leaves the bar by 200 pixels while held. The slider must go on following it, and
    // both value and knob must stop at the right end.
    Move({bar.max.x + 200, 0});
    EXPECT_EQ(settings.Sensitivity(), 1.0f);
    EXPECT_NEAR(PlaceOf(Find("Knob")).Center().x, bar.max.x, 0.5f);
}

TEST_F(MenuDialogsTest, TheConsentFormIsAskedForAgainOnlyAfterAnAnswerOrAReopening) {
    Open(SettingsScreenData());
    TapOn("AdChoices");
    TapOn("AdChoices");
    // The second tap falls while the form is still unanswered and is ignored.
    EXPECT_EQ(consent.formRequests, 1);
    consent.OnCmpShown(true);
    TapOn("AdChoices");
    EXPECT_EQ(consent.formRequests, 2);

    // The second request is never answered, so only the reopening can make the button work again.
    TapOn("CloseButton");
    EXPECT_FALSE(analytics.isActive);
    Open(SettingsScreenData());
    TapOn("AdChoices");
    EXPECT_EQ(consent.formRequests, 3);
}

TEST_F(MenuDialogsTest, OfflineTheConsentButtonQueuesOneNotice) {
    network.isConnected = false;
    Open(SettingsScreenData());
    TapOn("AdChoices");
    TapOn("AdChoices");
    // The notice waits behind the settings and appears once they are closed.
    TapOn("CloseButton");
    RunSeconds(0.5);
    EXPECT_TRUE(IsOpen<NoConnectionScreenData>());

    TapOn("TryAgain");
    // Two taps must queue a single notice, so no other one follows although the network is still
    // off.
    EXPECT_FALSE(IsOpen<NoConnectionScreenData>());
    EXPECT_EQ(consent.formRequests, 0);
}

TEST_F(MenuDialogsTest, TheTutorialUnlocksTheChapterOnlyIfTheKeysSuffice) {
    auto& chapters = Services().Resolve<IChapterService>();
    const auto followTutorial = [&] {
        Open(TutorialScreenData());
        TapOn("NextChapter");
        EXPECT_EQ(chapters.CurrentChapterIndex(), 1);
        RunSeconds(1.0);
        // Other clips may be playing already, so the sound of the unlock button is proved by a
        // higher count and not by a fixed one.
        const std::size_t sounds = Engine::AudioSystem::Get().PlayingClips().size();
        TapOn("Unlock");  // It is first shown long after the dialog has opened, and closes it.
        EXPECT_GT(Engine::AudioSystem::Get().PlayingClips().size(), sounds);
        EXPECT_FALSE(IsOpen<TutorialScreenData>());
    };
    followTutorial();
    EXPECT_FALSE(IsOpen<NewChapterUnlockedScreenData>());

    // Going back to the first chapter is needed because the steps expect "NextChapter" to arrive
    // at index 1 again.
    chapters.PreviousChapter();
    wallet.AddConsumable(PlayerDataStorage::GetKeysUpdateData(6), true);
    followTutorial();
    // Unlocking takes 5 of the 6 keys. In the first round there were none, so the tutorial closed
    // without the unlock dialog.
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(TextOf("Title"), "The Mall <br>Unlocked!");
}

TEST_F(MenuDialogsTest, TheNewChapterIgnoresTapsUntilItHasComeIn) {
    // The second round shows that a reopened dialog ignores early taps again and does not keep its
    // finished state from the first.
    for (int opening = 0; opening < 2; ++opening) {
        Open(NewChapterUnlockedScreenData());
        Tap(Middle);
        EXPECT_TRUE(IsOpen<NewChapterUnlockedScreenData>());
        RunSeconds(1.5);
        EXPECT_EQ(Named<Engine::CanvasGroup>("NewChapterUnlockedScreen").Alpha(), 1.0f);
        Tap(Middle);
        EXPECT_FALSE(IsOpen<NewChapterUnlockedScreenData>());
    }
}

TEST_F(MenuDialogsTest, ATapBesideTheMessagesGoesBackByOnePage) {
    Open(NotificationScreenData());
    TapOn("Message");
    TapOn("CloseButton");
    // The dialog was closed on its details page and must still reopen on the list.
    Open(NotificationScreenData());
    EXPECT_TRUE(IsShown("List"));

    TapOn("Message");
    EXPECT_TRUE(IsShown("Details"));
    Tap(Beside);
    EXPECT_TRUE(IsShown("List"));
    Tap(Beside);
    EXPECT_FALSE(IsOpen<NotificationScreenData>());
}

}  // namespace
}  // namespace Game
