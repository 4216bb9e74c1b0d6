#pragma once

#include "engine/Puppet/PuppetPart.h"
#include "engine/Scene/Component.h"

namespace engine {

class PuppetBalance;
class Ragdoll;
class Rigidbody;

enum class PuppetState {
    Alive,
    Dead,  ///< Limp, until it is made alive again.
};

enum class PuppetMode {
    Active,  ///< Simulated whenever something disturbs it.
    Kinematic,  ///< While alive the parts follow the animation, and nothing moves them.
    Disabled,  ///< While alive the parts are switched off.
};

/// The physical body of a humanoid character: a ragdoll that follows the animation while alive and goes limp when dead.
/// It stands beside the character object, and its children are the parts, named as in `PuppetPart`. Parts, rigid
/// bodies, colliders and joints that content leaves out are made on creation, to the measure of the skeleton. Pinned
/// and undisturbed, the parts are kinematic and cost little. Add a `PuppetBalance` to let it fall and get up.
class Puppet final : public Component {
public:
    Puppet();
    ~Puppet() override;

    Ref<Transform> character;  ///< Holds the animator and the skeleton; when unset, the sibling that has a "Hips" bone.
    float mass = 70;  ///< Kilograms, of all parts together.
    float girth = 1;  ///< Thickens or thins the colliders.
    float headRadius = 0.17f;  ///< Metres at scale 1, of a ball that sits on the head bone.
    /// Metres at scale 1, of a box that takes the ball's place, for a head drawn as a block: a ball as wide leaves
    /// its upper corners out, where a shot at the head that the picture shows passes by. Zero keeps the ball.
    Vec3 headSize;
    Vec3 headCenter;  ///< Metres at scale 1, of the middle of that box from the head bone.
    float muscleWeight = 1;  ///< How firmly the joints hold the animated pose, from 0 to 1.

    PuppetState state() const { return lifeState; }
    /// Holds at once, so that a force added next throws the body.
    void setState(PuppetState state);
    bool isDead() const { return lifeState == PuppetState::Dead; }
    void kill() { setState(PuppetState::Dead); }

    PuppetMode mode() const { return chosenMode; }
    void setMode(PuppetMode mode);

    /// How firmly the parts are held to their animated places: 1 pins them, 0 lets the body flop.
    float pinWeight() const { return pin; }
    void setPinWeight(float weight);

    /// Whether physics moves the parts just now.
    bool isSimulated() const;
    /// The rigid body on a part's object. Unset before creation.
    Ref<Rigidbody> body(PuppetPart part) const;
    /// The skeleton's bone that a part follows.
    Ref<Transform> bone(PuppetPart part) const;

    /// Lets a limb drop off with all that hangs on it, for good. Disabling a part's colliders is enough for a limb
    /// that just vanishes.
    void disconnect(PuppetPart part);
    bool isConnected(PuppetPart part) const;

    /// Puts the character there with the body in its animated pose, at rest.
    void teleport(Vec3 position, Quat rotation);

    /// After whatever makes the skeleton.
    int executionOrder() const override { return 100; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PuppetBalance;
    friend class PuppetStages;

    bool isBuilt() const;
    bool isOnItsFeet() const;
    /// Off its feet, and fast enough to take others with it.
    bool isHurtling() const;
    bool needsSimulation() const;
    bool showsParts() const;
    void updateSimulation();
    /// Something may touch it soon.
    void rouse();
    /// Something has pushed it, which is to be seen.
    void jolt();
    /// Ends the simulation, and blends from the fallen pose to the animation at that place.
    void riseAt(Vec3 position, Quat rotation, float blendTime);

    void beforeStep();
    void afterStep();
    void beforeAnimation();
    void afterAnimation();

    PuppetState lifeState = PuppetState::Alive;
    PuppetMode chosenMode = PuppetMode::Active;
    float pin = 1;
    float rousedFor = 0;  ///< Seconds, as is the next.
    float joltedFor = 0;
    float limpness = 0;  ///< Rises to 1 after it has lost its feet.
    bool partsShown = false;
    Ref<PuppetBalance> balance;
    std::unique_ptr<Ragdoll> ragdoll;
};

}  // namespace engine
