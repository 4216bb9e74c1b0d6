/*
 * Sets up an NPC's body, decides each frame whether its logic may run, and switches its puppet
 * between limp and alive. Whoever calls SetIsActiveTethrig(false) only clears a flag and drops the
 * puppet; onUpdate later sees the flag and schedules the recovery, unless the gravity gun holds
 * the NPC. Navigation follows balance: the agent is enabled only while the NPC stands. Units and
 * targets live in the scanner, which has to be assigned before the first update.
 */
#include "game/shooter/AI/ZombieBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BaseNPC.h"
#include "game/shooter/AI/Movers/AutoMover.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/ViewEnemy.h"
#include "game/shooter/AI/ZombieHealthBar.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float limpTime = 0.1f;  ///< Seconds for which a push leaves the puppet switched off.
}  // namespace

void ZombieBehaviour::Construct(Shared<IAnalyticsProvider> analyticsProvider, Ref<ObjectPool> pool) {
    _analyticsProvider = analyticsProvider;
    _pool = pool;
}

// Climbs from the limb to its puppet and on to the character root, then searches downwards,
// because the behaviour sits beside the puppet and not above it. An unset transform, or one
// outside a puppet, falls through to unset.
Ref<ZombieBehaviour> ZombieBehaviour::GetZombieBehaviourRagdoll(Ref<Transform> hitRagdollTransform) {
    const Ref<Puppet> puppet = hitRagdollTransform ? hitRagdollTransform->getComponentInParent<Puppet>() : nullptr;
    const Ref<Transform> characterRoot = puppet ? puppet->transform().parent() : nullptr;
    return characterRoot ? characterRoot->getComponentInChildren<ZombieBehaviour>() : nullptr;
}

void ZombieBehaviour::onCreate() {
    if (balance) balance->normalMode = StandingMode::Unmapped;
    // Looked up before SetIsImmortality, which can show the bar only once it is known.
    zombieHealthBar = getComponent<ZombieHealthBar>();
    SetIsImmortality(false);
    if (_skinnedMeshRenderer) _materials = _skinnedMeshRenderer->ownMaterials();
    Events::GameResumed.Add(this, &ZombieBehaviour::swingAgainAfterPause);
}

void ZombieBehaviour::onStart() {
    varySpeeds();
    findParts();
    if (animator) animator->applyRootMotion = false;
    if (navmeshAgent) navmeshAgent->autoBraking = false;

    scanTargetCombatUnit->Play();
    scanTargetCombatUnit->OnTargetCombatUnitEnemyFoundEvent.subscribe(this, &ZombieBehaviour::OnTargetCombatUnitFound);

    // Asking for the weapons puts them in its hand.
    CurrentHandHitAttackData();
    HandGunWeapon();

    const Ref<WorldSystem> world = WorldSystem::Instance();
    // A scene without a world system starts its NPCs active.
    isActive = !world || world->IsActiveAll();
    // Created last, so that the logic is handed a body whose speeds, parts and weapons are ready.
    npc = BaseNPC::Create(this, CombatUnitMy()->type());
}

// One roll serves both speeds, so a fast runner is also a fast walker: with the defaults, a haste
// of 0.4 gives 2.9 running and 1.7 walking. The fleeing distance has its own roll, from 2.5 to
// 3.5.
void ZombieBehaviour::varySpeeds() {
    const float haste = Random::range(-RandomSpeedFactor, RandomSpeedFactor);
    distanceBackEnemy += Random::range(-distanceBackEnemyRandomFactor, distanceBackEnemyRandomFactor);
    speedWalk += haste / 2;
    speedRun += haste;
}

void ZombieBehaviour::findParts() {
    characterController = getComponent<CharacterController>();
    navmeshAgent = getComponent<NavigationAgent>();
    autoMover = getComponentInChildren<Brackwater::AutoMover>();
    viewEnemy = getComponentInChildren<Brackwater::ViewEnemy>();
    if (viewEnemy) viewEnemy->SetZombieBehaviour(this);
}

void ZombieBehaviour::onUpdate() {
    const Ref<Brackwater::CombatUnit> unit = CombatUnitMy();
    if (unit->IsDeath()) return;
    // Repeated every frame, so a recovery that was already scheduled is undone at the next update.
    // Once mortal again, the NPC recovers through the branch below.
    if (isImmortality) return SetIsActiveTethrig(false);
    if (!isActiveTethrig) {
        if (!isHeld()) OnStartTethrig(limpTime);
        return;
    }

    // The puppet can be dead while the flag still says on; this brings the two back into
    // agreement.
    if (tethrig && tethrig->isDead()) SetIsActiveTethrig(true);
    // A dummy gets this far, so it still recovers from pushes, but it has no behaviour to run.
    if (unit->type() == CombatUnitType::Dummy || !npc) return;

    if (!isActive) return npc->StateIdle();
    // While StayByFallenPlayer returns true, the usual control is skipped for that frame.
    if (!npc->StayByFallenPlayer()) npc->UpdateControl();
}

