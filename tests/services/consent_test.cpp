/*
 * Takes the consent service through whole game starts: a test sets config overrides, makes the
 * service, taps through the windows and compares the service's answers with the stored
 * preferences. Each start resets the confirmed flag, while the list of results from the platform's
 * form keeps growing until the test ends. Runs that name a loopback server also go online and
 * point the service's probe at it, so its HTTP status decides whether the form can appear. The
 * text tests at the end start no game and check only where a label is broken into lines.
 */
#include "engine/canvas/text/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "providers/consent/local_consent_platform.h"
#include "services/consent/user_consent_language.h"
#include "services/consent/user_consent_service.h"
#include "services/consent/user_consent_settings.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using namespace Pelta::Consent;
using testing::ElementsAre;

constexpr const char* Window = "ConsentWindow";
constexpr const char* Form = "PrivacyOptions";

class ConsentTest : public ServicesTest {
public:
    // What one start differs in. An empty object leaves the shipped config as it is, and without a
    // server the run does not go online. The server is only borrowed, so it has to live as long as
    // the service may probe it.
    struct Run {
        std::string settings = "{}";
        std::string platform = "{}";
        std::string locale = "en-US";
        const LoopbackServer* internet = nullptr;
    };

    /// Starts the game anew, on the same data folder.
    void Start(const Run& run) {
        // The service belongs to the game that Restart is about to replace, so it has to go first.
        consent.reset();
        Restart();
        SetUpGame();
        Device::Get().locale = run.locale;
        Configure(UserConsentSettings::Path, run.settings);
        Configure(LocalConsentPlatformSettings::Path, run.platform);
        if (run.internet) {
            GoOnline();
            // This second call for the same path merges one more member into the config, so the
            // probe address joins the run's own settings, such as isCmpEnabled, instead of
            // replacing them.
            Configure(UserConsentSettings::Path,
                      Json::Object({{"probeAddress", run.internet->Url()}}).Dump());
        }
        isConfirmed = false;
        consent = Services().Make<UserConsentService>();
        // Subscribed before any call to HandleGdpr, because with a stored answer the confirmation
        // is raised inside that call and would otherwise be missed.
        consent->OnGdprConfirmed.Subscribe(this, [this] { isConfirmed = true; });
        consent->OnCmpShown.Subscribe(this, [this](bool wasShown) { shown.push_back(wasShown); });
    }

    // Fits only a start at which the window is really asked: Tap fails the test if the button is
    // not on show.
    void Accept() {
        consent->HandleGdpr();
        Tap(Window, "AcceptButton");
    }

    // A hidden or missing label comes back as a readable value, so a comparison fails with a clear
    // message instead of following a null pointer.
    static std::string TextOf(std::string_view path) {
        SceneObject* object = Shown(Window, path);
        return object ? object->RequireComponent<Text>().GetText() : "(hidden)";
    }

    std::unique_ptr<IUserConsentService> consent;
    bool isConfirmed = false;
    std::vector<bool> shown;
};

TEST_F(ConsentTest, TheWindowIsAskedUntilItIsAcceptedAndNeverAgain) {
    // Reading the terms and then leaving stores no answer, so the second round must meet the
    // window again.
    for (int start = 0; start < 2; ++start) {
        Start({});
        consent->HandleGdpr();
        Tap(Window, "TermsButton");
        RunSeconds(1.0);
        EXPECT_TRUE(Shown(Window));
        EXPECT_FALSE(isConfirmed || consent->HasUserConsent());
    }
    Tap(Window, "AcceptButton");
    EXPECT_FALSE(Shown(Window));
    EXPECT_TRUE(isConfirmed && consent->HasUserConsent());
    // Looks into the saved file itself, not the preferences in memory; the optional space accepts
    // compact and indented JSON alike.
    EXPECT_THAT(*Files::Read(DataFolder() + "/preferences.json"),
                testing::ContainsRegex("\"cons\": ?1"));

    Start({});
    consent->HandleGdpr();
    // No frames are run in between: the stored answer has to confirm within HandleGdpr itself.
    EXPECT_TRUE(isConfirmed && consent->HasUserConsent());
    EXPECT_FALSE(Shown(Window));
    EXPECT_FALSE(consent->NeedShowCmpButton());
}

