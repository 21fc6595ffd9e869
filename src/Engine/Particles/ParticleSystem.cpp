/*
 * Runs one particle emitter: ParticleStepper holds the enabled systems, and Simulate carries one
 * through a step. Simulate ages and removes old particles, moves the rest, extends their trails
 * and then emits new ones, so a newborn is moved by its own age and not by the whole step. Spawn
 * is the one way in for both timed births and direct Emit calls. Particles and trail histories are
 * parallel arrays matched by index while trails are on. Each change raises a version number, and
 * the const getters rebuild quads and trail strips when that number has moved.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Math/Matrix.h"
#include "Engine/Particles/ParticleStepper.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(ParticleSystem, Component);

namespace {

constexpr float WorldGravity = 9.81f; ///< units per second squared, downward
constexpr float ShortestCycle = 0.01f; ///< seconds; a shorter duration would stall the cycle loop
constexpr int MostBurstRepeats = 100000;

} // namespace

// Lists the settings and the seed; live state such as particles, clock and cycle time is left out.
void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("_main", &ParticleSystem::_main);
    fields.Add("_emission", &ParticleSystem::_emission);
    fields.Add("_shape", &ParticleSystem::_shape);
    fields.Add("_overLifetime", &ParticleSystem::_overLifetime);
    fields.Add("_trails", &ParticleSystem::_trails);
    fields.Add("_render", &ParticleSystem::_render);
    fields.Add("_seed", &ParticleSystem::_seed);
}

void ParticleSystem::OnCreate() {
    SetSeed(_seed);
}

void ParticleSystem::OnEnable() {
    ParticleStepper::Require().Add(*this);
    // Forgets the old position, so a system moved while disabled does not spread its next births
    // along that move.
    _hasLastEmitterPosition = false;
    if (_main.playOnEnable)
        PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Unlike OnEnable, this copes with there being no stepper, in which case there is no list to
    // leave.
    if (ParticleStepper* stepper = ParticleStepper::Current())
        stepper->Remove(*this);
}

void ParticleSystem::SetSeed(uint32_t seed) {
    _seed = seed;
    // _seed keeps the 0 while the generator gets a drawn seed, so Seed() still reports that the
    // choice was left open.
    _random.Reseed(seed != 0 ? seed : Random::Shared().Next());
}

std::span<const Ref<ParticleSystem>> ParticleSystem::Enabled() {
    if (ParticleStepper* stepper = ParticleStepper::Current())
        return stepper->Systems();
    return {};
}

std::span<Particle> ParticleSystem::Particles() {
    // The version rises before the caller writes, because writes through the span can't be seen.
    // Take a new span for each round of edits: changes made through an old one after a Build don't
    // reach the quads until something else raises the version.
    Changed();
    return _particles;
}

// Gives this system first, then those below it; the check against this keeps it from being listed
// twice should the search also return it. The const_cast lets the const IsAlive share the helper
// with Play, Stop and Clear.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    std::vector<ParticleSystem*> family{const_cast<ParticleSystem*>(this)};
    if (withChildren)
        for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>())
            if (system != this)
                family.push_back(system);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren))
        system->StopSelf(clear);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->ClearSelf();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* system : Family(withChildren))
        if (system->_emitting || !system->_particles.empty())
            return true;
    return false;
}

void ParticleSystem::PlaySelf() {
    if (_emitting)
        return;
    _playing = true;
    _emitting = true;
    // Arms the Stopped event for this play; Simulate disarms it when it raises the event.
    _stopNoticeDue = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    // The delay comes from the system's own generator, so a ranged delay takes a draw ahead of the
    // particles' draws.
    _delayLeft = std::max(0.0f, _main.startDelay.Pick(_random));
    // A system moved before it plays (a pooled effect) must not spread its first births along the move.
    _hasLastEmitterPosition = false;
    Changed();
}

void ParticleSystem::StopSelf(bool clear) {
    // Without clear, live particles stay and go on being moved by Simulate, which raises Stopped
    // once the last is gone.
    if (clear)
        ClearSelf();
    _emitting = false;
    _playing = false;
}

void ParticleSystem::ClearSelf() {
    _particles.clear();
    _trailHistories.clear();
    Changed();
}

void ParticleSystem::Emit(int count) {
    EmitOptions none;
    Emit(none, count);
}

void ParticleSystem::Emit(const EmitOptions& options, int count) {
    // Fraction 1 means the emitter's present place, with no blending back towards the previous
    // step.
    EmitFrame frame = FrameAt(1.0f);
    for (int i = 0; i < count; ++i)
        Spawn(frame, 0.0f, &options);
    Changed();
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return _main.space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Matrix4(1.0f);
}

Vector3 ParticleSystem::Gravity() const {
    if (_main.gravityModifier == 0.0f)
        return Vector3(0.0f);
    Vector3 gravity(0.0f, -WorldGravity * _main.gravityModifier, 0.0f);
    // Local particles live in the emitter's axes, so world-down gravity is turned into them;
    // otherwise a tilted emitter would tilt its gravity too.
    return _main.space == SimulationSpace::Local ? GetTransform().InverseTransformVector(gravity) : gravity;
}

ParticleSystem::EmitFrame ParticleSystem::FrameAt(float stepFraction) const {
    EmitFrame frame;
    Matrix4 shape = _shape.ShapeMatrix();
    if (_main.space == SimulationSpace::Local) {
        // Local births need just the shape matrix: SimulationToWorld applies the emitter's
        // transform to all particles later.
        frame.toSimulation = shape;
        return frame;
    }
    Matrix4 emitter = GetTransform().LocalToWorld();
    // Only the translation is blended; rotation and scale are those of the present. With the last
    // position at x = 0 and the present one at x = 10, a birth at fraction 0.25 starts from x =
    // 2.5.
    if (_hasLastEmitterPosition && stepFraction < 1.0f)
        emitter[3] = Vector4(LerpUnclamped(_lastEmitterPosition, Vector3(emitter[3]), stepFraction), 1.0f);
    frame.toSimulation = emitter * shape;
    return frame;
}

// Velocity is updated before position, so the new velocity carries the move. From rest, gravity of
// -9.81 over 0.1 s gives a velocity of -0.981 and a move of -0.0981.
void ParticleSystem::Advance(Particle& particle, float seconds, const Vector3& gravity) const {
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
}

void ParticleSystem::Spawn(const EmitFrame& frame, float age, const EmitOptions* options) {
    // A full system returns before any draw, so refused births don't move the generator. A
    // negative maximum counts as 0.
    if (int(_particles.size()) >= std::max(0, _main.maxParticles))
        return;
    // The draws come in a fixed order, so that one seed always gives the same particles.
    ShapeSample sample = _shape.Sample(_random);
    float lifetime = _main.startLifetime.Pick(_random);
    float speed = _main.startSpeed.Pick(_random);
    Particle particle;
    particle.size = _main.startSize.Pick(_random);
    particle.rotation = _main.startRotation.Pick(_random);
    particle.color = _main.startColor.Pick(_random);
    particle.angularVelocity = _overLifetime.rotationSpeed.Pick(_random);
    particle.randomSeed = _random.Next();

    // Normalizing after the transform keeps the emitter's scale out of the speed; scale still
    // affects where the particle is born.
    Vector3 direction = Normalized(TransformVector(frame.toSimulation, sample.direction));
    particle.position = TransformPoint(frame.toSimulation, sample.position);
    particle.velocity = direction * speed;
    // Options replace values after all the draws are made, so overriding one value doesn't shift
    // the random sequence for later particles.
    if (options) {
        if (options->position)
            particle.position = options->applyShapeToPosition
                                    ? *options->position + TransformVector(frame.toSimulation, sample.position)
                                    : *options->position;
        if (options->velocity)
            particle.velocity = *options->velocity;
        if (options->size)
            particle.size = *options->size;
        if (options->lifetime)
            lifetime = *options->lifetime;
        if (options->rotation)
            particle.rotation = *options->rotation;
        if (options->color)
            particle.color = *options->color;
    }
    // Written as a negation so that a NaN lifetime is refused along with zero and negative ones.
    if (!(lifetime > 0.0f))
        return;
    particle.lifetime = lifetime;
    particle.remainingLifetime = lifetime - age;
    // A birth placed early in a long step may already have outlived its lifetime, and is then not
    // added.
    if (particle.remainingLifetime <= 0.0f)
        return;

    // Sizes differ when trails were switched on since the last step while particles were alive.
    // Adding a history then would pair it with the wrong particle, so it waits for KeepTrailPoints
    // to resize the array.
    bool keepTrail = _trails.enabled && _trailHistories.size() == _particles.size();
    TrailHistory history;
    if (keepTrail) {
        // The first point is the birthplace, taken before Advance moves the particle and stamped
        // with its birth time.
        history.points[0] = particle.position;
        history.times[0] = float(_clock - age);
        history.count = 1;
    }
    Advance(particle, age, Gravity());
    _particles.push_back(particle);
    if (keepTrail)
        _trailHistories.push_back(history);
}

// Packs the survivors towards the front in place, keeping their order. With A, B, C, D and B dead,
// C moves to slot 1, D to slot 2, and the arrays shrink to 3.
void ParticleSystem::RemoveDead() {
    // Must be read before the particles are resized, or the two sizes would no longer match.
    const bool withTrails = _trailHistories.size() == _particles.size();
    size_t kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        if (!(_particles[i].remainingLifetime > 0.0f))
            continue;
        if (kept != i) {
            _particles[kept] = _particles[i];
            if (withTrails)
                _trailHistories[kept] = _trailHistories[i];
        }
        ++kept;
    }
    _particles.resize(kept);
    if (withTrails)
        _trailHistories.resize(kept);
}

void ParticleSystem::KeepTrailPoints() {
    // Particles without a history, as after trails are switched on, get an empty one here.
    _trailHistories.resize(_particles.size());
    const int most = std::clamp(_trails.maxPoints, 1, ParticleTrails::MaxPoints);
    const float clock = float(_clock);
    for (size_t i = 0; i < _particles.size(); ++i) {
        TrailHistory& history = _trailHistories[i];
        int expired = 0;
        // Times run from oldest to newest, so counting can stop at the first point still young
        // enough.
        while (expired < history.count && clock - history.times[expired] > _trails.lifetime)
            ++expired;
        // The larger count covers both limits, including a maxPoints lowered while the trail was
        // longer. With 10 points, 3 expired and most = 6, the oldest 4 go.
        int drop = std::max(expired, history.count - most);
        if (drop > 0) {
            std::copy(history.points.begin() + drop, history.points.begin() + history.count, history.points.begin());
            std::copy(history.times.begin() + drop, history.times.begin() + history.count, history.times.begin());
            history.count -= drop;
        }
        const Vector3& position = _particles[i].position;
        // Too close to the newest kept point to add another. Build joins the live position to the
        // strip itself, so the trail still reaches the particle.
        if (history.count > 0 && Distance(history.points[history.count - 1], position) < _trails.minVertexDistance)
            continue;
        // A full history gives up its oldest point, which keeps the write below inside the array.
        if (history.count == most) {
            std::copy(history.points.begin() + 1, history.points.begin() + history.count, history.points.begin());
            std::copy(history.times.begin() + 1, history.times.begin() + history.count, history.times.begin());
            --history.count;
        }
        history.points[history.count] = position;
        history.times[history.count] = clock;
        ++history.count;
    }
}

void ParticleSystem::EmitOverStep(float seconds) {
    float remaining = seconds;
    float passed = 0.0f; ///< seconds of this step before the current segment
    // The delay uses up step time first: 0.03 s left in a 0.1 s step leaves 0.07 s for emission.
    // Only PlaySelf sets it, so later loops don't wait again.
    if (_delayLeft > 0.0f) {
        float wait = std::min(_delayLeft, remaining);
        _delayLeft -= wait;
        remaining -= wait;
        passed += wait;
        if (_delayLeft > 0.0f)
            return;
    }
    const float duration = std::max(_main.duration, ShortestCycle);
    // Splits the step at cycle ends. With duration 1, _time 0.9 and a 0.25 s step, the segments
    // are 0.9 to 1 and then, if looping, 0 to 0.15.
    while (remaining > 0.0f && _emitting) {
        const bool reachesEnd = remaining >= duration - _time;
        const float from = _time;
        const float segment = reachesEnd ? duration - _time : remaining;
        const float to = reachesEnd ? duration : _time + segment;
        // A birth at cycle time t has lived (to - t) by the end of the segment, and its emitter stood where it was
        // at that moment of the step.
        auto birth = [&](float t, int count) {
            // Place of the birth within the whole step, not the segment. In the example above, t =
            // 0.05 in the second segment gives (0.1 + 0.05) / 0.25 = 0.6.
            float fraction = seconds > 0.0f ? (passed + (t - from)) / seconds : 1.0f;
            EmitFrame frame = FrameAt(fraction);
            for (int i = 0; i < count; ++i)
                Spawn(frame, std::max(0.0f, to - t));
        };
        if (_emission.enabled) {
            for (const ParticleBurst& burst : _emission.bursts) {
                const int repeats = burst.cycles > 0 ? burst.cycles : MostBurstRepeats;
                for (int k = 0; k < repeats; ++k) {
                    // Without a positive interval, repeats would not move forward in time, so such
                    // a burst fires once per cycle.
                    if (k > 0 && !(burst.interval > 0.0f))
                        break;
                    float t = burst.time + float(k) * burst.interval;
                    // The segment includes from but not to, so a burst on a boundary fires in the
                    // following segment and not twice. One timed at the duration or later doesn't
                    // fire.
                    if (t >= to)
                        break;
                    if (t >= from)
                        birth(t, std::max(0, burst.count));
                }
            }
            const float rate = std::max(0.0f, _emission.rateOverTime);
            if (rate > 0.0f) {
                const float carried = _rateCarry;
                _rateCarry += rate * segment;
                const int count = int(std::floor(_rateCarry));
                _rateCarry -= float(count);
                // Births fall where the running total crosses whole numbers. With rate 10, 0.5
                // carried and a 0.2 s segment, the total is 2.5: two births, at 0.05 and 0.15 s,
                // and 0.5 carried on.
                for (int j = 1; j <= count; ++j)
                    birth(from + (float(j) - carried) / rate, 1);
            }
        }
        _time = to;
        remaining -= segment;
        passed += segment;
        if (reachesEnd) {
            if (_main.looping) {
                _time = 0.0f;
            } else {
                _emitting = false;
            }
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Negative and NaN times become 0; such a call emits nothing over time but still runs the stop
    // check below.
    if (!(seconds > 0.0f))
        seconds = 0.0f;
    _clock += seconds;
    for (Particle& particle : _particles)
        particle.remainingLifetime -= seconds;
    // Dead particles go before the move, and before KeepTrailPoints pairs histories with particles
    // by index.
    RemoveDead();
    const Vector3 gravity = Gravity();
    for (Particle& particle : _particles)
        Advance(particle, seconds, gravity);
    if (_trails.enabled)
        KeepTrailPoints();
    else
        _trailHistories.clear();
    if (_emitting)
        EmitOverStep(seconds);
    // Recorded after emission, which still needed the previous step's position.
    _lastEmitterPosition = GetTransform().Position();
    _hasLastEmitterPosition = true;
    Changed();
    if (!_emitting && _particles.empty()) {
        _playing = false;
        if (_stopNoticeDue) {
            // Cleared before the event is raised, so a handler that calls Play arms a new notice
            // that isn't then wiped.
            _stopNoticeDue = false;
            Stopped.Raise(*this);
        }
    }
}

void ParticleSystem::Build() const {
    // Lets the three getters share one build; the buffers are filled again only after Changed has
    // been called.
    if (_builtVersion == _version)
        return;
    _builtVersion = _version;
    _quads.clear();
    for (const Particle& particle : _particles) {
        float age = particle.NormalizedAge();
        ParticleQuad quad;
        quad.position = particle.position;
        quad.velocity = particle.velocity;
        quad.rotation = particle.rotation;
        quad.size = particle.size * (_overLifetime.sizeEnabled ? _overLifetime.size.Evaluate(age) : 1.0f);
        quad.color = _overLifetime.colorEnabled ? particle.color * _overLifetime.color.Evaluate(age) : particle.color;
        _quads.push_back(quad);
    }
    _strips.clear();
    _trailVertices.clear();
    // Trails switched on since the last step have no matching histories yet, so no strips are
    // made.
    if (!_trails.enabled || _trailHistories.size() != _particles.size())
        return;
    for (size_t i = 0; i < _particles.size(); ++i) {
        const TrailHistory& history = _trailHistories[i];
        if (history.count == 0)
            continue;
        const ParticleQuad& quad = _quads[i];
        // One vertex more than the history holds, for the live position. As the history isn't
        // empty, the count is at least 2 and the division below is never by zero.
        TrailStrip strip{uint32_t(_trailVertices.size()), uint32_t(history.count + 1)};
        for (uint32_t j = 0; j < strip.count; ++j) {
            float along = float(j) / float(strip.count - 1);
            TrailVertex vertex;
            // Runs from the particle back to its oldest point. Three kept points give four
            // vertices: the live position, then points 2, 1 and 0, with along at 0, 1/3, 2/3 and
            // 1.
            vertex.position = j == 0 ? quad.position : history.points[history.count - j];
            float shape = _trails.widthOverTrail.Keys().empty() ? 1.0f : _trails.widthOverTrail.Evaluate(along);
            // quad.size already includes the size-over-lifetime curve, so a shrinking particle
            // narrows its trail.
            vertex.width = _trails.widthMultiplier * (_trails.sizeAffectsWidth ? quad.size : 1.0f) * shape;
            vertex.color =
                (_trails.inheritParticleColor ? quad.color : Color::White) * _trails.colorOverTrail.Evaluate(along);
            _trailVertices.push_back(vertex);
        }
        _strips.push_back(strip);
    }
}

std::span<const ParticleQuad> ParticleSystem::Billboards() const {
    Build();
    return _quads;
}

std::span<const TrailStrip> ParticleSystem::TrailStrips() const {
    Build();
    return _strips;
}

std::span<const TrailVertex> ParticleSystem::TrailVertices() const {
    Build();
    return _trailVertices;
}