void ZombieBehaviour::onDestroy() {
    OnAttackState(false);
}

bool ZombieBehaviour::isHeld() const {
    // Both must agree: the flag alone does not count once the gun names another NPC or none.
    return isGravityGunControl && GravityGun::GravityZombieBehaviour() == this;
}

void ZombieBehaviour::OnStartTethrig(float timeWait) {
    // Asked for on every frame spent limp, so the check keeps one call waiting instead of queueing
    // more.
    if (!isCallPending("OnStartTethrig")) callLater("OnStartTethrig", timeWait);
}

void ZombieBehaviour::OnStartTethrig() {
    if (isHeld()) return;  // It was picked up in the meantime.

    // Reached when the gun still names this NPC though its own flag is off; the gun must forget it
    // before it gets up.
    if (GravityGun::GravityZombieBehaviour() == this) GravityGun::SetGravityZombieBehaviour(nullptr);
    SetIsActiveTethrig(true);
}

void ZombieBehaviour::SetIsActiveTethrig(bool on) {
    isActiveTethrig = on;
    // A dead unit is never set alive here: switching it on only ends its attack and leaves the
    // puppet as it is.
    if (!on || CombatUnitMy()->IsDeath()) {
        OnAttackState(false);
        if (!on && tethrig) tethrig->setState(PuppetState::Dead);
    } else if (tethrig) {
        tethrig->setState(PuppetState::Alive);
        tethrig->setMode(tethrigMode);
    }
}

void ZombieBehaviour::SetIsGravityGunControl(bool held) {
    isGravityGunControl = held;
    // Letting go switches the puppet on at once, without the limpTime delay that follows a push.
    SetIsActiveTethrig(!held);
}

void ZombieBehaviour::SetIsImmortality(bool immortal) {
    isImmortality = immortal;
    if (zombieHealthBar) zombieHealthBar->show(!immortal);
}

void ZombieBehaviour::SetTethrigPinWeight(float value) {
    if (tethrig) tethrig->setPinWeight(value);
}

bool ZombieBehaviour::matchAgentToBalance() {
    if (!navmeshAgent) return false;

    // An NPC without a balance part counts as standing.
    const bool standing = !balance || balance->isStanding();
    navmeshAgent->setEnabled(standing);
    return standing;
}

bool ZombieBehaviour::StopNavMeshAgent() {
    // The calls below are made only when the agent exists and has just been enabled.
    if (!matchAgentToBalance()) return false;

    navmeshAgent->setStopped(true);
    navmeshAgent->setVelocity(Vec3::zero);
    return true;
}

bool ZombieBehaviour::ResumeNavMeshAgent() {
    if (!matchAgentToBalance()) return true;

    navmeshAgent->setStopped(false);
    return false;
}

void ZombieBehaviour::OnTargetCombatUnitFound(Ref<Brackwater::CombatUnit> found) {
    SetCombatUnit(found);
}

// The scanner owns the unit, target, friend and hunter; these accessors keep no copy, so a change
// made through either is seen by both.
Ref<CombatUnit> ZombieBehaviour::CombatUnitMy() const {
    return scanTargetCombatUnit->CombatUnitMy();
}

void ZombieBehaviour::SetCombatUnitMy(Ref<Brackwater::CombatUnit> unit) {
    scanTargetCombatUnit->SetCombatUnitMy(unit);
}

Ref<CombatUnit> ZombieBehaviour::CombatUnit() const {
    return scanTargetCombatUnit->CombatUnit();
}

void ZombieBehaviour::SetCombatUnit(Ref<Brackwater::CombatUnit> target) {
    scanTargetCombatUnit->SetCombatUnit(target);
}

Ref<CombatUnit> ZombieBehaviour::CombatUnitFriend() const {
    return scanTargetCombatUnit->CombatUnitFriend();
}

void ZombieBehaviour::SetCombatUnitFriend(Ref<Brackwater::CombatUnit> unit) {
    scanTargetCombatUnit->SetCombatUnitFriend(unit);
}

Ref<CombatUnit> ZombieBehaviour::CombatUnitHunter() const {
    return scanTargetCombatUnit->CombatUnitHunter();
}

void ZombieBehaviour::SetCombatUnitHunter(Ref<Brackwater::CombatUnit> hunter) {
    scanTargetCombatUnit->SetCombatUnitHunter(hunter);
}

float ZombieBehaviour::DetectionRadius() const {
    // Works without a scanner, falling back to 30, whereas the accessors above need one.
    return scanTargetCombatUnit ? scanTargetCombatUnit->DetectionRadiusEnemy() : defaultDetectionRadius;
}

}  // namespace Brackwater
