#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace Pelta::Consent {

class GDPRWindowController;

/// "CMP" is the outside consent-management platform, which may ask its own questions after ours.
class UserConsentSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/services/user_consent_settings.json";
    static constexpr bool IsUnderAgeOfConsent = false;

    void Describe(Engine::Fields& fields) override;

    /// Also in every development build.
    bool IgnoreCmpDate() const;
    /// The local date from which the platform is used.
    Engine::Date CMPDate() const { return {cmpYear, cmpMonth, cmpDay}; }

    bool isCmpEnabled = false;
    bool ignoreCMPDate = false;
    int cmpDay = 1;
    int cmpMonth = 1;
    int cmpYear = 1970;
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    Engine::Asset<Engine::Sprite> companyLogo;
    Engine::Asset<Engine::Sprite> morskLogo;  ///< A second logo, if there is one.
    Engine::TemplateOf<GDPRWindowController> window;
    std::string probeAddress;  ///< A web address that answers whenever the internet can be reached.
    bool raiseAdmobCallbacksOnMainThread = true;
};

}  // namespace Pelta::Consent
