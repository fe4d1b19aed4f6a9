/*
 * Binds the consent settings to their config names and works out whether the start date counts.
 */
#include "services/consent/user_consent_settings.h"

#include "engine/core/application.h"

namespace Pelta::Consent {

void UserConsentSettings::Describe(Engine::Fields& fields) {
    fields("isCmpEnabled", isCmpEnabled);
    fields("ignoreCMPDate", ignoreCMPDate);
    fields("cmpDay", cmpDay);
    fields("cmpMonth", cmpMonth);
    fields("cmpYear", cmpYear);
    fields("termsLink", termsLink);
    fields("privacyLink", privacyLink);
    fields("companyName", companyName);
    fields("companyLogo", companyLogo);
    fields("morskLogo", morskLogo);
    // The one entry marked as required; the date, for example, has a default of 1 January 1970.
    fields.Required("window", window);
    fields("probeAddress", probeAddress);
    fields("raiseAdmobCallbacksOnMainThread", raiseAdmobCallbacksOnMainThread);
}

// Callers should ask this and not the `ignoreCMPDate` field, which can be false in a development
// build.
bool UserConsentSettings::IgnoreCmpDate() const {
    return ignoreCMPDate || Engine::Application::IsDevelopmentBuild();
}

}  // namespace Pelta::Consent
