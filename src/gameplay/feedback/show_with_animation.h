#pragma once

#include "engine/animation/animator.h"

namespace Game {

/// Shows its object for as long as its animator's present state lasts.
class ShowWithAnimation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animator", _animator); }

    virtual Engine::Task Show() {
        GetObject().SetActive(true);
        if (GetObject().IsActiveInHierarchy()) {
            co_await Engine::Delay(_animator->CurrentState().length);
            Hide();
        }
    }

    void Hide() { GetObject().SetActive(false); }

private:
    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Game
