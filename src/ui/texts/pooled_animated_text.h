#pragma once

#include "foundation/scene_pool/pool_object.h"

namespace Game::Pooled {

/// A pooled label that hides when its animator's state has played once. In content it is named
/// "PooledAnimatedText".
class AnimatedText final : public PoolObject {
public:
    void Show();
    void Hide();

    void OnPop() override;

private:
    Engine::Task HideWhenPlayed();
};

}  // namespace Game::Pooled
