/*
 * Plays clips on pooled audio sources that return by themselves. PlayOneShot starts a clip and a
 * task that waits for silence; the task then calls FinishPlaying, which pushes the provider back.
 * SetPool and Initialize must have run by then.
 */
#include "flow/audio/audio_source_pool.h"

namespace Game {

void AudioSourceProvider::SetPool(AudioSourcePool& pool) {
    _pool = pool;
}

void AudioSourceProvider::Initialize() {
    _source = GetObject().RequireComponent<Engine::AudioSource>();
}

void AudioSourceProvider::PlayOneShot(Engine::Asset<Engine::AudioClip> clip, float volume) {
    _source->SetClip(std::move(clip));
    _source->SetVolume(volume);
    _source->Play();
    _finishing = FinishWhenSilent();
}

void AudioSourceProvider::FinishPlaying() {
    _finishing.Cancel();
    _source->Stop();
    _pool->Push(*this);
}

Engine::Task AudioSourceProvider::FinishWhenSilent() {
    co_await Engine::WaitUntil([this] { return !_source->IsPlaying(); });
    FinishPlaying();
}

void AudioSourcePool::ScaleUpPool() {
    // The base call comes first, so that the loop also reaches objects it has just added.
    ObjectsPool::ScaleUpPool();
    for (const Engine::Handle<AudioSourceProvider>& provider : AllObjects()) {
        if (provider) {
            provider->SetPool(*this);
        }
    }
}

}  // namespace Game
