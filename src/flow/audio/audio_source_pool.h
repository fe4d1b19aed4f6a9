#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/pools/objects_pool.h"

namespace Game {

class AudioSourcePool;

/// A pooled player of one clip at a time, which goes back to its pool when the clip is over.
class AudioSourceProvider final : public Engine::Component,
                                  public IInitialize,
                                  public IActivable,
                                  public ITransformable {
public:
    void SetPool(AudioSourcePool& pool);

    void Initialize() override;
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    void Parent(Engine::Transform* parent) override { GetTransform().SetParent(parent); }
    void SetPosition(Vec3 position) override { GetTransform().SetPosition(position); }
    void SetLocalPosition(Vec3 position) override { GetTransform().SetLocalPosition(position); }

    /// Once for each time that it is popped.
    void PlayOneShot(Engine::Asset<Engine::AudioClip> clip, float volume);
    /// Stops the sound and goes back to the pool.
    void FinishPlaying();

private:
    Engine::Task FinishWhenSilent();

    Engine::Handle<Engine::AudioSource> _source;
    Engine::Handle<AudioSourcePool> _pool;
    Engine::Task _finishing;
};

class AudioSourcePool final : public ObjectsPool<AudioSourceProvider> {
protected:
    void ScaleUpPool() override;
};

}  // namespace Game
