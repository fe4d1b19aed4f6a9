/*
 * Tests three panels through their public calls, through taps and by letting their animations run.
 * The notification test follows which page is showing, while the other two use short linear clips,
 * so that the expected state at a given second can be worked out by hand.
 */
#include "ui/panels/notifications_panel.h"
#include "ui/panels/settings_ui.h"
#include "ui/panels/transition_panel.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using PanelsTest = UiTest;

TEST_F(PanelsTest, NotificationsStartOnTheListAndATapBesideGoesBack) {
    auto& panel = Add(R"({"template": "templates/ui/screens/notification.json", "components": {
        "NotificationScreenView": null,
        "NotificationsPanel": {
            "notificationButton": "Message", "closeButton": "CloseButton", "okCloseButton": "Accept",
            "backButton": "Back", "claimAllButton": "Accept", "getRewardButton": "Back",
            "backgroundEventTrigger": "Dim", "notificationsListContainer": "List",
            "notificationDetailsContainer": "Details", "currencyRewardPoints": "."}}})")
                      .RequireComponent<NotificationsPanel>();
    panel.Initialize();
    panel.OpenMessage();
    panel.Hide();
    // The panel was hidden with a message open. Showing it again has to start from the list, not
    // from that message.
    panel.Show();
    EXPECT_TRUE(IsShown("List"));

    panel.OpenMessage();
    Tap({20, 20});
    EXPECT_TRUE(IsShown("List"));
    // The same tap now has another effect: from a message it went back to the list, and from the
    // list it closes the panel.
    Tap({20, 20});
    EXPECT_FALSE(IsShown("NotificationScreen"));
}

TEST_F(PanelsTest, ATransitionCallsBackHalfWayThrough) {
    auto& panel = Add(R"({"name": "Fade", "active": false, "components": {
        "Image": {}, "TransitionPanel": {"animator": "."},
        "Animator": {"controller": {"states": {"Fade": {"clip": {"tracks": [
            {"property": "Alpha", "keys": [[0, 0], [1, 1], [2, 0]]}]}}}}}}})")
                      .RequireComponent<TransitionPanel>();
    bool isDark = false;
    panel.Show([&] { isDark = true; });

    // The clip lasts 2 s and alpha peaks at 1 s. The samples fall at 0.9 s, before the callback,
    // at 1.1 s, after it with the panel still shown, and at 2.1 s, when it has hidden itself.
    RunSeconds(0.9);
    EXPECT_FALSE(isDark);
    RunSeconds(0.2);
    EXPECT_TRUE(isDark && IsShown("Fade"));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Fade"));
}

TEST_F(PanelsTest, TheSlidingSettingsTurnBackFromWhereTheyAre) {
    auto& slider = Add(R"({"name": "Slider", "components": {
        "Image": {},
        "SettingsUi": {"soundButtonInfo": {"image": "."}, "vibrationButtonInfo": {"image": "."}},
        "Animator": {"controller": {"states": {"Shut": {},
            "OpenSettings": {"clip": {"tracks": [{"property": "Fill", "keys": [[0, 0], [1, 1]]}]}},
            "CloseSettings": {"clip": {"tracks": [{"property": "Fill", "keys": [[0, 1], [1, 0]]}]}}
        }}}}})")
                       .RequireComponent<SettingsUi>();
    slider.Initialize();
    slider.SettingsClick();
    RunSeconds(0.3);
    // Opening has filled the image to about 0.3. Closing continues from there, so 0.1 s later it
    // is near 0.2; a closing clip played from its start would give 0.9.
    slider.SettingsClick();
    RunSeconds(0.1);

    EXPECT_NEAR(Named<Engine::Image>("Slider").FillAmount(), 0.2f, 0.04f);
}

}  // namespace
}  // namespace Game
