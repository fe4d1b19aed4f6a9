/*
 * Answers consent requests from a settings asset, with a stored preference to remember that the
 * form was dismissed. The three requests all run through Answer and differ only in whether they
 * show the form: an update never does, the privacy options always ask for it, and the consent form
 * depends on Status.
 */
#include "providers/consent/local_consent_platform.h"

#include "engine/platform/preferences.h"
#include "providers/notice_view.h"

namespace Game {
namespace {

constexpr const char* ObtainedKey = "consent_platform.obtained";
constexpr int ErrorCode = 1;

}  // namespace

void LocalConsentPlatformSettings::Describe(Engine::Fields& fields) {
    fields("status", status);
    fields("error", error);
    fields.Required("form", form);
}

LocalConsentPlatform::LocalConsentPlatform()
    : _settings(
          Engine::LoadAsset<LocalConsentPlatformSettings>(LocalConsentPlatformSettings::Path)) {}

ConsentStatus LocalConsentPlatform::Status() const {
    // The stored key counts only while the settings say Required; any other configured status is
    // returned unchanged.
    const bool isObtained = _settings->status == ConsentStatus::Required &&
                            Engine::Preferences::Get().HasKey(ObtainedKey);
    return isObtained ? ConsentStatus::Obtained : _settings->status;
}

IConsentPlatform::Request LocalConsentPlatform::UpdateConsentInformation(bool) {
    return Answer(false);
}

IConsentPlatform::Request LocalConsentPlatform::ShowConsentFormIfRequired() {
    return Answer(Status() == ConsentStatus::Required);
}

IConsentPlatform::Request LocalConsentPlatform::Answer(bool showsForm) {
    co_await Engine::NextFrame();
    // A configured error ends the request before any form appears, so nothing is stored and a
    // Required status stays as it was.
    if (_settings->error) {
        co_return ConsentError{ErrorCode, *_settings->error};
    }
    if (showsForm) {
        const Engine::Handle<NoticeView> form = _settings->form.Instantiate();
        // The handle turns empty when the form is destroyed, and only then is consent recorded. A
        // form still open leaves the status unchanged.
        co_await Engine::WaitUntil([form] { return !form; });
        Engine::Preferences::Get().SetInt(ObtainedKey, 1);
    }
    co_return std::nullopt;
}

}  // namespace Game
