#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace Game {

enum class SignInStatus { Success, Failed };

struct GamesUser {
    std::string id;
    std::string name;
};

/// The platform's player accounts.
class IGamesSignIn {
public:
    virtual ~IGamesSignIn() = default;

    /// Empty while nobody is signed in.
    virtual std::optional<GamesUser> LocalUser() const = 0;
    virtual Engine::TaskOf<SignInStatus> SignIn() = 0;
    /// A code with which a server may act for the user; empty while nobody is signed in.
    virtual Engine::TaskOf<std::string> RequestServerSideAccess(bool forceRefresh) = 0;
};

}  // namespace Game
