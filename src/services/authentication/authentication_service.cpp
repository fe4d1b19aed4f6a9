/*
 * Reads the player's id and name from the sign-in provider, and signs in to get a server-side
 * access code.
 */
#include "services/authentication/authentication_service.h"

#include "providers/sign_in/games_sign_in.h"

namespace Game {

std::string PlayGamesAuthenticationService::UserId() const {
    return _signIn.LocalUser().value_or(GamesUser{}).id;
}

std::string PlayGamesAuthenticationService::UserName() const {
    return _signIn.LocalUser().value_or(GamesUser{}).name;
}

Engine::Task PlayGamesAuthenticationService::LoginGooglePlayGames() {
    // The code is requested only after a successful sign-in; otherwise the previous one stays.
    if (co_await _signIn.SignIn() == SignInStatus::Success) {
        _token = co_await _signIn.RequestServerSideAccess(/*forceRefresh=*/true);
    }
}

}  // namespace Game
