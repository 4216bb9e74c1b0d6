#include "engine/Rendering/ParticleSystem.h"

#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float earthGravity = 9.81f;
constexpr float shortestDuration = 0.01f;
constexpr float prewarmStep = 1.0f / 20;
/// Metres that a particle is lifted off what it hits.
constexpr float contactGap = 0.01f;

ParticleSystem::Collide findHit = nullptr;
/// The enabled systems that have something to do, in the order in which they began. A battle keeps a thousand of
/// them busy, and reaching each through a reference would cost a look-up in the table of objects, far apart in
/// memory, twice a frame; so a system leaves its place empty as it is destroyed, and the pointers never dangle.
std::vector<ParticleSystem*> busySystems;
std::uint64_t systemsSeeded = 0;

const StateReset reset([] {
    busySystems.clear();
    systemsSeeded = 0;
});

/// Where a particle starts and which way it flies, in the system's space.
Ray launch(const ParticleSystem& system, RandomStream& random) {
    using Emitter = ParticleSystem::Emitter;
    const Vec2 onDisc = random.insideUnitCircle();
    Vec3 outwards = random.onUnitSphere();
    switch (system.emitter) {
        case Emitter::Cone: {
            const float tilt = system.angle * degreesToRadians * onDisc.length();
            return {Vec3(onDisc * system.radius), Vec3(onDisc.normalized() * std::sin(tilt), std::cos(tilt))};
        }
        case Emitter::Circle: outwards = outwards.withY(0).normalized(); return {outwards * system.radius, outwards};
        case Emitter::Box: return {system.box * (Vec3{random.value(), random.value(), random.value()} - Vec3::one / 2)};
        case Emitter::Hemisphere: outwards.z = std::abs(outwards.z); break;
        case Emitter::Sphere: break;
    }
    return {outwards * (system.radius * std::cbrt(random.value())), outwards};
}

/// A smooth, wandering direction that is each particle's own.
Vec3 wander(const Particle& particle) {
    const Vec3 phase = particle.axis * 20 + Vec3(4.1f, 3.3f, 4.7f) * particle.age;
    return {std::sin(phase.x), std::sin(phase.y), std::sin(phase.z)};
}

/// What moving particles on by `seconds` takes from the system, worked out once for all of them: the loops over the
/// particles would otherwise read the settings again for each, since they cannot tell that a particle is not one.
struct Flight {
    Flight(const ParticleSystem& system, Vec3 steady, float seconds)
        : steady(steady), turbulence(system.turbulence), slowing(1 + system.drag * seconds), seconds(seconds) {}

    Vec3 steady;  ///< The system's steady acceleration.
    float turbulence;
    float slowing;  ///< What drag divides the velocity by.
    float seconds;
};

/// Always inlined into the loops over the particles, since a battle moves thousands of them a frame.
[[gnu::always_inline]] inline void fly(const Flight& flight, Particle& particle) {
    Vec3 acceleration = flight.steady;
    if (flight.turbulence != 0) acceleration += wander(particle) * flight.turbulence;

    particle.velocity = (particle.velocity + acceleration * flight.seconds) / flight.slowing;
    particle.position += particle.velocity * flight.seconds;
    particle.angle += particle.spin * flight.seconds;
    particle.age += flight.seconds;
}

}  // namespace

const FrameStage ParticleSystem::stage(FramePhase::Effects, simulateAll);

ParticleSystem::ParticleSystem() : state{.random = RandomStream(++systemsSeeded)} {
    castsShadows = false;
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setCollider(Collide collide) {
    findHit = collide;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) play(Children::Skip);
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    stop(Children::Skip);
    clear(Children::Skip);
}

void ParticleSystem::onDestroy() {
    // The pass drops the empty place; until then the others keep theirs. A reset of the class-wide state may have
    // emptied the list already.
    const std::size_t place = state.busyPlace;
    if (state.listed && place < busySystems.size() && busySystems[place] == this) busySystems[place] = nullptr;
}

