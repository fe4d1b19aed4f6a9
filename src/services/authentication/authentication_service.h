#pragma once

#include <string>

#include "engine/core/container.h"
#include "engine/core/task.h"

namespace Game {

class IGamesSignIn;

/// Who is playing. Both texts are empty while nobody is signed in.
class IAuthenticationService : public Engine::IInitializable {
public:
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
};

class PlayGamesAuthenticationService final : public IAuthenticationService, public Engine::Owner {
public:
    explicit PlayGamesAuthenticationService(IGamesSignIn& signIn) : _signIn(signIn) {}

    void Initialize() override {}
    std::string UserId() const override;
    std::string UserName() const override;

    Engine::Task LoginGooglePlayGames();

private:
    IGamesSignIn& _signIn;
    std::string _token;  ///< The last server-side access code. Never to be logged or stored.
};

}  // namespace Game
