#pragma once

#include <string>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"

namespace Pelta::Consent {

class UserConsentLanguage;
class UserConsentSettings;

/// The Hindi description, which is laid out by hand round the company's name in two variants.
class HindiBlockController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the variant that has room for the name.
    void SetCompanyName(const std::string& companyName);

private:
    Engine::Handle<Engine::SceneObject> _shortCompanyNameBlock;
    Engine::Handle<Engine::SceneObject> _longCompanyNameBlock;
    Engine::Handle<Engine::Text> _shortCompanyNameTextView;
    Engine::Handle<Engine::Text> _longCompanyNameTextView;
};

/// The window that asks for consent. It closes itself when the player accepts.
class GDPRWindowController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(const UserConsentSettings& settings, const UserConsentLanguage& language);

    Engine::Signal<> OnAccepted;

private:
    void SetLook(const UserConsentLanguage& language);
    void Accept();

    Engine::Handle<Engine::Text> _headerText;
    Engine::Handle<Engine::Text> _descriptionText;
    Engine::Handle<Engine::Text> _termsButtonText;
    Engine::Handle<Engine::Text> _privacyButtonText;
    Engine::Handle<Engine::Text> _acceptButtonText;
    Engine::Handle<Engine::PlainButton> _acceptButton;
    Engine::Handle<Engine::PlainButton> _termsButton;
    Engine::Handle<Engine::PlainButton> _privacyButton;
    Engine::Asset<Engine::Font> _thaiFont;
    Engine::Asset<Engine::Font> _hindiFontChankaya;
    Engine::Asset<Engine::Font> _defaultFont;
    Engine::Handle<HindiBlockController> _hindiBlockController;
    Engine::Handle<Engine::Image> _logoImage;
    Engine::Handle<Engine::Image> _morskImage;
    Engine::Handle<Engine::Text> _isoIosText;  ///< Small print for release builds; may be absent.
};

}  // namespace Pelta::Consent
