/*
 * Advances animation graphs and writes the result to the bones. Two frame stages go through the
 * enabled animators, one in each frame and one in each physics step, and each animator takes part
 * in the one that its clock names. An advance moves the playback on, writes the pose, works out
 * root motion, delivers notices, moves the object and ends with IK. The playback and the mixer are
 * made when first needed; dropping the mixer is how the other methods have the bones looked up
 * again. Parameter and layer calls work directly on the playback, and do nothing or give a default
 * without one.
 */
#include "engine/Animation/Animator.h"

#include "engine/Animation/Private/ClipEvents.h"
#include "engine/Animation/Private/IkSolver.h"
#include "engine/Animation/Private/PoseMixer.h"
#include "engine/Core/Guard.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace engine {

/// Callbacks may swap the graph or the skeleton in the middle of an advance, hence the shared ownership.
/// What every advance reads and writes fills the first two lines of the cache; a match and the IK pass are rare.
struct alignas(64) Animator::Runtime {
    // Belongs to one visit of a state, known by its serial number: once the layer's newest visit
    // is another, the match no longer counts.
    struct Match {
        TargetMatch target;
        int visit = 0;
        double round = 0;  ///< The round of a looping state in which the match is made.
    };

    std::shared_ptr<GraphPlayback> playback;
    std::shared_ptr<PoseMixer> mixer;
    std::unique_ptr<Match> match;  ///< Unset while none is under way.
    float deltaTime = 0;
    bool isAdvancing = false;
    Vec3 deltaPosition;
    Quat deltaRotation;
    Vec3 rootPosition;
    Quat rootRotation;
    IkPass ik;
};

namespace {

List<Ref<Animator>> enabledAnimators;
const StateReset reset([] { enabledAnimators.clear(); });

void advanceAll(bool physicsStep) {
    // Callbacks may enable, disable or destroy animators during the loop, so it runs over a
    // snapshot and checks each one again when its turn comes.
    for (const Ref<Animator> animator : enabledAnimators.snapshot()) {
        if (!animator || !animator->isActiveAndEnabled()) continue;
        if ((animator->clock == Animator::Clock::Physics) != physicsStep) continue;
        const float seconds = animator->clock == Animator::Clock::Real ? Time::realDelta() : Time::delta();
        // `advance` guards its own steps; this guard is for what comes before them, the making of
        // the playback and the mixer.
        guarded(animator.get(), "binding the graph", [&] { animator->advance(seconds); });
    }
}

const FrameStage eachFrame(FramePhase::Animation, [] { advanceAll(false); });
const FrameStage eachStep(
    FramePhase::BeforeSimulation, [] { advanceAll(true); }, -100);

// The root never gets here from `steerToTarget`, which handles it without a bone.
HumanBone boneOf(BodyPart part) {
    switch (part) {
        case BodyPart::LeftFoot: return HumanBone::LeftFoot;
        case BodyPart::RightFoot: return HumanBone::RightFoot;
        case BodyPart::LeftHand: return HumanBone::LeftHand;
        case BodyPart::RightHand: return HumanBone::RightHand;
        default: return HumanBone::Hips;
    }
}

}  // namespace

Animator::Animator() : state(std::make_unique<Runtime>()) {}
Animator::~Animator() = default;

void Animator::onEnable() {
    enabledAnimators.add(this);
}

void Animator::onDisable() {
    enabledAnimators.remove(this);
    // Switching off only the component keeps the states, for the object is still active then. They
    // are reset when the object itself, or one above it, goes inactive.
    if (object().isActiveInHierarchy() || keepStateWhenInactive || !state->playback) return;
    state->playback->restart();
}

void Animator::onChildrenChanged() {
    // The new children may hold bones of the same names, or lack some that the mixer still points
    // to.
    state->mixer = nullptr;
}

void Animator::setGraph(Shared<AnimatorGraph> graph) {
    if (graph == playedGraph) return;
    playedGraph = std::move(graph);
    state->mixer = nullptr;
    // The match names a visit of the old playback, and serial numbers mean nothing across
    // playbacks.
    state->match.reset();
    // Emptied before `playback()` is called, which then builds one for the new graph. The old one
    // lives on here until its parameters are copied.
    const std::shared_ptr<GraphPlayback> old = std::exchange(state->playback, nullptr);
    if (old && playback()) playback()->adoptParameters(*old);
}

void Animator::setSkeleton(Ref<Transform> root) {
    skeletonRoot = root;
    state->mixer = nullptr;
}

void Animator::rebind() {
    state->mixer = nullptr;
    if (state->playback) state->playback->restart();
}

