#include "engine/Rendering/ParticleSystem.h"

#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace engine {

// The lines that emitting and each frame's advance read are the last two of the class, and the class is whole lines
// long.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(ParticleSystem) % 64 == 0 && offsetof(ParticleSystem, rate) == sizeof(ParticleSystem) - 128 &&
                  offsetof(ParticleSystem, unscaledTime) == sizeof(ParticleSystem) - 64,
              "the size of `toLastLines` no longer brings the last two lines to the end");
#pragma GCC diagnostic pop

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
Vec3 wander(const Particle& particle, const ParticleLook& look) {
    const Vec3 phase = look.axis * 20 + Vec3(4.1f, 3.3f, 4.7f) * particle.age;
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

/// Only while some particle of the system spins: for the others it would add nothing.
[[gnu::always_inline]] inline void turn(const Flight& flight, ParticleLook& look) {
    look.angle += look.spin * flight.seconds;
}

/// The steady acceleration, and with turbulence the particle's own wandering: the one thing in flight that reads the
/// particle's look.
[[gnu::always_inline]] inline Vec3 accelerationOf(const Flight& flight, const Particle& particle,
                                                  const ParticleLook& look) {
    Vec3 acceleration = flight.steady;
    if (flight.turbulence != 0) acceleration += wander(particle, look) * flight.turbulence;
    return acceleration;
}

/// Always inlined into the loops over the particles, since a battle moves thousands of them a frame.
[[gnu::always_inline]] inline void fly(const Flight& flight, Particle& particle, Vec3 acceleration) {
    particle.velocity = (particle.velocity + acceleration * flight.seconds) / flight.slowing;
    particle.position += particle.velocity * flight.seconds;
    particle.age += flight.seconds;
}

}  // namespace

const FrameStage ParticleSystem::stage(FramePhase::Effects, simulateAll);

ParticleSystem::ParticleSystem() : emission{.random = RandomStream(++systemsSeeded)} {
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
    const std::size_t place = advance.busyPlace;
    if (place < busySystems.size() && busySystems[place] == this) busySystems[place] = nullptr;
}

void ParticleSystem::forFamily(Children children, const std::function<void(ParticleSystem&)>& visit) {
    if (children == Children::Skip) return visit(*this);
    for (const Ref<ParticleSystem>& system : getComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::play(Children children) {
    forFamily(children, [](ParticleSystem& system) {
        const bool resumes = system.advance.paused;
        system.advance.paused = false;
        if (!resumes && !system.advance.emitting) system.begin();
    });
}

void ParticleSystem::stop(Children children) {
    forFamily(children, [](ParticleSystem& system) { system.advance.emitting = system.advance.paused = false; });
}

void ParticleSystem::pause(Children children) {
    forFamily(children, [](ParticleSystem& system) { system.advance.paused = system.isRunning(Children::Skip); });
}

void ParticleSystem::clear(Children children) {
    forFamily(children, [](ParticleSystem& system) {
        system.advance.particles.clear();
        system.state.looks.clear();
        system.advance.spinning = false;
    });
}

void ParticleSystem::replay(Children children) {
    stop(children);
    clear(children);
    play(children);
}

/// The first particles come with the next simulation, so that an effect can still be moved after it was enabled.
void ParticleSystem::begin() {
    if (!isActiveAndEnabled()) return;
    advance.emitting = advance.fresh = emission.burstDue = true;
    emission.clock = -delay;
    emission.owed = 0;
    emission.lastPosition.reset();
    enlist();
}

void ParticleSystem::enlist() {
    if (advance.busyPlace != unlisted) return;
    advance.busyPlace = static_cast<std::uint32_t>(busySystems.size());
    busySystems.push_back(this);
}

void ParticleSystem::emit(int count) {
    if (!isActiveAndEnabled()) return;
    for (count = std::min(count, maxParticles - particleCount()); count > 0; --count) add(spawn());
    enlist();
}

bool ParticleSystem::isEmitting() const {
    return advance.emitting && !advance.paused;
}

bool ParticleSystem::isPlaying() const {
    return !advance.paused && isRunning(Children::Skip);
}

bool ParticleSystem::isRunning(Children children) const {
    if (children == Children::Skip) return advance.emitting || !advance.particles.empty();
    return std::ranges::any_of(getComponentsInChildren<ParticleSystem>(),
                               [](Ref<ParticleSystem> system) { return system->isRunning(Children::Skip); });
}

std::span<const Particle> ParticleSystem::particles() const {
    return advance.particles;
}

std::span<const ParticleLook> ParticleSystem::looks() const {
    return state.looks;
}

/// A battle keeps a thousand small systems busy, and each comes from memory in two pieces: the line of what an
/// advance reads, and its particles; asking for them a few systems ahead keeps the pass from waiting on each in turn.
void ParticleSystem::prefetchBusy(std::size_t index) {
    constexpr std::size_t particlesAhead = 2;
    constexpr std::size_t lineAhead = 4;
    const auto ahead = [index](std::size_t by) {
        return index + by < busySystems.size() ? busySystems[index + by] : nullptr;
    };
    if (const ParticleSystem* system = ahead(particlesAhead)) __builtin_prefetch(system->advance.particles.data());
    if (const ParticleSystem* system = ahead(lineAhead)) __builtin_prefetch(&system->unscaledTime);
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
            system->advance.busyPlace = unlisted;
            continue;
        }
        // Written only when it moves, so that a system which stays put keeps its line clean.
        if (system->advance.busyPlace != kept) system->advance.busyPlace = static_cast<std::uint32_t>(kept);
        if (busySystems[kept] != system) busySystems[kept] = system;
        ++kept;
    }
    busySystems.resize(kept);
}

