/*
 * Runs and draws one system of particles. Each late update goes through `Advance`, which moves the
 * living particles, removes those whose time is up and then has `Send` add what the rate and the
 * burst call for. The particles are stored in world space or in the object's own, and `ToWorld`
 * bridges the difference when bounds or pictures are made. `Play`, `SetTime`, `Stop` and `Clear`
 * only change state, so their effect on sending shows with the next advance.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/soft_dot.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

// Reads a curve whose steps lie evenly over a life. With {1, 1, 0} and a share of 0.75 the place
// is 1.5, halfway between the last two steps, which gives 0.5. At a share of 1 the step after is
// held to the last index, so nothing is read past the end. The list must not be empty, as the size
// less one would wrap round.
float Sample(const std::vector<float>& steps, float share) {
    const float place = Clamp01(share) * float(steps.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)],
                place - float(before));
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    _settings.Describe(fields);
}

// Seeded by the object's id, so the same id gives the same sequence of draws.
void ParticleSystem::Awake() {
    _random = RandomGenerator(std::uint64_t(GetObject().Id()));
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    if (_settings.playOnEnable) {
        Begin();
    }
}

// Forgetting that it was warm lets a system with `prewarm` warm up again when it is next enabled
// and sending.
void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    _particles.clear();
    _isSending = false;
    _isWarm = false;
}

void ParticleSystem::LateUpdate() {
    // The exchange stands last, so the flag is set only once the system is really sending. The
    // warm-up then runs through the longest lifetime in 30 steps, 0.1 seconds each for a lifetime
    // of 3, so that particles of different ages are there at the first picture.
    if (_isSending && _settings.prewarm && !std::exchange(_isWarm, true)) {
        constexpr int Steps = 30;
        for (int step = 0; step < Steps; ++step) {
            Advance(_settings.lifetime.max / Steps);
        }
    }
    Advance(_settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        if (!system->_isSending) {
            system->Begin();
        }
    }
}

// Does not start a system that has stopped. Any time above 0 also cancels a burst that was still
// waiting.
void ParticleSystem::SetTime(float seconds) {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_time = Clamp(seconds, 0.0f, system->Duration());
        system->_isBurstDue = seconds <= 0.0f;
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_isSending = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Begin() {
    // The burst waits for the late update: an effect is often placed after it has been shown.
    _isSending = _isBurstDue = true;
    _time = _owed = 0.0f;
}

// The order matters: particles sent in this step come after the moving and removing, so they begin
// at age 0 exactly where `DrawStart` put them. A system that has stopped sending still comes
// through here until its last particle is gone.
void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    // Gravity pulls down in the world, so for particles kept in the object's space that direction
    // is first turned back by the object's rotation.
    const Vec3 down =
        _settings.worldSpace ? -Vec3::Up : GetTransform().Rotation().Inverse() * -Vec3::Up;
    // An exponential makes the loss independent of the frame rate: a drag of 1 keeps about 0.37 of
    // the speed after a second, in one step or in sixty.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + down * (_settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& one) { return one.age >= one.lifetime; });
    if (!_isSending) {
        return;
    }

    // A round that does not loop earns particles only for the time it has left. The fraction is
    // carried over: a rate of 10 over 0.25 seconds owes 2.5, sends 2 and keeps 0.5 for the next
    // step.
    _owed += _settings.rate * (_settings.loop ? seconds : std::min(seconds, Duration() - _time));
    const int owed = int(_owed);
    _owed -= float(owed);
    Send(owed + (std::exchange(_isBurstDue, false) ? _settings.burst : 0));
    _time += seconds;
    // A loop keeps its overshoot, so 1.1 seconds into a round of 1 goes on at 0.1, and its next
    // burst goes out with the following advance. Without a loop, sending ends here.
    if (_time >= Duration()) {
        _time = Repeat(_time, Duration());
        _isSending = _isBurstDue = _settings.loop;
    }
}

void ParticleSystem::Send(int count) {
    // The counterpart of `ToWorld`: the object's matrix is applied either now, once, or at each
    // drawing, never both.
    const Mat4 toOwnSpace = _settings.worldSpace ? GetTransform().LocalToWorld() : Mat4{};
    // With 195 of at most 200 alive, a count of 10 sends 5, and the rest are dropped rather than
    // owed. The lower limit on the lifetime keeps `Fill` from dividing by zero.
    for (count = std::min(count, _settings.maxParticles - ParticleCount()); count > 0; --count) {
        const Ray start = DrawStart();
        _particles.push_back({
            .position = toOwnSpace.TransformPoint(start.origin),
            .velocity = toOwnSpace.TransformVector(start.direction) * _settings.speed.Draw(_random),
            .color = _settings.colors[std::size_t(_random.Range(0, int(_settings.colors.size())))],
            .age = 0.0f,
            .lifetime = std::max(_settings.lifetime.Draw(_random), 1e-3f),
            .size = _settings.size.Draw(_random) * LargestScale(toOwnSpace),
            .rotation = _settings.rotation.Draw(_random),
            .spin = _settings.spin.Draw(_random),
        });
    }
}

// One point in the disc sets both place and tilt, so a cone's particles lean further the further
// out they start: halfway to the rim, an angle of 25 degrees gives 12.5.
Ray ParticleSystem::DrawStart() {
    const Vec2 disc = _random.InsideUnitCircle();
    const Vec3 outward = Vec3{disc.x, 0.0f, disc.y}.Normalized();
    const float tilt = _settings.angle * DegreesToRadians * disc.Length();
    const Vec3 inCone = Vec3::Up * std::cos(tilt) + outward * std::sin(tilt);
    switch (_settings.shape) {
        case EmitterShape::Cone:
            return {outward * (disc.Length() * _settings.radius), inCone};
        case EmitterShape::Ring:
            return {outward * _settings.radius, outward};
        case EmitterShape::Sphere: {
            const Vec3 inside = _random.InsideUnitSphere();
            return {inside * _settings.radius, inside.Normalized()};
        }
        case EmitterShape::Box: {
            const Vec3 inside{_random.Value(), _random.Value(), _random.Value()};
            return {(inside - Vec3::One * 0.5f) * _settings.box, inCone};
        }
    }
    return {};
}

Mat4 ParticleSystem::ToWorld() const {
    return _settings.worldSpace ? Mat4{} : GetTransform().LocalToWorld();
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return Bounds::At(GetTransform().Position());
    }
    // The largest factor stands in for each particle's own at its age, which can only make the box
    // larger. The 0.7 is about half the diagonal of a unit square, for pictures that are turned.
    const float growth =
        *std::max_element(_settings.sizeOverLife.begin(), _settings.sizeOverLife.end());
    Bounds bounds = Bounds::At(_particles.front().position);
    for (const Particle& particle : _particles) {
        bounds.Include(Bounds::At(particle.position, 0.7f * particle.size * growth));
    }
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Fill(DrawList& list, const View& view) const {
    const DrawState state{.texture = _settings.picture ? _settings.picture : SoftDot(),
                          .additive = _settings.additive};
    const Mat4 toWorld = ToWorld();
    const float scale = LargestScale(toWorld);
    const bool isLevel = _settings.facing == ParticleFacing::Level;
    const Vec3 across = isLevel ? Vec3::Right : view.Right();
    const Vec3 along = isLevel ? Vec3::Forward : view.Up();

    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const Vec3 centre = toWorld.TransformPoint(particle.position);
        const float radius = 0.5f * particle.size * scale * Sample(_settings.sizeOverLife, share);
        const float angle = particle.rotation * DegreesToRadians;
        Vec2 up{std::sin(angle), std::cos(angle)};
        float extra = 0.0f;
        if (_settings.facing == ParticleFacing::Velocity) {
            // A flight that takes a particle from depth 2 to 2.5 recedes by 0.25, so a quarter of
            // its offset from the eye is taken off: it seems to shrink towards the middle. Coming
            // closer makes the share negative and pushes it outward. The least depth of 0.1 keeps
            // the division from blowing up near the eye.
            const Vec3 flight = toWorld.TransformVector(particle.velocity) * _settings.stretch;
            // What flies at the camera is seen to move outward.
            const float depth = std::max(view.DepthOf(centre), 0.1f);
            const float receding = (view.DepthOf(centre + flight) - view.DepthOf(centre)) / depth;
            const Vec3 apparent = flight - (centre - view.Eye()) * receding;
            const Vec2 seen{Dot(apparent, across), Dot(apparent, along)};
            // Half the length, since the picture grows both ways from its centre. A flight too
            // short to have a direction on screen keeps the particle's own rotation.
            extra = 0.5f * seen.Length();
            up = extra > 1e-4f ? seen.Normalized() : up;
        }
        Color color = Lerp(particle.color, _settings.endColor.value_or(particle.color), share);
        // One that drifts into the lens fades away instead of filling the screen.
        color.a *=
            Sample(_settings.alphaOverLife, share) * InverseLerp(0.1f, 0.5f, view.DepthOf(centre));
        // The two half-axes stay at right angles, and only the one along `up` is lengthened by the
        // stretch.
        AddPicture(list, state, centre, (across * up.y - along * up.x) * radius,
                   (across * up.x + along * up.y) * (radius + extra), color);
    }
}

}  // namespace Engine