void Animator::findBonesAgain() {
    state->mixer = nullptr;
}

GraphPlayback* Animator::playback() const {
    // Made on first use, so parameters can be set and states chosen before the first advance.
    if (!state->playback && playedGraph) state->playback = std::make_shared<GraphPlayback>(*playedGraph);
    return state->playback.get();
}

// Needs a graph: `playback()` is used unchecked here, and `advance` makes sure of it beforehand.
std::shared_ptr<PoseMixer> Animator::mixer() {
    if (!state->mixer) {
        const CompiledGraph& compiled = playback()->graph();
        Transform& root = skeletonRoot ? *skeletonRoot : transform();
        state->mixer =
            std::make_shared<PoseMixer>(compiled, Skeleton(compiled.boneNames, transform(), root, restPoses));
    }
    return state->mixer;
}

void Animator::advance(float seconds) {
    // A callback that calls `advance` again on the same animator is turned away by `isAdvancing`.
    // A time that is not finite would spoil the playback's clock for good.
    if (!playback() || state->isAdvancing || !std::isfinite(seconds * speed)) return;
    // These copies keep both alive to the end of the advance, even if a notice sets another graph
    // or drops the mixer.
    const std::shared_ptr<GraphPlayback> played = state->playback;
    const std::shared_ptr<PoseMixer> mixed = mixer();

    state->isAdvancing = true;
    guarded(this, "advance", [&] {
        played->advance(seconds * speed);
        mixed->writePose(*played);
        // Comes after the pose, because matching a target reads where the body part stands now,
        // and before the notices, so that they can already ask for the root motion.
        takeRootMotion(seconds);
        mixed->writeProperties(*played);
        deliverNotices(*played);
        // A notice may have moved or turned the object, as a blow that turns to its target does: the root motion
        // goes on from there rather than putting it back.
        state->rootPosition = transform().position() + state->deltaPosition;
        state->rootRotation = state->deltaRotation * transform().rotation();
        // A component that listens takes over the movement entirely; `applyRootMotion` is not even
        // looked at then.
        if (object().listensTo(hookSet(Hook::AnimationMove)))
            Hooks::animationMove(object());
        else if (applyRootMotion)
            moveByRootMotion();
        if (object().listensTo(hookSet(Hook::AnimatorIk))) runIkPasses(played->graph(), mixed->skeleton());
    });
    // Reached only if `guarded` comes back after a failure; if it did not, the animator would
    // refuse all later advances.
    state->isAdvancing = false;
}

void Animator::deliverNotices(GraphPlayback& played) {
    for (const GraphPlayback::Notice& notice : played.takeNotices()) {
        // Any notice may destroy the animator, so this is asked before each one.
        if (!isAlive()) return;
        if (notice.event)
            raiseClipEvent(object(), *notice.event);
        else
            guarded(this, "a state behaviour",
                    [&] { (notice.behaviour->*notice.hook)(*this, notice.info, notice.layer); });
    }
}

void Animator::runIkPasses(const CompiledGraph& compiled, const Skeleton& body) {
    const IkSolver solver(body);
    for (int layer = 0; layer < compiled.layers.count() && isAlive(); ++layer) {
        if (!compiled.layers[layer].ik) continue;
        // Read anew for each layer, so a later layer starts from the bones as the earlier one left
        // them. The solver gets both the pass as read and as the hook left it.
        const IkPass before = state->ik = solver.read();
        Hooks::animatorIk(object(), layer);
        solver.solve(state->ik, before);
    }
}

bool Animator::hasParameter(NameId name) const {
    return parameter(name) != nullptr;
}

double* Animator::parameter(NameId name) const {
    // Parameters of every kind are stored as doubles, which hold any int exactly. That is why the
    // bool and trigger calls can share the int ones.
    return playback() ? playback()->parameter(name) : nullptr;
}

float Animator::getFloat(NameId name) const {
    const double* value = parameter(name);
    return value ? static_cast<float>(*value) : 0;
}

void Animator::setFloat(NameId name, float value) {
    // Infinity and NaN are dropped and the old value stays.
    if (double* stored = parameter(name); stored && std::isfinite(value)) *stored = value;
}

void Animator::setFloat(NameId name, float value, float dampTime, float deltaTime) {
    constexpr float arrived = 1e-5f;
    // The gap shrinks by a factor of e for each `dampTime`, however the time is cut into steps.
    // From 0 towards 1 with both times 0.1, the gap goes from -1 to about -0.37 and the value to
    // 0.63. A `dampTime` of 0 jumps straight to the value.
    const float gap = dampTime > 0 ? (getFloat(name) - value) * std::exp(-std::max(deltaTime, 0.0f) / dampTime) : 0;
    setFloat(name, std::abs(gap) < arrived ? value : value + gap);
}

