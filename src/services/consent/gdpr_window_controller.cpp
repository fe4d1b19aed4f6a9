/*
 * Fills the consent window for one language and reacts to its buttons. Initialize sets the logos,
 * lets SetLook choose the font, sizes and description variant, then sets the texts and subscribes
 * to the buttons. Accepting removes the window and raises OnAccepted, through which the opener
 * learns of it.
 */
#include "services/consent/gdpr_window_controller.h"

#include "engine/core/application.h"
#include "engine/platform/browser.h"
#include "services/consent/user_consent_language.h"
#include "services/consent/user_consent_settings.h"

namespace Pelta::Consent {
namespace {

// Thai letters are small for their size. The texts shrink from these sizes until they fit.
constexpr float ThaiFontSize = 80.0f;
constexpr float ThaiDescriptionFontSize = 60.0f;

}  // namespace

void HindiBlockController::Describe(Engine::Fields& fields) {
    fields.Required("shortCompanyNameBlock", _shortCompanyNameBlock);
    fields.Required("longCompanyNameBlock", _longCompanyNameBlock);
    fields.Required("shortCompanyNameTextView", _shortCompanyNameTextView);
    fields.Required("longCompanyNameTextView", _longCompanyNameTextView);
}

// Just one of the two blocks is active afterwards, and only its text receives the name. A name of
// 11 characters goes to the short block, one of 12 to the long.
void HindiBlockController::SetCompanyName(const std::string& companyName) {
    const bool isLong = IsLongCompanyName(companyName);
    _shortCompanyNameBlock->SetActive(!isLong);
    _longCompanyNameBlock->SetActive(isLong);
    (isLong ? _longCompanyNameTextView : _shortCompanyNameTextView)->SetText(companyName);
}

void GDPRWindowController::Describe(Engine::Fields& fields) {
    fields.Required("headerText", _headerText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("termsButtonText", _termsButtonText);
    fields.Required("privacyButtonText", _privacyButtonText);
    fields.Required("acceptButtonText", _acceptButtonText);
    fields.Required("acceptButton", _acceptButton);
    fields.Required("termsButton", _termsButton);
    fields.Required("privacyButton", _privacyButton);
    fields("thaiFont", _thaiFont);
    fields("hindiFontChankaya", _hindiFontChankaya);
    fields("defaultFont", _defaultFont);
    fields.Required("hindiBlockController", _hindiBlockController);
    fields.Required("logoImage", _logoImage);
    fields.Required("morskImage", _morskImage);
    // Not required, so Initialize checks it before use.
    fields("isoIosText", _isoIosText);
}

void GDPRWindowController::Initialize(const UserConsentSettings& settings,
                                      const UserConsentLanguage& language) {
    _logoImage->SetSprite(settings.companyLogo);
    _morskImage->SetSprite(settings.morskLogo);
    // Without this logo the image is hidden instead of being shown with no sprite.
    _morskImage->GetObject().SetActive(settings.morskLogo != nullptr);

    SetLook(language);
    if (language.IsHindi()) {
        _hindiBlockController->SetCompanyName(settings.companyName);
    }
    _headerText->SetText(language.Header());
    // In Hindi this text is set too, but SetLook has hidden it in favour of the hand-made block.
    _descriptionText->SetText(language.Description(settings.companyName));
    _termsButtonText->SetText(language.TermsButton());
    _privacyButtonText->SetText(language.PrivacyButton());
    _acceptButtonText->SetText(language.AcceptButton());

    _acceptButton->OnClick.Subscribe(this, &GDPRWindowController::Accept);
    // The link is copied into the handler, so a click does not depend on the settings still being
    // there.
    _privacyButton->OnClick.Subscribe(this,
                                      [url = settings.privacyLink] { Engine::OpenLink(url); });
    _termsButton->OnClick.Subscribe(this, [url = settings.termsLink] { Engine::OpenLink(url); });
    // Only development builds hide it; elsewhere it keeps the state it was loaded with.
    if (_isoIosText && Engine::Application::IsDevelopmentBuild()) {
        _isoIosText->GetObject().SetActive(false);
    }
}

void GDPRWindowController::SetLook(const UserConsentLanguage& language) {
    // Languages other than Hindi and Thai keep this font.
    Engine::Asset<Engine::Font> font = _defaultFont;
    if (language.IsHindi()) {
        font = _hindiFontChankaya;
    } else if (language.IsThai()) {
        font = _thaiFont;
    }
    // The description is left out, as it has a Thai size of its own and its own rule for wrapping.
    for (const auto& text :
         {_headerText, _termsButtonText, _privacyButtonText, _acceptButtonText}) {
        text->SetFont(font);
        if (language.IsThai()) {
            text->SetFontSize(ThaiFontSize);
        }
    }

    _descriptionText->SetFont(font);
    if (language.IsThai()) {
        _descriptionText->SetFontSize(ThaiDescriptionFontSize);
    }
    // Arabic and Hebrew bring their own line breaks, and wrapping could add more in between.
    _descriptionText->Block().wrap = !language.IsOverflow();
    // The plain description and the Hindi block take turns: one of them is shown, never both.
    _descriptionText->GetObject().SetActive(!language.IsHindi());
    _hindiBlockController->GetObject().SetActive(language.IsHindi());
}

void GDPRWindowController::Accept() {
    // Unsubscribed first, so that another click cannot accept a second time.
    _acceptButton->OnClick.Unsubscribe(this);
    GetObject().Destroy();
    OnAccepted();
}

}  // namespace Pelta::Consent
