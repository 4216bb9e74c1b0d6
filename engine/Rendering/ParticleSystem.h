#pragma once

#include <functional>

#include "engine/Core/Curve.h"
#include "engine/Core/LineAligned.h"
#include "engine/Core/Random.h"
#include "engine/Rendering/ParticleShape.h"
#include "engine/Rendering/Renderer.h"

namespace engine {

class DrawList;
class FrameStage;
class Mesh;

/// What a particle's flight reads and changes each frame. What it looks like is kept apart, in a `ParticleLook`, so
/// that moving the particles on reads little more than this.
struct Particle {
    Vec3 position;  ///< In the world, or in the system's space when that is `local`; so is the velocity.
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
};

/// What drawing reads of a particle besides its flight. Turbulence reads the axis too, and a system's advance turns
/// the angles only while one of its particles spins.
struct ParticleLook {
    float size = 1;  ///< At birth, like the colour.
    Color color = Color::white;
    float angle = 0;  ///< Degrees.
    float spin = 0;  ///< Degrees a second.
    Vec3 axis = Vec3::up;  ///< What a mesh particle tumbles about.
};

/// What a particle ran into.
struct ParticleHit {
    Vec3 point;
    Vec3 normal;
    Ref<SceneObject> object;
    Ref<Component> collider;  ///< The collider of `object` that was hit.
};

/// Whether an operation also reaches the particle systems on the objects below.
enum class Children { Include, Skip };

/// Sparks, smoke, flashes and debris, thrown along the object's z axis and scaled with the object.
/// It needs no material: one with a texture replaces `shape`.
class ParticleSystem : public Renderer {
public:
    /// Where particles are born, and which way they fly.
    enum class Emitter {
        Cone,  ///< On a disc of `radius`, within `angle` of z.
        Sphere,  ///< Within `radius`, outwards.
        Hemisphere,  ///< The half of that towards z.
        Circle,  ///< On a ring of `radius` about y, outwards.
        Box,  ///< Within `box`, along z.
    };
    enum class Facing {
        Camera,
        Up,  ///< Lying flat, like a shock wave.
        Forward,  ///< Across the object's z axis, like a mark on a wall.
    };

    // Birth; the rest of it is at the end, with what each frame reads
    Emitter emitter = Emitter::Cone;
    float angle = 25;
    float radius = 0;
    Vec3 box = Vec3::one;
    float lifetime = 1;  ///< Seconds, at most.
    float speed = 2;  ///< Metres a second, at most.
    float size = 0.3f;  ///< Metres across, at most.
    float variation = 0.35f;  ///< The part by which each particle may fall short of those three.
    Color color = Color::white;
    std::optional<Color> otherColor;  ///< Each particle gets a colour between the two.

    // Look
    ParticleShape shape = ParticleShape::SoftDisc;
    Facing facing = Facing::Camera;
    float glow = 0;  ///< 0 covers what lies behind, 1 adds its light to it.
    float stretch = 0;  ///< Draws each as a streak as long as it flies in this many seconds.
    Shared<Mesh> mesh;  ///< Draws each as this lit mesh, scaled by its size.
    bool drawnByWidget = false;  ///< Cameras skip it, since a canvas shows it through `appendTo`.
    /// Above 0, the most of the picture's height that a sprite turned to the camera takes, a streak by its length:
    /// nearer, it fades out, and it is gone at twice that, as confetti that flies at the camera would otherwise stand
    /// over the view in slabs.
    float largestPart = 0;

    // Life
    float spin = 0;  ///< Most degrees a second, either way.
    bool randomAngle = true;
    float growth = 1;  ///< The size at death over the size at birth.
    std::optional<Color> endColor;  ///< What the colour turns into.
    float fadeIn = 0;  ///< The part of its life over which a particle appears.
    float fadeOut = 0.5f;  ///< The part over which it goes. Mesh particles shrink instead.
    Curve sizeOverLife;  ///< When it has keys, a further factor; so is the next.
    Gradient colorOverLife;

    // Timing; the rest of it is at the end, with what each frame reads
    float delay = 0;  ///< Seconds between `play` and the first round.
    bool playOnEnable = true;
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.

    // Collisions, which raise `onParticleCollision` on both objects; `collidesWith`, at the end, says with what.
    float bounce = 0.3f;  ///< The part of its speed that a particle keeps.
    bool dieOnCollision = false;

    /// Finds the first solid thing on the way between two points. The physics module provides it.
    using Collide = std::optional<ParticleHit> (*)(Vec3 from, Vec3 to, LayerMask layers);
    static void setCollider(Collide collide);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts a round, unless one is running, or goes on after `pause`.
    void play(Children children = Children::Include);
    /// Ends the emission; the particles live on.
    void stop(Children children = Children::Include);
    void pause(Children children = Children::Include);
    /// Removes the particles.
    void clear(Children children = Children::Include);
    /// Stops, clears and plays.
    void replay(Children children = Children::Include);
    void emit(int count);
    /// Advances this system alone.
    void simulate(float seconds);

