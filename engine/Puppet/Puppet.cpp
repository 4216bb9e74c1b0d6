/*
 * Decides when the parts are simulated and when the bones show them. Setters, pushes and two
 * countdowns feed `needsSimulation`, and `updateSimulation` switches the ragdoll to match. Around
 * a physics step, `beforeStep` drives the parts towards their targets and `afterStep` turns a hard
 * enough blow into a jolt. Around the animation, `beforeAnimation` brings back the animated pose,
 * and `afterAnimation` reads the new one as targets before it lays the parts over it.
 */
#include "engine/Puppet/Puppet.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Puppet/Private/Anatomy.h"
#include "engine/Puppet/Private/PartBuilder.h"
#include "engine/Puppet/Private/PuppetStages.h"
#include "engine/Puppet/Private/Ragdoll.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float rousedTime = 0.3f;  ///< Seconds that it stays simulated after the last threat.
constexpr float joltedTime = 0.5f;  ///< The same after the last push.
constexpr float flinchTension = 0.1f;  ///< What the upper body keeps of its firmness just after a push.
constexpr float calmBlendTime = 0.2f;
constexpr float limpTime = 0.3f;
constexpr float hurtlingSpeed = 4.5f;  ///< Metres a second.
constexpr float faintestBlow = 0.3f;  ///< Metres a second that a collision must give the body to be seen.

Ref<Transform> siblingWithSkeleton(Transform& puppet) {
    if (!puppet.parent()) return nullptr;

    for (Transform* sibling : puppet.parent()->childrenView())
        if (sibling != &puppet && sibling->findDescendant(boneName(HumanBone::Hips))) return sibling;
    return nullptr;
}

}  // namespace

Puppet::Puppet() {
    PuppetStages::countMade();
}

Puppet::~Puppet() = default;

void Puppet::onCreate() {
    if (!character) character = siblingWithSkeleton(transform());
    if (!character) throw Error("there is no character with a skeleton beside the puppet");

    ragdoll = std::make_unique<Ragdoll>(*this);
    ignoreWhatIsCarried(*this);
    for (int index = 0; index < puppetPartCount; ++index)
        body(static_cast<PuppetPart>(index))->aboutToBePushed.subscribe(this, &Puppet::jolt);
}

void Puppet::onEnable() {
    if (!isBuilt()) return;

    PuppetStages::add(*this);
    updateSimulation();
}

void Puppet::onDisable() {
    // Comes before the check, so that a puppet that has lost a bone or a part is taken off too.
    PuppetStages::remove(*this);
    if (!isBuilt()) return;

    ragdoll->stopSimulating();
    ragdoll->skeleton.stopBlend();
}

void Puppet::setState(PuppetState state) {
    if (std::exchange(lifeState, state) == state) return;

    // For a death this starts the simulation at the speed of the animation, so the lift can only
    // be dropped after it.
    updateSimulation();
    if (!isDead()) return;

    if (isBuilt()) ragdoll->dropAnimatedLift();
    if (balance) balance->loseBalance();
}

void Puppet::setMode(PuppetMode mode) {
    if (std::exchange(chosenMode, mode) != mode) updateSimulation();
}

void Puppet::setPinWeight(float weight) {
    pin = clamp01(weight);
    updateSimulation();
}

bool Puppet::isSimulated() const {
    return ragdoll && ragdoll->isSimulated();
}

Ref<Rigidbody> Puppet::body(PuppetPart part) const {
    return ragdoll ? ragdoll->body(part) : nullptr;
}

Ref<Transform> Puppet::bone(PuppetPart part) const {
    return isBuilt() ? &ragdoll->skeleton.bone(anatomyOf(part).bone) : nullptr;
}

void Puppet::disconnect(PuppetPart part) {
    if (isBuilt()) ragdoll->disconnect(part);
}

bool Puppet::isConnected(PuppetPart part) const {
    return !ragdoll || ragdoll->isConnected(part);
}

void Puppet::teleport(Vec3 position, Quat rotation) {
    character->setPose(position, rotation);
    if (!isBuilt()) return;

    ragdoll->stopSimulating();
    ragdoll->skeleton.stopBlend();
    ragdoll->skeleton.restoreAnimatedPose();
    ragdoll->jumpToBones();
    updateSimulation();
}

bool Puppet::isBuilt() const {
    return ragdoll && character && ragdoll->isWhole();
}

bool Puppet::isOnItsFeet() const {
    return !isDead() && !(balance && balance->state() == BalanceState::Fallen);
}

bool Puppet::isHurtling() const {
    return !isOnItsFeet() && isBuilt() && body(PuppetPart::Hips)->velocity().length() > hurtlingSpeed;
}