void ParticleSystem::simulate(float seconds) {
    if (advance.paused) return;
    if (advance.fresh) {
        advance.fresh = false;
        if (prewarm && loop)
            for (int steps = ceilToInt(lifetime / prewarmStep); steps > 0; --steps) simulate(prewarmStep);
    }

    // The hits live apart, since few systems collide.
    if (advance.struck) {
        state.hits.clear();
        advance.struck = false;
    }
    advanceParticles(seconds);
    if (advance.emitting) runEmitter(seconds);
    if (advance.struck) reportHits();
}

void ParticleSystem::reportHits() {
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
    const bool collides = collidesWith != LayerMask::none && findHit;
    if (flight.turbulence == 0 && !collides) {
        // What nearly every system does, without a look at the looks unless its particles spin.
        for (Particle& particle : advance.particles) fly(flight, particle, flight.steady);
        if (advance.spinning)
            for (ParticleLook& look : state.looks) turn(flight, look);
    } else {
        auto& particles = advance.particles;
        for (std::size_t index = 0; index < particles.size(); ++index) {
            Particle& particle = particles[index];
            ParticleLook& look = state.looks[index];
            const Vec3 from = particle.position;
            fly(flight, particle, accelerationOf(flight, particle, look));
            if (advance.spinning) turn(flight, look);
            if (collides) collide(particle, look, from);
        }
    }
    dropDead();
}

void ParticleSystem::dropDead() {
    const auto isDead = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    auto& particles = advance.particles;
    std::vector<ParticleLook>& looks = state.looks;
    // Most frames nobody dies, and then the looks are not read.
    std::size_t kept = static_cast<std::size_t>(std::ranges::find_if(particles, isDead) - particles.begin());
    if (kept == particles.size()) return;
    for (std::size_t index = kept + 1; index < particles.size(); ++index) {
        if (isDead(particles[index])) continue;
        particles[kept] = particles[index];
        looks[kept++] = looks[index];
    }
    particles.resize(kept);
    looks.resize(kept);
    if (kept == 0) advance.spinning = false;
}