TEST_F(ConsentTest, TheWindowFromTheSettingsChangesNoAnswer) {
    Preferences::Get().SetInt("cons", -1);
    Start({});
    consent->HandleGdpr();
    int shownCount = 0;
    // Counting starts after HandleGdpr, so only the window opened from the settings is counted.
    // Accepting there must leave the stored -1 untouched.
    consent->OnGdprShown.Subscribe(this, [&] { ++shownCount; });
    consent->ShowGdprFromSettings();
    Tap(Window, "AcceptButton");

    EXPECT_EQ(shownCount, 1);
    EXPECT_FALSE(consent->HasUserConsent());
    EXPECT_EQ(Preferences::Get().GetInt("cons"), -1);
}

TEST_F(ConsentTest, ThePlatformAsksWhenItIsRequiredAndTheInternetAnswers) {
    const std::string required = R"({"status": "Required"})";
    // A server that answers 503 does not count as internet: the start is confirmed without the
    // form, nothing is stored under "cmpwas", and asking from the settings reports false.
    const LoopbackServer broken = LoopbackServer::Http(503);
    Start({.platform = required, .internet = &broken});
    Accept();
    ASSERT_TRUE(AwaitNetwork([&] { return isConfirmed; }));
    EXPECT_FALSE(Preferences::Get().HasKey("cmpwas"));
    consent->ShowCmpFromSettings();
    ASSERT_TRUE(AwaitNetwork([&] { return shown.size() == 1; }));

    const LoopbackServer internet = LoopbackServer::Http(204);
    Start({.platform = required, .internet = &internet});
    // The consent window was accepted in the previous start, so this call goes straight on to the
    // platform's form, and the confirmation waits until that form is closed.
    consent->HandleGdpr();
    ASSERT_TRUE(AwaitNetwork([] { return Shown(Form); }));
    EXPECT_FALSE(isConfirmed);
    Tap(Form, "CloseButton");
    EXPECT_TRUE(isConfirmed);
    EXPECT_EQ(Preferences::Get().GetInt("cmpwas"), 1);
    EXPECT_TRUE(consent->NeedShowCmpButton());

    consent->ShowCmpFromSettings();
    ASSERT_TRUE(AwaitNetwork([] { return Shown(Form); }));
    Tap(Form, "CloseButton");
    // The false comes from the start with the broken server and the true from the form just
    // closed. The form that HandleGdpr opened adds no entry.
    EXPECT_THAT(shown, ElementsAre(false, true));

    Start({.settings = R"({"isCmpEnabled": false})", .platform = required, .internet = &internet});
    consent->HandleGdpr();
    EXPECT_TRUE(isConfirmed);
    EXPECT_FALSE(consent->NeedShowCmpButton());
    // The start before stored a 1 here; with the platform switched off, the key has to be gone and
    // not merely ignored.
    EXPECT_FALSE(Preferences::Get().HasKey("cmpwas"));
}

TEST_F(ConsentTest, APlatformErrorHidesItsButtonButDoesNotHoldUpTheStart) {
    const LoopbackServer internet = LoopbackServer::Http(200);
    Start(
        {.platform = R"({"status": "Required", "error": "Out of order"})", .internet = &internet});
    Accept();
    ASSERT_TRUE(AwaitNetwork([&] { return isConfirmed; }));
    EXPECT_FALSE(consent->NeedShowCmpButton());
    EXPECT_THAT(TakeMessages(),
                testing::Contains("[Pelta User Consent Manager] CMP flow error! Code 1. Message: "
                                  "Out of order"));
}

