#pragma once

#include <vector>

#include "engine/render/flat_renderer.h"
#include "engine/render/particle_settings.h"

namespace Engine {

/// Sends out and draws particles. An effect is a system with further ones under it: `Play`,
/// `SetTime`, `Stop` and `Clear` reach them all. Disabling a system removes its particles.
class ParticleSystem final : public FlatRenderer {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// A system that had stopped starts a new round; one that is sending goes on.
    void Play();
    /// Moves within the round; at 0 the burst comes again.
    void SetTime(float seconds);
    /// Sends no more; the particles live on.
    void Stop();
    void Clear();

    /// Seconds that one round of sending takes.
    float Duration() const { return _settings.duration; }
    /// For the particles that this system sends from now on.
    void SetStartColor(Color color) { _settings.colors = {color}; }
    bool IsPlaying() const { return _isSending || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const View& view) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void Begin();
    void Advance(float seconds);
    void Send(int count);
    /// Where a new particle starts and heads, in the object's space.
    Ray DrawStart();
    /// From the space that the particles live in.
    Mat4 ToWorld() const;

    ParticleSettings _settings;
    RandomGenerator _random;
    std::vector<Particle> _particles;
    float _time = 0.0f;
    float _owed = 0.0f;  ///< The fraction of a particle that the rate has run up.
    bool _isSending = false;
    bool _isBurstDue = false;
    bool _isWarm = false;
};

}  // namespace Engine