void ParticleSystem::runEmitter(float seconds) {
    const float round = std::max(duration, shortestDuration);
    const float before = std::max(emission.clock, 0.0f);
    emission.clock += seconds;
    if (emission.clock < 0) return;

    if (std::exchange(emission.burstDue, false)) emit(burst);
    emitSteadily((loop ? emission.clock : std::min(emission.clock, round)) - before);
    // A lone burst is over at once, so that each `play` gives another.
    const bool loneBurst = !loop && rate <= 0 && ratePerMetre <= 0;
    if (emission.clock < round && !loneBurst) return;

    advance.emitting = emission.burstDue = loop;
    emission.clock = std::fmod(emission.clock, round);
}

void ParticleSystem::emitSteadily(float seconds) {
    const Vec3 position = transform().position();
    const Vec3 back = local ? Vec3::zero : emission.lastPosition.value_or(position) - position;
    emission.lastPosition = position;
    emission.owed += rate * seconds + ratePerMetre * back.length();
    const int due = floorToInt(emission.owed);
    emission.owed -= static_cast<float>(due);

    // They are spread over the frame and along the way, so that a fast emitter leaves a line and not clumps.
    const int count = std::min(due, maxParticles - particleCount());
    const Vec3 steady = count > 0 ? steadyAcceleration() : Vec3::zero;
    for (int index = count - 1; index >= 0; --index) {
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Newborn newborn = spawn();
        newborn.particle.position += back * ago;
        const Flight flight(*this, steady, seconds * ago);
        fly(flight, newborn.particle, accelerationOf(flight, newborn.particle, newborn.look));
        turn(flight, newborn.look);
        add(newborn);
    }
}

void ParticleSystem::add(const Newborn& newborn) {
    advance.particles.push_back(newborn.particle);
    state.looks.push_back(newborn.look);
    if (newborn.look.spin != 0) advance.spinning = true;
}

ParticleSystem::Newborn ParticleSystem::spawn() {
    RandomStream& random = emission.random;
    const auto varied = [&](float most) { return most * (1 - clamp01(variation) * random.value()); };
    const Ray ray = launch(*this, random);
    // The draws go in this order, on which the particles of a seed depend.
    Newborn newborn;
    Particle& particle = newborn.particle;
    ParticleLook& look = newborn.look;
    particle.position = ray.origin;
    particle.velocity = ray.direction * varied(speed);
    particle.lifetime = varied(lifetime);
    look.size = varied(size);
    look.color = lerp(color, otherColor.value_or(color), random.value());
    look.angle = randomAngle ? random.range(0.0f, 360.0f) : 0;
    look.spin = random.range(-spin, spin);
    look.axis = random.onUnitSphere();
    if (local) return newborn;

    const Affine& placement = transform().localToWorld();
    particle.position = placement.point(particle.position);
    particle.velocity = placement.vector(particle.velocity);
    look.size *= placement.x.length();
    return newborn;
}

Vec3 ParticleSystem::steadyAcceleration() const {
    const Vec3 acceleration = force + Vec3::down * (gravity * earthGravity);
    return local && acceleration != Vec3::zero ? transform().directionToLocal(acceleration) : acceleration;
}

void ParticleSystem::collide(Particle& particle, ParticleLook& look, Vec3 from) {
    if (from == particle.position) return;
    const Affine toWorld = particlesToWorld();
    const std::optional<ParticleHit> hit = findHit(toWorld.point(from), toWorld.point(particle.position), collidesWith);
    if (!hit) return;

    const Affine fromWorld = toWorld.inverse();
    particle.position = fromWorld.point(hit->point + hit->normal * contactGap);
    particle.velocity = reflect(particle.velocity, fromWorld.vector(hit->normal).normalized()) * bounce;
    look.spin *= bounce;
    if (dieOnCollision) particle.age = particle.lifetime;
    state.hits.push_back(*hit);
    advance.struck = true;
}

Affine ParticleSystem::particlesToWorld() const {
    return local ? transform().localToWorld() : Affine();
}

}  // namespace engine