bool Puppet::needsSimulation() const {
    // Off its feet the mode no longer counts: a kinematic or disabled puppet is simulated too once
    // dead.
    if (!isOnItsFeet()) return true;
    return chosenMode == PuppetMode::Active && (pin < 1 || rousedFor > 0 || joltedFor > 0);
}

bool Puppet::showsParts() const {
    if (!isSimulated()) return false;

    const bool hidesBrushes = balance && balance->normalMode == StandingMode::Unmapped;
    // With `hidesBrushes`, a pinned puppet that is merely roused is simulated while its bones keep
    // the animation.
    return !hidesBrushes || !isOnItsFeet() || pin < 1 || joltedFor > 0;
}

void Puppet::updateSimulation() {
    if (!isActiveAndEnabled() || !isBuilt()) return;

    ragdoll->setTangible(chosenMode != PuppetMode::Disabled || !isOnItsFeet());
    if (!needsSimulation()) return ragdoll->stopSimulating();
    if (isSimulated()) return;

    ignoreWhatIsCarried(*this);
    ragdoll->startSimulating();
}

void Puppet::rouse() {
    // Set before the switch, since `needsSimulation` reads it. On a simulated puppet this only
    // draws out the time.
    rousedFor = rousedTime;
    if (!isSimulated()) updateSimulation();
}

void Puppet::jolt() {
    joltedFor = joltedTime;
    if (!isSimulated()) updateSimulation();
}

void Puppet::riseAt(Vec3 position, Quat rotation, float blendTime) {
    ragdoll->skeleton.moveCharacter(position, rotation);
    // Comes after the move, as the held poses are local and that of the hips has just changed with
    // the character's place.
    ragdoll->skeleton.startBlend(blendTime);
    ragdoll->stopSimulating();
    ragdoll->jumpToBones();
    // Left true, it could make the next `beforeAnimation` start a blend of 0.2 seconds in place of
    // this one.
    partsShown = false;
    rousedFor = joltedFor = 0;
}

void Puppet::beforeStep() {
    if (!isSimulated()) return;

    const float muscles = isDead() ? 0 : muscleWeight * (balance ? balance->muscleShare() : 1);
    // Firmness eases back in after a jolt: 0.1 with 0.5 seconds left, 0.325 with 0.25, and 1 at
    // the end.
    const float upperBody = lerp(flinchTension, 1, square(1 - joltedFor / joltedTime));
    ragdoll->drive({isOnItsFeet() ? pin : 0, muscles, upperBody}, Time::delta());
    ragdoll->spreadPushes(Time::delta());
}

void Puppet::afterStep() {
    // Counted down before the blow is read, so that a new jolt keeps its full 0.5 seconds.
    rousedFor = std::max(rousedFor - Time::delta(), 0.0f);
    joltedFor = std::max(joltedFor - Time::delta(), 0.0f);
    if (!isSimulated() || !isOnItsFeet() || !isBuilt()) return;

    const Vec3 blow = ragdoll->blowTaken();
    if (blow.length() > faintestBlow) jolt();
    if (balance) balance->takeBlow(blow);
}

void Puppet::beforeAnimation() {
    if (!isBuilt()) return;

    // The bones still hold what the last frame showed, which is where a blend starts.
    if (balance) balance->update();
    if (!isBuilt()) return;

    // Catches what changed without a switch, such as a countdown that ran out in `afterStep`.
    if (needsSimulation() != isSimulated()) updateSimulation();
    if (partsShown && !showsParts()) ragdoll->skeleton.startBlend(calmBlendTime);
    ragdoll->skeleton.restoreAnimatedPose();
}

void Puppet::afterAnimation() {
    if (!isBuilt()) return;

    ragdoll->skeleton.applyBlend(Time::delta());
    // Has to read the bones before the parts are shown on them, or the parts would follow
    // themselves.
    const bool stayedNear = ragdoll->readTargets(Time::delta());
    // After a jump, a puppet on its feet has its parts set down at the new place, while a fallen
    // one keeps them where they lie.
    const bool isTakenAlong = !stayedNear && isOnItsFeet();
    if (!isSimulated() || isTakenAlong) ragdoll->placePartsOnTargets();

    partsShown = showsParts();
    // Takes 0.3 seconds from 0 to 1: a frame of 0.03 seconds adds 0.1.
    limpness = partsShown ? moveTowards(limpness, isOnItsFeet() ? 0 : 1, Time::delta() / limpTime) : 0;
    if (partsShown) ragdoll->showConnectedParts(limpness);
    ragdoll->showLooseParts();
}

}  // namespace engine
