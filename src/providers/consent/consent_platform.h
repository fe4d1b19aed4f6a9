#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace Game {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The service that asks for consent on behalf of the advertisers, where the law calls for it.
class IConsentPlatform {
public:
    /// Ends with an error or with none. One that shows a form ends when that is dismissed.
    using Request = Engine::TaskOf<std::optional<ConsentError>>;

    virtual ~IConsentPlatform() = default;

    virtual void SetCallbacksOnMainThread(bool isOnMainThread) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual Request UpdateConsentInformation(bool isUnderAgeOfConsent) = 0;
    virtual Request ShowConsentFormIfRequired() = 0;
    virtual Request ShowPrivacyOptionsForm() = 0;
};

}  // namespace Game
