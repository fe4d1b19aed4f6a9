#pragma once

namespace Game {

/// The role that the player takes in a match.
enum class GameMode { Victim, Hunter };

/// Holds the role for the coming or current match. Nothing resets it between matches.
class IGameModProvider {
public:
    virtual ~IGameModProvider() = default;

    virtual GameMode Mode() const = 0;
    virtual void SetMode(GameMode mode) = 0;
};

class GameModProvider final : public IGameModProvider {
public:
    GameMode Mode() const override { return _mode; }
    void SetMode(GameMode mode) override { _mode = mode; }

private:
    GameMode _mode = GameMode::Victim;
};

}  // namespace Game