int Animator::getInt(NameId name) const {
    using Limits = std::numeric_limits<int>;
    const double* value = parameter(name);
    // A conversion out of range would be undefined, so 3e9 gives the largest int.
    return value ? static_cast<int>(std::clamp<double>(*value, Limits::min(), Limits::max())) : 0;
}

void Animator::setInt(NameId name, int value) {
    if (double* stored = parameter(name)) *stored = value;
}

bool Animator::getBool(NameId name) const {
    return getFloat(name) != 0;
}

void Animator::setBool(NameId name, bool value) {
    setInt(name, value ? 1 : 0);
}

void Animator::setTrigger(NameId name) {
    setBool(name, true);
}

void Animator::resetTrigger(NameId name) {
    setBool(name, false);
}

int Animator::layerCount() const {
    return playback() ? playback()->allLayers().count() : 0;
}

int Animator::layerIndex(NameId name) const {
    if (!playback()) return -1;
    return playback()->graph().layers.indexWhere([&](const auto& layer) { return layer.id == name.value; });
}

bool Animator::hasLayer(int layer) const {
    return layer >= 0 && layer < layerCount();
}

float Animator::layerWeight(int layer) const {
    return hasLayer(layer) ? playback()->layer(layer).weight : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (hasLayer(layer)) playback()->layer(layer).weight = clamp01(weight);
}

StateInfo Animator::currentState(int layer) const {
    return hasLayer(layer) ? playback()->layer(layer).current().info() : StateInfo();
}

StateInfo Animator::nextState(int layer) const {
    // The newest visit is at the back, and there is more than one only during a fade.
    return isInTransition(layer) ? playback()->layer(layer).visits.back().info() : StateInfo();
}

bool Animator::isInTransition(int layer) const {
    return hasLayer(layer) && playback()->layer(layer).visits.size() > 1;
}

Shared<AnimationClip> Animator::currentClip(int layer) const {
    const CompiledGraph::Clip* clip = hasLayer(layer) ? playback()->layer(layer).current().heaviest : nullptr;
    return clip ? clip->source : nullptr;
}

bool Animator::hasState(NameId name, int layer) const {
    return playback() && playback()->findState(name, layer);
}

void Animator::play(NameId name, int layer, std::optional<float> normalizedTime) {
    crossFade(name, 0, layer, normalizedTime);
}

void Animator::crossFade(NameId name, float seconds, int layer, std::optional<float> normalizedTime) {
    if (playback()) playback()->goTo(name, layer, seconds, normalizedTime);
}

void Animator::takeRootMotion(float seconds) {
    const PoseMixer::RootMotion motion = state->mixer->rootMotion(*state->playback);
    // Without `speed`, which is already in the movement: a clip played twice as fast gives twice
    // the `velocity`.
    state->deltaTime = seconds;
    state->deltaPosition = motion.movement;
    // An exact identity for no turn lets `moveByRootMotion` leave the rotation unwritten.
    state->deltaRotation = motion.turn == 0 ? Quat::identity : Quat::angleAxis(motion.turn, transform().up());
    if (isMatchingTarget()) steerToTarget();
    state->rootPosition = transform().position() + state->deltaPosition;
    state->rootRotation = state->deltaRotation * transform().rotation();
}

void Animator::steerToTarget() {
    // A copy, since the match may be reset below while its target is still needed.
    const auto [target, serial, round] = *state->match;
    const GraphPlayback::Visit& visit = playback()->layer(target.layer).visits.back();
    const auto now = static_cast<float>(visit.time - round);
    const float since = std::max(static_cast<float>(visit.previousTime - round), target.start);
    // The share of what is still missing, not of the whole way. From 0 to 1 in steps of a quarter,
    // the shares are 1/4, 1/3, 1/2 and 1, which makes even progress and takes in whatever moved
    // the object in between. Past the end the share is 1, so a long frame cannot skip the arrival.
    const float share = now >= target.end ? 1 : inverseLerp(since, target.end, now);
    if (now >= target.end) state->match.reset();

    const Quat rotation = state->deltaRotation * transform().rotation();
    // Turns first, as the position of the part below depends on the new rotation. With 30 degrees
    // missing, a share of 1/3 and full weight, this adds 10.
    state->deltaRotation = slerp(Quat::identity, target.rotation * rotation.inverse(), share * target.rotationWeight) *
                           state->deltaRotation;

    const Ref<Transform> part = target.part == BodyPart::Root ? nullptr : bone(boneOf(target.part));
    const Vec3 origin = transform().position();
    // Where the part would be after this advance: carried along with the object and swung round
    // its origin.
    const Vec3 reached =
        origin + state->deltaPosition + (part ? state->deltaRotation * (part->position() - origin) : Vec3());
    // Taken into the character's axes for the weights and back again, so a weight of 0 on y leaves
    // the height to the clip.
    const Vec3 shortfall = transform().directionToLocal(target.position - reached) * target.positionWeights;
    state->deltaPosition += transform().directionToWorld(shortfall) * share;
}

