#include "engine/Puppet/PuppetBalance.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/Private/Ragdoll.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float blowMemory = 0.04f;  ///< Seconds in which a blow fades to about a third.
constexpr float struggleTime = 1.5f;  ///< Seconds in which the muscles of a fallen puppet give out.
constexpr float restBeforeRising = 0.25f;  ///< Seconds; longer than a body hangs at the top of its flight.
constexpr float groundReach = 1.3f;  ///< Metres below the hips, at scale 1.
constexpr float getUpFadeTime = 0.05f;
/// Seconds after a strike in which the blows count in full: the step that it lands in, and the few that its push
/// takes to reach the trunk.
constexpr float strikeTime = 0.1f;

bool isGround(const RayHit& hit) {
    // The class test remembers its answer for each class of collider, where a cast would search the class tree.
    const Collider& collider = *hit.collider;
    return !SceneNode::isA<CharacterController>(collider) && !collider.getComponentInParent<Puppet>();
}

}  // namespace

void PuppetBalance::onEnable() {
    puppet = getComponentInParent<Puppet>();
    if (!puppet) throw Error("there is no puppet on or above this object");

    puppet->balance = this;
}

void PuppetBalance::onDisable() {
    if (puppet) puppet->balance = nullptr;
}

void PuppetBalance::loseBalance() {
    if (current == BalanceState::Fallen || !isActiveAndEnabled() || !puppet) return;

    enter(BalanceState::Fallen);
    // A hold is for the stance that it was given in: once down, it gets up as any other body does.
    footingHeldUntil = shovesBorneUntil = 0;
    puppet->updateSimulation();
    onLoseBalance();
}

void PuppetBalance::enter(BalanceState next) {
    current = next;
    timeInState = timeAtRest = 0;
    recentBlows = {};
}

void PuppetBalance::takeBlow(Vec3 blow) {
    recentBlows = recentBlows * std::exp(-Time::delta() / blowMemory) + blow;
    const bool isHitHard = recentBlows.length() > knockOutSpeed * puppet->pinWeight();
    const bool isDragged = puppet->ragdoll->strain() > knockOutDistance * puppet->ragdoll->skeleton.scale();
    const bool isShoveBorne = Time::now() < shovesBorneUntil && Time::now() >= strikeCountsUntil;
    const bool isBorne = isFootingHeld() || isShoveBorne;
    if ((isHitHard || isDragged) && !isBorne) loseBalance();
}

void PuppetBalance::bearShoves(float seconds) {
    shovesBorneUntil = std::max(shovesBorneUntil, Time::now() + seconds);
}

void PuppetBalance::takeStrike() {
    strikeCountsUntil = Time::now() + strikeTime;
}

void PuppetBalance::holdFooting(float seconds) {
    footingHeldUntil = std::max(footingHeldUntil, Time::now() + seconds);
}

bool PuppetBalance::isFootingHeld() const {
    return current != BalanceState::Fallen && Time::now() < footingHeldUntil;
}

float PuppetBalance::muscleShare() const {
    return current == BalanceState::Fallen ? fallenMuscleWeight * clamp01(1 - timeInState / struggleTime) : 1;
}

void PuppetBalance::update() {
    timeInState += Time::delta();
    if (current == BalanceState::Fallen) {
        updateFallen();
    } else if (puppet->isDead()) {
        loseBalance();
    } else if (current == BalanceState::GettingUp && timeInState >= getUpTime) {
        enter(BalanceState::Standing);
        onRegainBalance();
    }
}

void PuppetBalance::updateFallen() {
    const Rigidbody& hips = *puppet->body(PuppetPart::Hips);
    const bool liesStill = !puppet->isDead() && hips.velocity().length() < maxGetUpSpeed;
    timeAtRest = liesStill ? timeAtRest + Time::delta() : 0;
    if (isReadyToGetUp())
        getUp();
    else if (!hips.isSleeping())
        puppet->ragdoll->skeleton.moveCharacter(groundBelowBody(), puppet->character->rotation());
}

/// In flight, as far below the hips as the feet could be.
Vec3 PuppetBalance::groundBelowBody() const {
    const Transform& hips = puppet->body(PuppetPart::Hips)->transform();
    const float reach = groundReach * puppet->ragdoll->skeleton.scale();
    const LayerMask solid = Physics::layersCollidingWith(hips.object().layer());
    const std::optional<RayHit> ground =
        Physics::castRay(hips.position(), Vec3::down, reach, solid, Triggers::Ignore, isGround);
    return ground ? ground->point : hips.position() + Vec3::down * reach;
}

bool PuppetBalance::isReadyToGetUp() const {
    if (puppet->isDead()) return false;
    if (puppet->mode() != PuppetMode::Active) return true;

    return canGetUp && timeInState >= getUpDelay && puppet->pinWeight() > 0 && timeAtRest >= restBeforeRising;
}

void PuppetBalance::getUp() {
    const Transform& hips = puppet->body(PuppetPart::Hips)->transform();
    const bool isProne = hips.forward().y < 0;
    // The belly tells the way where the body sits or kneels upright.
    const Vec3 heading = ((isProne ? hips.up() : -hips.up()) + hips.forward() * std::abs(hips.up().y)).withY(0);

    enter(BalanceState::GettingUp);
    if (steadyAfterRising > 0) holdFooting(getUpTime + steadyAfterRising);
    puppet->riseAt(groundBelowBody(), Quat::lookRotation(heading), blendTime);
    if (const Ref<Animator> animator = puppet->character->getComponentInChildren<Animator>())
        animator->crossFade(isProne ? getUpProneState : getUpSupineState, getUpFadeTime, 0, 0.0f);
    onGetUp();
}

}  // namespace engine
