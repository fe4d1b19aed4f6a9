/*
 * Declares a sign-in whose outcome and user come from a config asset, with the signed-in user held
 * apart from the configured one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "providers/sign_in/games_sign_in.h"

namespace Game {

class LocalGamesSignInSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/providers/games_sign_in.json";

    void Describe(Engine::Fields& fields) override;

    // Failed by default, so an account must be configured on purpose.
    SignInStatus status = SignInStatus::Failed;  ///< How every sign-in ends.
    GamesUser user;
};

/// One account on this device, as its settings describe it.
class LocalGamesSignIn final : public IGamesSignIn, public Engine::Owner {
public:
    LocalGamesSignIn();

    std::optional<GamesUser> LocalUser() const override { return _user; }
    Engine::TaskOf<SignInStatus> SignIn() override;
    Engine::TaskOf<std::string> RequestServerSideAccess(bool forceRefresh) override;

private:
    Engine::Asset<LocalGamesSignInSettings> _settings;
    // Empty until SignIn succeeds; nothing here clears it again.
    std::optional<GamesUser> _user;
    // Grows only on a forced refresh, which makes the next code differ.
    int _accessCodeSerial = 0;
};

}  // namespace Game