TEST_F(ConsentTest, TheWindowSpeaksTheDevicesLanguageWithEveryLetterInItsFonts) {
    // The cases cover a region that is dropped, capital letters, a tag of three parts, and the
    // fallback to English for a language without texts.
    for (const auto& [locale, accept] :
         std::vector<std::pair<std::string, std::string>>{{"en-GB", "ACCEPT"},
                                                          {"es-MX", "ACEPTAR"},
                                                          {"pt-BR", "ACEITAR"},
                                                          {"RU", "ПРИНЯТЬ"},
                                                          {"ar-EG", "موافق"},
                                                          {"he-IL", "אישור"},
                                                          {"th-TH-x", "ยอมรับ"},
                                                          {"hi-IN", "स्वीकार करें"},
                                                          {"fi-FI", "ACCEPT"},
                                                          {"", "ACCEPT"}}) {
        SCOPED_TRACE(locale);
        Start({.locale = locale});
        consent->HandleGdpr();
        RunFrames();
        EXPECT_EQ(TextOf("AcceptButton/Label"), accept);
        // Hindi puts the company into a label of its own, and this name of 16 characters goes to
        // the long variant. The other languages carry it within the description.
        EXPECT_THAT(TextOf(locale == "hi-IN" ? "Long/Company" : "Description"),
                    testing::HasSubstr("After Hours Team"));
        for (const Text* text : Shown(Window)->GetComponentsInChildren<Text>()) {
            for (const PlacedGlyph& glyph : text->GetLayout().glyphs) {
                // Glyph 0 is the one a font draws for a character it lacks, so a single zero means
                // that a letter of this language is not covered.
                ASSERT_NE(glyph.id, 0u) << text->GetText();
            }
        }
    }
}

TEST_F(ConsentTest, InHindiANameOfElevenCharactersIsStillShort) {
    Start({.settings = R"({"companyName": "Ночная Игра"})", .locale = "hi"});
    consent->HandleGdpr();
    // The name has 11 characters but 21 bytes in UTF-8, so the limit has to be counted in
    // characters for the short label to be chosen.
    EXPECT_EQ(TextOf("Short/Company"), "Ночная Игра");
    EXPECT_EQ(TextOf("Long/Company"), "(hidden)");
    EXPECT_EQ(TextOf("Description"), "(hidden)");
}

// Puts the same text into both members, so a test can read it through either accessor and its
// line-breaking rule.
UserConsentLanguage Language(const std::string& iso, const std::string& text) {
    UserConsentLanguage language;
    FromJson(
        Json::Object({{"languageIso", iso}, {"GDPRTermsButton", text}, {"GDPRDescription", text}}),
        language);
    return language;
}

TEST(ConsentTextTest, ALinkOfEighteenCharactersIsSplitAtItsLastSpace) {
    // The outer spaces are trimmed before counting: 19 characters become 17 and stay on one line.
    // The next text has exactly 18 and is split, while the German word has 19 but no space to
    // split at.
    EXPECT_EQ(Language("ru", " Все условия здесь ").TermsButton(), "Все условия здесь");
    EXPECT_EQ(Language("ru", "Эти условия вместе").TermsButton(), "Эти условия\nвместе");
    EXPECT_EQ(Language("de", "Nutzungsbedingungen").TermsButton(), "Nutzungsbedingungen");
}

TEST(ConsentTextTest, ArabicBreaksAtTheAnchorsThatItHas) {
    const UserConsentLanguage full = Language("ar", "من <companyname> لك فقط اليوم");
    // A name of 3 characters stays on the line of the word before it, while the one of 12 gets a
    // line to itself. A text without anchors is not broken, but loses its vowel mark and has its
    // digits turned into Arabic ones.
    EXPECT_EQ(full.Description("Owl"), "من Owl\nلك فقط\nاليوم");
    EXPECT_EQ(full.Description("Twelve Chars"), "من\nTwelve Chars\nلك فقط\nاليوم");
    EXPECT_EQ(Language("ar", "عُمرك 16 سنة").Description("Twelve Chars"), "عمرك ١٦ سنة");
    EXPECT_EQ(Language("ar", "<companyname>").Description("Twelve Chars"), "Twelve Chars");
    EXPECT_EQ(Language("ar", "").Description(""), "");
}

}  // namespace
}  // namespace Testing
