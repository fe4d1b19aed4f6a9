/*
 * Imitates a platform account: signing in copies the configured user if the configured status is
 * success, and access codes are built from that user.
 */
#include "providers/sign_in/local_games_sign_in.h"

namespace Game {

void LocalGamesSignInSettings::Describe(Engine::Fields& fields) {
    fields("status", status);
    fields("userId", user.id);
    fields("userName", user.name);
}

LocalGamesSignIn::LocalGamesSignIn()
    : _settings(Engine::LoadAsset<LocalGamesSignInSettings>(LocalGamesSignInSettings::Path)) {}

Engine::TaskOf<SignInStatus> LocalGamesSignIn::SignIn() {
    co_await Engine::NextFrame();
    // A failing status leaves a user who is already signed in untouched.
    if (_settings->status == SignInStatus::Success) {
        _user = _settings->user;
    }
    co_return _settings->status;
}

Engine::TaskOf<std::string> LocalGamesSignIn::RequestServerSideAccess(bool forceRefresh) {
    co_await Engine::NextFrame();
    if (!_user) {
        co_return "";
    }
    // For user "u1" the first plain request gives "u1-0", a forced one "u1-1", and later plain
    // ones repeat "u1-1".
    _accessCodeSerial += forceRefresh ? 1 : 0;
    co_return Engine::Format("{0}-{1}", _user->id, _accessCodeSerial);
}

}  // namespace Game
