#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

enum class PanelName {
    Menu,
    Game,
    GameOver,
    Victory,
    Shared,
    StartGame,
    UnlockNewItem,
    TimeIsUpGameOver,
    LockedChapter,
    TutorialVictory,
    Notifications,
    NoConnection,
};

/// A piece of interface that lives in its scene and is simply switched on and off.
class Panel : public Engine::Component, public Engine::IInitializable {
public:
    void Describe(Engine::Fields& fields) override { fields("name", _name); }

    PanelName Name() const { return _name; }

    void Initialize() override {}
    virtual void Show() { GetObject().SetActive(true); }
    virtual void Hide() { GetObject().SetActive(false); }

    /// While it is locked, touches pass through it. It needs a `CanvasGroup` on its object.
    void Lock();
    void Unlock();

private:
    PanelName _name = PanelName::Menu;
};

}  // namespace Game