    bool isEmitting() const;
    /// Emitting or showing particles, and not paused.
    bool isPlaying() const;
    /// Whether it, or one below it, emits or has particles.
    bool isRunning(Children children = Children::Include) const;
    std::span<const Particle> particles() const;
    /// The looks of `particles`, in their order.
    std::span<const ParticleLook> looks() const;
    /// Each hit of a particle on `other` in the last advance, in order: what `onParticleCollision` reports.
    List<ParticleHit> collisionsWith(const SceneObject& other) const;
    int particleCount() const { return static_cast<int>(particles().size()); }
    /// How a particle looks at its age.
    float sizeOf(const Particle& particle, const ParticleLook& look) const;
    Color colorOf(const Particle& particle, const ParticleLook& look) const;
    /// Adds the particles as flat pictures, seen along z. `placement` takes their positions to the list's space.
    void appendTo(DrawList& list, const Affine& placement, float alpha = 1) const;

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// What the advance reads only as particles are born or die, or spin, or hit something. All of the state is kept in
    /// the component, and `mutable` so that copies leave it out: a copy starts with no particles, and with a seed of
    /// its own.
    struct State {
        std::vector<ParticleLook> looks;  ///< Those of `advance.particles`, in step with them.
        std::vector<ParticleHit> hits;  ///< In the last advance.
    };

    void forFamily(Children children, const std::function<void(ParticleSystem&)>& visit);
    static void simulateAll();
    static void prefetchBusy(std::size_t index);
    /// Lets go of the systems that have nothing left to do, and of the empty places.
    static void dropIdle();
    Affine particlesToWorld() const;
    void begin();
    void enlist();
    void runEmitter(float seconds);
    void emitSteadily(float seconds);
    void advanceParticles(float seconds);
    /// Raises `onParticleCollision` for each object that the last advance hit.
    void reportHits();
    /// Drops the particles that have lived their lifetime, and their looks.
    void dropDead();
    /// A particle as it is made, before it joins the others.
    struct Newborn {
        Particle particle;
        ParticleLook look;
    };
    Newborn spawn();
    void add(const Newborn& newborn);
    /// Gravity and `force`, in the particles' space: the same for each particle in an advance.
    Vec3 steadyAcceleration() const;
    void collide(Particle& particle, ParticleLook& look, Vec3 from);
    void submitSprites(RenderQueue& queue) const;
    void submitMeshes(RenderQueue& queue) const;

    static const FrameStage stage;
    static constexpr std::uint32_t unlisted = ~std::uint32_t{0};

    mutable State state;
    /// Brings what follows to the start of a line of the cache; the source checks the count.
    mutable std::byte toLastLines[16];

public:
    // The last two lines of the cache hold what each frame reads, of the settings and of the state: the first what
    // emitting reads, the second what the advance of every busy system reads. A battle keeps a couple of thousand
    // systems busy, and each then comes from memory in those lines and its particles. The class is whole lines long,
    // and so are the slots that components come from.
    // Birth
    float rate = 0;  ///< Particles a second.
    float ratePerMetre = 0;  ///< Particles for each metre that the object moves.
    int burst = 0;  ///< Particles at the start of each round.
    int maxParticles = 200;
    // Timing
    float duration = 1;  ///< Seconds that it emits for, or of one round when it loops.
    bool loop = false;

private:
    /// The part of the state that emitting reads.
    struct Emission {
        bool burstDue = false;
        float clock = 0;  ///< Seconds into the round; negative during the delay.
        float owed = 0;  ///< The part of a particle that the rates have earned so far.
        std::optional<Vec3> lastPosition;
        RandomStream random;
    };

    mutable Emission emission;

public:
    // Timing
    bool unscaledTime = false;
    bool destroyWhenDone = false;  ///< Destroys the object when its last particle has gone.
    // Motion
    bool local = false;  ///< The particles move with the object.
    float gravity = 0;  ///< As a part of the earth's; negative rises.
    float drag = 0;  ///< How fast speed dies away, per second.
    Vec3 force;  ///< A steady acceleration, like wind.
    float turbulence = 0;  ///< A wandering acceleration, in metres a second squared.
    // Collisions
    LayerMask collidesWith = LayerMask::none;

private:
    /// The part of the state that each frame's advance reads. Like the rest of the state it is `mutable`, so that
    /// copies leave it out.
    struct Advance {
        bool emitting : 1 = false;
        bool fresh : 1 = false;  ///< Played, but not simulated yet.
        bool paused : 1 = false;
        bool struck : 1 = false;  ///< Whether the last advance left hits.
        bool spinning : 1 = false;  ///< Whether a particle may spin, since one that was born spinning lives.
        std::uint32_t busyPlace = unlisted;  ///< Among the busy systems; `unlisted` when not.
        std::vector<Particle, LineAligned<Particle>> particles;  ///< A system mostly has a few.
    };

    mutable Advance advance;
};

}  // namespace engine
