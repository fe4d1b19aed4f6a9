#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "providers/consent/consent_platform.h"

namespace Game {

class NoticeView;

class LocalConsentPlatformSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/providers/consent_platform.json";

    void Describe(Engine::Fields& fields) override;

    ConsentStatus status = ConsentStatus::NotRequired;
    std::optional<std::string> error;  ///< If given, every request fails with this message.
    Engine::TemplateOf<NoticeView> form;
};

/// Has the status that its settings give it. "Required" becomes "obtained", for good, once the
/// player has dismissed its form.
class LocalConsentPlatform final : public IConsentPlatform, public Engine::Owner {
public:
    LocalConsentPlatform();

    /// It has no other thread.
    void SetCallbacksOnMainThread(bool) override {}
    ConsentStatus Status() const override;
    Request UpdateConsentInformation(bool isUnderAgeOfConsent) override;
    Request ShowConsentFormIfRequired() override;
    Request ShowPrivacyOptionsForm() override { return Answer(true); }

private:
    Request Answer(bool showsForm);

    Engine::Asset<LocalConsentPlatformSettings> _settings;
};

}  // namespace Game