void ParticleSystem::forFamily(Children children, const std::function<void(ParticleSystem&)>& visit) {
    if (children == Children::Skip) return visit(*this);
    for (const Ref<ParticleSystem>& system : getComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::play(Children children) {
    forFamily(children, [](ParticleSystem& system) {
        const bool resumes = std::exchange(system.state.paused, false);
        if (!resumes && !system.state.emitting) system.begin();
    });
}

void ParticleSystem::stop(Children children) {
    forFamily(children, [](ParticleSystem& system) { system.state.emitting = system.state.paused = false; });
}

void ParticleSystem::pause(Children children) {
    forFamily(children, [](ParticleSystem& system) { system.state.paused = system.isRunning(Children::Skip); });
}

void ParticleSystem::clear(Children children) {
    forFamily(children, [](ParticleSystem& system) { system.state.particles.clear(); });
}

void ParticleSystem::replay(Children children) {
    stop(children);
    clear(children);
    play(children);
}

/// The first particles come with the next simulation, so that an effect can still be moved after it was enabled.
void ParticleSystem::begin() {
    if (!isActiveAndEnabled()) return;
    state.emitting = state.fresh = state.burstDue = true;
    state.clock = -delay;
    state.owed = 0;
    state.lastPosition.reset();
    enlist();
}

void ParticleSystem::enlist() {
    if (std::exchange(state.listed, true)) return;
    state.busyPlace = static_cast<std::uint32_t>(busySystems.size());
    busySystems.push_back(this);
}

void ParticleSystem::emit(int count) {
    if (!isActiveAndEnabled()) return;
    for (count = std::min(count, maxParticles - particleCount()); count > 0; --count)
        state.particles.push_back(spawn());
    enlist();
}

bool ParticleSystem::isEmitting() const {
    return state.emitting && !state.paused;
}

bool ParticleSystem::isPlaying() const {
    return !state.paused && isRunning(Children::Skip);
}

bool ParticleSystem::isRunning(Children children) const {
    if (children == Children::Skip) return state.emitting || !state.particles.empty();
    return std::ranges::any_of(getComponentsInChildren<ParticleSystem>(),
                               [](Ref<ParticleSystem> system) { return system->isRunning(Children::Skip); });
}

std::span<const Particle> ParticleSystem::particles() const {
    return state.particles;
}

/// A battle keeps a thousand small systems busy, and each comes from memory in three pieces: the settings that an
/// advance reads, its state just after them, and its particles; asking for them a few systems ahead keeps the pass
/// from waiting on each in turn.
void ParticleSystem::prefetchBusy(std::size_t index) {
    constexpr std::size_t particlesAhead = 2;
    constexpr std::size_t stateAhead = 4;
    const auto ahead = [index](std::size_t by) {
        return index + by < busySystems.size() ? busySystems[index + by] : nullptr;
    };
    if (const ParticleSystem* system = ahead(particlesAhead)) __builtin_prefetch(system->state.particles.data());
    if (const ParticleSystem* system = ahead(stateAhead)) {
        __builtin_prefetch(&system->unscaledTime);
        __builtin_prefetch(&system->state.particles);
    }
}

void ParticleSystem::simulateAll() {
    // By index, since a collision hook may start more of them.
    for (std::size_t index = 0; index < busySystems.size(); ++index) {
        prefetchBusy(index);
        if (ParticleSystem* system = busySystems[index])
            system->simulate(system->unscaledTime ? Time::realDelta() : Time::delta());
    }
    dropIdle();
}

void ParticleSystem::dropIdle() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < busySystems.size(); ++index) {
        ParticleSystem* system = busySystems[index];
        if (!system) continue;
        if (!system->isRunning(system->destroyWhenDone ? Children::Include : Children::Skip)) {
            if (system->destroyWhenDone && system->isActiveAndEnabled()) destroy(system->object());
            system->state.listed = false;
            continue;
        }
        system->state.busyPlace = static_cast<std::uint32_t>(kept);
        busySystems[kept++] = system;
    }
    busySystems.resize(kept);
}

void ParticleSystem::simulate(float seconds) {
    if (state.paused) return;
    if (std::exchange(state.fresh, false) && prewarm && loop)
        for (int steps = ceilToInt(lifetime / prewarmStep); steps > 0; --steps) simulate(prewarmStep);

    state.hits.clear();
    advanceParticles(seconds);
    if (state.emitting) runEmitter(seconds);

    std::vector<Ref<SceneObject>> struck;
    for (const ParticleHit& hit : state.hits)
        if (std::ranges::find(struck, hit.object) == struck.end()) struck.push_back(hit.object);
    for (const Ref<SceneObject>& other : struck) {
        if (other) Hooks::particleCollision(object(), *other);
        if (other) Hooks::particleCollision(*other, object());
    }
}

