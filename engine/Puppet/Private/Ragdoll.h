#pragma once

#include "engine/Puppet/Private/Skeleton.h"
#include "engine/Puppet/PuppetPart.h"

namespace engine {

class Puppet;
class RagdollJoint;
class Rigidbody;

/// How firmly a ragdoll is held to the animation. Each runs from 0 to 1.
struct Tension {
    float pin = 0;
    float muscles = 0;
    float upperBody = 1;  ///< The share of both that chest, head and arms keep.
};

/// The bodies of a puppet: carried along by the skeleton, or simulated and pulled towards it.
class Ragdoll {
public:
    explicit Ragdoll(Puppet& puppet);

    Skeleton skeleton;

    /// False once a bone or a part has been destroyed.
    bool isWhole() const;
    Ref<Rigidbody> body(PuppetPart part) const { return muscleOf(part).body; }
    bool isConnected(PuppetPart part) const { return muscleOf(part).isConnected; }
    void disconnect(PuppetPart part);
    void setTangible(bool tangible);

    bool isSimulated() const { return simulated; }
    /// The parts go on from the pose that shows, at the speed that the animation gave them.
    void startSimulating();
    void stopSimulating();
    /// Takes away the climb that the animation gave the parts, as in a leap, and keeps the rest of their speed: a body
    /// that gives out mid-leap falls from where it is instead of flying on up.
    void dropAnimatedLift();

    /// Takes the bones as they stand for the pose to follow. False when the character has jumped to another place.
    bool readTargets(float delta);
    void placePartsOnTargets();
    /// Puts targets and parts on the bones, at rest.
    void jumpToBones();
    /// Poses the bones like the connected parts. `limpness`, from 0 to 1, stills the bones that have no part.
    void showConnectedParts(float limpness);
    void showLooseParts();

    /// Pulls the parts towards their targets in the coming step.
    void drive(Tension tension, float step);
    /// Shares out among all parts what would send one off faster than its joints can follow.
    void spreadPushes(float step);
    /// Metres a second that the world gave the body as a whole in the last step; zero unless it was pinned.
    Vec3 blowTaken() const;
    /// Metres that the trunk is from its target.
    float strain() const;

private:
    /// Each on two lines of the cache: the first holds what every frame reads, the second what only a simulated body
    /// needs.
    struct alignas(64) Muscle {
        BonePose target;
        Vec3 stride;  ///< Metres that the target went in the last frame, which took `strideTime`.
        Ref<Transform> part;  ///< That of the body's object, kept so that placing and showing need not read the body.
        Ref<Rigidbody> body;
        HumanBone bone;
        bool isConnected = true;

        Ref<RagdollJoint> joint;  ///< Unset for the hips.
        int parent = -1;
        float load = 0;  ///< Kilograms of the part with all that hangs on it.
        bool isUpperBody = false;
        Vec3 expectedVelocity;  ///< After the step, if nothing but the joints acts on it.
    };

    const Muscle& muscleOf(PuppetPart part) const { return muscles.at(static_cast<std::size_t>(part)); }
    /// Worked out only when asked, since a puppet that is carried along never asks.
    Vec3 targetVelocity(const Muscle& muscle) const;
    void release(Muscle& muscle);
    void pin(Muscle& muscle, float weight, float step);
    /// `scale` is the skeleton's, which the caller reads once for all muscles.
    void flex(Muscle& muscle, float weight, float scale);
    /// On straight legs a limp body could stay standing.
    void buckleKnees();

    float strideTime = 0;  ///< Seconds; 0 until a frame has been read.
    bool simulated = false;
    bool wasPinned = false;
    bool hasBuckled = false;  ///< Since it was last pinned or carried.
    mutable bool whole = true;
    mutable std::uint64_t wholeAsOf = ~std::uint64_t{0};  ///< The count of retirements when `whole` was found.
    std::array<Muscle, puppetPartCount> muscles;
};

}  // namespace engine
