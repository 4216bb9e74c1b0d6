#pragma once

#include "engine/Animation/Humanoid.h"
#include "engine/Animation/IkPass.h"
#include "engine/Animation/StateBehaviour.h"
#include "engine/Scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorGraph;
class GraphPlayback;
class PoseMixer;
class Skeleton;
struct CompiledGraph;

/// Where a bone stands when no clip moves it.
struct RestPose {
    Ref<Transform> bone;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;
};

/// Shifts the root motion so that a part of the body arrives at a pose.
struct TargetMatch {
    Vec3 position;
    Quat rotation;  ///< Of the whole character.
    BodyPart part = BodyPart::Root;
    Vec3 positionWeights = Vec3::one;  ///< Along the character's own axes.
    float rotationWeight = 0;
    float start = 0;  ///< Normalised times of the layer's state, between which the shift is made.
    float end = 1;
    int layer = 0;
};

/// Plays a graph on the bones below its object, which it finds by name. It rewrites their positions and rotations in
/// every frame (scales only where a clip has them) and leaves them alone while disabled. Clip events call operations
/// of the components on its object. Unknown parameters, states and layers are harmless.
class Animator final : public Component {
public:
    enum class Clock {
        Game,
        Real,  ///< Whatever the time scale.
        Physics,  ///< In each physics step instead of each frame.
    };

    float speed = 1;
    Clock clock = Clock::Game;
    bool applyRootMotion = false;  ///< Moves the object, unless one of its components has `onAnimationMove`.
    bool keepStateWhenInactive = false;  ///< Otherwise deactivating the object resets states and parameters.

    Animator();
    ~Animator() override;

    const Shared<AnimatorGraph>& graph() const { return playedGraph; }
    /// Another graph starts from its first states. Parameters that both have keep their values.
    void setGraph(Shared<AnimatorGraph> graph);
    /// The object below which the bones are; unset for the animator's own.
    Ref<Transform> skeleton() const { return skeletonRoot; }
    void setSkeleton(Ref<Transform> root);
    /// Finds the bones anew, and resets states and parameters.
    void rebind();
    /// Finds the bones anew before the next advance, keeping states and parameters: a bone that has left the skeleton
    /// deep down, where no change of children reaches the animator, is no longer moved.
    void findBonesAgain();
    /// Moves on by `seconds` (times `speed`) at once, with events, root motion and IK; also while disabled.
    void advance(float seconds);

    // Parameters
    bool hasParameter(NameId name) const;
    float getFloat(NameId name) const;
    void setFloat(NameId name, float value);
    /// One step of `deltaTime` towards `value`, which is nearly reached after a few times `dampTime`.
    void setFloat(NameId name, float value, float dampTime, float deltaTime);
    int getInt(NameId name) const;
    void setInt(NameId name, int value);
    bool getBool(NameId name) const;
    void setBool(NameId name, bool value);
    /// Stays set until a transition uses it.
    void setTrigger(NameId name);
    void resetTrigger(NameId name);

    // Layers and states
    int layerCount() const;
    /// -1 when there is none of that name.
    int layerIndex(NameId name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    /// During a fade this is still the state that is being left.
    StateInfo currentState(int layer = 0) const;
    /// The state that is fading in.
    StateInfo nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// The clip with the most weight in the current state.
    Shared<AnimationClip> currentClip(int layer = 0) const;
    bool hasState(NameId name, int layer = anyLayer) const;
    /// Goes to the state at once. Without a time, a state that is playing already just goes on.
    void play(NameId name, int layer = anyLayer, std::optional<float> normalizedTime = {});
    void crossFade(NameId name, float seconds, int layer = anyLayer, std::optional<float> normalizedTime = {});

    // Root motion of the latest advance, in world space
    Vec3 deltaPosition() const;
    /// `deltaRotation() * rotation` is the new rotation.
    Quat deltaRotation() const;
    Vec3 velocity() const;
    /// Where the root motion takes the object.
    Vec3 rootPosition() const;
    Quat rootRotation() const;
    /// For `onAnimationMove`: moves the object as if nobody had taken over.
    void moveByRootMotion();
    /// Ignored while a match is under way. It ends with its state.
    void matchTarget(const TargetMatch& match);
    bool isMatchingTarget() const;
    void stopMatchingTarget();

    // The body
    /// Whether the skeleton has hips, a head and four limbs.
    bool isHumanoid() const;
    /// Unset when the skeleton has no such bone.
    Ref<Transform> bone(HumanBone which) const;
    /// Read and write it in `onAnimatorIk`.
    IkPass& ik();
    /// The goal rotation that lays a hand along `alongForward`'s forward, its back towards that rotation's up, however
    /// the skeleton's rest pose holds the arm: for goals worked out from directions, such as a palm flat on a wall.
    /// Feet stand along the character's forward at rest already, so a foot's goal is `alongForward` itself.
    Quat handGoalRotation(IkGoal limb, Quat alongForward) const;

    static constexpr int anyLayer = -1;

protected:
    void onEnable() override;
    void onDisable() override;
    void onChildrenChanged() override;

private:
    struct Runtime;

    /// Null without a graph.
    GraphPlayback* playback() const;
    std::shared_ptr<PoseMixer> mixer();
    double* parameter(NameId name) const;
    bool hasLayer(int layer) const;
    void takeRootMotion(float seconds);
    void steerToTarget();
    void deliverNotices(GraphPlayback& played);
    void runIkPasses(const CompiledGraph& compiled, const Skeleton& body);

    Shared<AnimatorGraph> playedGraph;
    Ref<Transform> skeletonRoot;
    List<RestPose> restPoses;  ///< A field, so that a copy made in mid-stride still knows them.
    std::unique_ptr<Runtime> state;
};

}  // namespace engine