List<ParticleHit> ParticleSystem::collisionsWith(const SceneObject& other) const {
    List<ParticleHit> hits;
    for (const ParticleHit& hit : state.hits)
        if (hit.object == other) hits.add(hit);
    return hits;
}

void ParticleSystem::advanceParticles(float seconds) {
    const Flight flight(*this, steadyAcceleration(), seconds);
    if (collidesWith != LayerMask::none && findHit) {
        for (Particle& particle : state.particles) {
            const Vec3 from = particle.position;
            fly(flight, particle);
            collide(particle, from);
        }
    } else {
        for (Particle& particle : state.particles) fly(flight, particle);
    }
    std::erase_if(state.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::runEmitter(float seconds) {
    const float round = std::max(duration, shortestDuration);
    const float before = std::max(state.clock, 0.0f);
    state.clock += seconds;
    if (state.clock < 0) return;

    if (std::exchange(state.burstDue, false)) emit(burst);
    emitSteadily((loop ? state.clock : std::min(state.clock, round)) - before);
    // A lone burst is over at once, so that each `play` gives another.
    const bool loneBurst = !loop && rate <= 0 && ratePerMetre <= 0;
    if (state.clock < round && !loneBurst) return;

    state.emitting = state.burstDue = loop;
    state.clock = std::fmod(state.clock, round);
}

void ParticleSystem::emitSteadily(float seconds) {
    const Vec3 position = transform().position();
    const Vec3 back = local ? Vec3::zero : state.lastPosition.value_or(position) - position;
    state.lastPosition = position;
    state.owed += rate * seconds + ratePerMetre * back.length();
    const int due = floorToInt(state.owed);
    state.owed -= static_cast<float>(due);

    // They are spread over the frame and along the way, so that a fast emitter leaves a line and not clumps.
    const int count = std::min(due, maxParticles - particleCount());
    const Vec3 steady = count > 0 ? steadyAcceleration() : Vec3::zero;
    for (int index = count - 1; index >= 0; --index) {
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Particle particle = spawn();
        particle.position += back * ago;
        fly(Flight(*this, steady, seconds * ago), particle);
        state.particles.push_back(particle);
    }
}

Particle ParticleSystem::spawn() {
    RandomStream& random = state.random;
    const auto varied = [&](float most) { return most * (1 - clamp01(variation) * random.value()); };
    const Ray ray = launch(*this, random);
    Particle particle{.position = ray.origin,
                      .velocity = ray.direction * varied(speed),
                      .lifetime = varied(lifetime),
                      .size = varied(size),
                      .color = lerp(color, otherColor.value_or(color), random.value()),
                      .angle = randomAngle ? random.range(0.0f, 360.0f) : 0,
                      .spin = random.range(-spin, spin),
                      .axis = random.onUnitSphere()};
    if (local) return particle;

    const Affine& placement = transform().localToWorld();
    particle.position = placement.point(particle.position);
    particle.velocity = placement.vector(particle.velocity);
    particle.size *= placement.x.length();
    return particle;
}

Vec3 ParticleSystem::steadyAcceleration() const {
    const Vec3 acceleration = force + Vec3::down * (gravity * earthGravity);
    return local && acceleration != Vec3::zero ? transform().directionToLocal(acceleration) : acceleration;
}

void ParticleSystem::collide(Particle& particle, Vec3 from) {
    if (from == particle.position) return;
    const Affine toWorld = particlesToWorld();
    const std::optional<ParticleHit> hit = findHit(toWorld.point(from), toWorld.point(particle.position), collidesWith);
    if (!hit) return;

    const Affine fromWorld = toWorld.inverse();
    particle.position = fromWorld.point(hit->point + hit->normal * contactGap);
    particle.velocity = reflect(particle.velocity, fromWorld.vector(hit->normal).normalized()) * bounce;
    particle.spin *= bounce;
    if (dieOnCollision) particle.age = particle.lifetime;
    state.hits.push_back(*hit);
}

Affine ParticleSystem::particlesToWorld() const {
    return local ? transform().localToWorld() : Affine();
}

}  // namespace engine