Vec3 Animator::deltaPosition() const {
    return state->deltaPosition;
}

Quat Animator::deltaRotation() const {
    return state->deltaRotation;
}

Vec3 Animator::velocity() const {
    return state->deltaTime == 0 ? Vec3() : state->deltaPosition / state->deltaTime;
}

Vec3 Animator::rootPosition() const {
    // Outside an advance the motion has been applied or passed over, so the object's own place is
    // the answer.
    return state->isAdvancing ? state->rootPosition : transform().position();
}

Quat Animator::rootRotation() const {
    return state->isAdvancing ? state->rootRotation : transform().rotation();
}

void Animator::moveByRootMotion() {
    // Writing a transform teleports its body, so a still character is not written at all.
    const Quat turn = state->deltaRotation;
    if (state->deltaPosition.lengthSquared() > 0) transform().translate(state->deltaPosition, Space::World);
    if (turn.x != 0 || turn.y != 0 || turn.z != 0) transform().setRotation(turn * transform().rotation());
}

void Animator::matchTarget(const TargetMatch& match) {
    if (isMatchingTarget() || !hasLayer(match.layer)) return;
    const GraphPlayback::Visit& visit = playback()->layer(match.layer).visits.back();
    const bool loops = visit.state->info.loops;
    // Times count on through the rounds of a loop. At 2.7 with an end of 0.6, round 2 is past it,
    // so the match waits for round 3 and ends at 3.6. A state that does not loop has no later
    // chance, and the call does nothing.
    double round = loops ? std::floor(visit.time) : 0;
    if (visit.time - round >= match.end) {
        if (!loops) return;
        ++round;
    }
    state->match = std::make_unique<Runtime::Match>(Runtime::Match{match, visit.serial, round});
}

bool Animator::isMatchingTarget() const {
    return state->match && playback()->layer(state->match->target.layer).visits.back().serial == state->match->visit;
}

void Animator::stopMatchingTarget() {
    state->match.reset();
}

bool Animator::isHumanoid() const {
    using enum HumanBone;
    return std::ranges::all_of(std::array{Hips, Head, LeftHand, RightHand, LeftFoot, RightFoot},
                               [&](HumanBone which) { return static_cast<bool>(bone(which)); });
}

Ref<Transform> Animator::bone(HumanBone which) const {
    // The mixer has its bones already; without one the name is searched for below the root at each
    // call.
    if (state->mixer) return state->mixer->skeleton().transform(which);
    return (skeletonRoot ? *skeletonRoot : transform()).findDescendant(boneName(which));
}

IkPass& Animator::ik() {
    return state->ik;
}

Quat Animator::handGoalRotation(IkGoal limb, Quat alongForward) const {
    if (limb != IkGoal::LeftHand && limb != IkGoal::RightHand) return alongForward;
    const bool right = limb == IkGoal::RightHand;
    const HumanBone forearm = right ? HumanBone::RightLowerArm : HumanBone::LeftLowerArm;
    const HumanBone hand = right ? HumanBone::RightHand : HumanBone::LeftHand;
    // The way from the forearm to the hand at rest, as the character sees it.
    Vec3 along;
    if (state->mixer) {
        const std::vector<Skeleton::Bone>& bones = state->mixer->skeleton().bones();
        // The list is indexed by `HumanBone`, so its order has to follow that enum.
        along = bones[static_cast<int>(forearm)].restInCharacter * bones[static_cast<int>(hand)].rest.position;
    } else if (bone(forearm) && bone(hand)) {
        along = transform().directionToLocal(bone(hand)->position() - bone(forearm)->position());
    }
    // Bones in the same place, or missing ones, give no direction to turn from.
    if (along.lengthSquared() < 1e-10f) return alongForward;
    // The inverse brings the arm's rest direction onto forward, and `alongForward` then takes it
    // to the goal. An arm that rests pointing forward needs no correction.
    return alongForward * Quat::lookRotation(along, Vec3::up).inverse();
}

}  // namespace engine
