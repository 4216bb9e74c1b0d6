#include "game/shooter/AI/Kinds/SoldierNPC.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/ViewEnemy.h"
#include "game/shooter/AI/Weapons/HandGunWeapon.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/ViewRay.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace Brackwater {

namespace {
constexpr float friendMargin = 3.5f;  ///< It closes up this many metres before the friend would be out of its sight.
constexpr float leastChase = 1.5f;  ///< An enemy that it cannot see from nearer than this is given up.
constexpr float atItsSpot = 0.5f;  ///< Metres from the spot that it shoots from within which it stands there.
/// Seconds for which it goes round to the spot that it shoots from before it shoots from where it stands.
constexpr float longestWayRound = 4;
/// Seconds for which, its way round given up, it stands, shooting from there while the picture shows it, before it
/// may be sent round again.
constexpr float standsToShoot = 3;
/// Seconds without being sent round after which a new way round begins: as he looks at it, it is sent no longer.
constexpr float wayRoundForgotten = 1;
/// Seconds without holding its fire for want of ground in view after which a new hold begins.
constexpr float heldFireForgotten = 1;

/// Metres either side of the line to its chest that the picture has to show as well: at the edge of a doorway or a
/// window the line to its middle may pass by a hair while the wall beside it hides all but an arm.
constexpr float shownHalfWidth = 0.15f;

/// Whether a wall or a building stands between the camera and the middle of the chest of `gunman`, with `player` its
/// target: its shots would come at him from where the picture cannot show it. Not the house that the camera stands in
/// where he has his back to its wall, which the picture looks out of, as his shots do.
bool isWalledFromCamera(ZombieBehaviour& gunman, const CombatUnit& player, float chestHeight) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 eye = camera->transform().position();
    const Vec3 chest = gunman.transform().position() + Vec3::up * chestHeight;
    Transform& body = gunman.transform().root();
    const Vec3 aside = cross(Vec3::up, (chest - eye).withY(0).normalized()) * shownHalfWidth;
    const auto isWalledAt = [&](Vec3 point) {
        const Ray sight{eye, (point - eye).normalized()};
        const auto solid = [&](const RayHit& hit) {
            const Transform& struck = hit.collider->transform();
            if (struck.isWithin(&body)) return true;
            if (struck.isWithin(&player.transform().root())) return false;
            if (isLookedPast(Ref<Transform>(player.transform()), sight, hit)) return false;
            // A building's collider often sits on the object above the meshes that draw it.
            return struck.getComponentInParent<Renderer>() || struck.getComponentInChildren<Renderer>();
        };
        const auto hit = Physics::castRay(eye, sight.direction, distance(eye, point), Physics::defaultLayers,
                                          Triggers::Ignore, solid);
        return hit && !hit->collider->transform().isWithin(&body);
    };
    return std::ranges::any_of(std::array{chest, chest + aside, chest - aside}, isWalledAt);
}
}  // namespace

void SoldierNPC::UpdateControl() {
    const Ref<CombatUnit> target = ZB()->CombatUnit();
    if (!target) return patrol();
    if (target->IsDeath()) return giveUp();

    const float gap = distanceTo(*target);
    const HandGunAttackData* gun = ZB()->CurrentHandGunAttackData();
    const bool isBeyondReach = gun ? gap > gun->distanceAttack : !isInHitReach(gap);
    if (isBeyondReach) return gap >= ZB()->DistanceLostTarget() ? giveUp() : StateMoveRunToEnemy();
    if (!isInHitReach(gap)) return fightAtGunRange(*target, gap);

    // A kick at the player, or at what he rides, takes the place of its shots: a gun that went on firing beside the
    // kicks would hurt him twice over. Among NPCs, as the garrison's against a mutant at its feet, the gun fires on, at
    // the one that it kicks: left aimed at whom it shot before, as the player off at its side, it would go on hitting
    // him from where it no longer looks at him, out of the picture.
    if (target->type() == CombatUnitType::Player || target->type() == CombatUnitType::Vehicle)
        ZB()->stopGun();
    else if (const Ref<HandGunWeapon> weapon = ZB()->HandGunWeapon())
        weapon->SetTargetTransform(target->transform());
    StateLookAtEnemy();
    StateAttackKickToEnemy();
}

void SoldierNPC::patrol() {
    const Ref<CombatUnit> ally = ZB()->CombatUnitFriend();
    const float near = ZB()->ScanTargetCombatUnit()->DetectionRadiusFriend() - friendMargin;
    if (ally && !ally->IsDeath() && distanceTo(*ally) > near)
        StateMoveWalkToFriend();
    else
        StateMoveWalkToDir();
}

void SoldierNPC::giveUp() {
    ZB()->SetCombatUnit(nullptr);
    StateMoveWalkToDir();
}

void SoldierNPC::fightAtGunRange(const CombatUnit& target, float gap) {
    const Ref<ViewEnemy> eyes = ZB()->ViewEnemy();
    if (eyes && !eyes->IsViewEnemy()) return gap >= leastChase ? StateMoveRunToEnemy() : giveUp();

    // Behind the camera, under the buttons or beyond the edge of the picture, its shots would come at him from where
    // he cannot shoot back: it goes round to where the picture shows it in front of him first.
    const Ref<MeleeTurns> turns = target.IsDeath() ? nullptr : target.getComponent<MeleeTurns>();
    const HandGunAttackData* gun = ZB()->CurrentHandGunAttackData();
    // Beyond a building from the camera, it comes on round it towards him rather than shoot him from out of sight.
    if (turns && turns->isActiveAndEnabled() && canMove() && isWalledFromCamera(*ZB(), target, turns->chestHeight))
        return StateMoveRunToEnemy();
    if (turns && turns->isActiveAndEnabled() && gun && canMove()) {
        const std::optional<Vec3> spot = turns->FiringSpot(*ZB(), gun->distanceAttack);
        if (goesRoundTo(spot)) return runTo(*spot);
        // Its way round given up, it shoots from where it stands only while the picture shows it there: behind the
        // camera, under the buttons or beyond the edge it holds its fire, turned toward him, till it is sent again.
        // So it does where the picture shows no ground in front of him to go round to, as when he faces a wall, till
        // he turns to it, or for a while at most.
        const bool holdsFire = spot ? standsSince && distance(ZB()->transform().position(), *spot) > atItsSpot
                                    : holdsFireWithNoWayRound(*turns);
        if (holdsFire) {
            StateIdle();
            StateLookAtEnemy();
            return;
        }
    }

    if (!canMove())
        StateIdle();
    else if (StateLookAtEnemy())
        StateAttackGunToEnemy();
}

bool SoldierNPC::goesRoundTo(std::optional<Vec3> spot) {
    const float now = Time::now();
    if (standsSince && now - *standsSince >= standsToShoot) standsSince.reset();
    if (!spot || distance(ZB()->transform().position(), *spot) <= atItsSpot) {
        // At its spot, it is done with the way round; in view for a moment as he turns past it, it is not yet.
        if (spot) roundSince.reset();
        return false;
    }
    if (standsSince) return false;
    if (!roundSince || now - lastSentRound > wayRoundForgotten) roundSince = now;
    lastSentRound = now;
    if (now - *roundSince < longestWayRound) return true;
    // He has kept turning the spot away from it: it shoots from where it stands.
    roundSince.reset();
    standsSince = now;
    return false;
}

bool SoldierNPC::holdsFireWithNoWayRound(MeleeTurns& turns) {
    if (!turns.IsCrowding(*ZB())) return false;
    const float now = Time::now();
    if (!heldFireSince || now - lastHeldFire > heldFireForgotten) heldFireSince = now;
    lastHeldFire = now;
    // Held that long, it shoots from where it stands, as those at close quarters end a lull: else a player who kept
    // his face to a wall would have a band of them stand idle at his back for good.
    return now - *heldFireSince < turns.longestHeldFire;
}

void SoldierNPC::OnAttack() {
    set(AttackHash, true);
    set(AttackKickHash, false);
}

void SoldierNPC::OffAttack() {
    set(AttackHash, false);
    set(AttackKickHash, false);
}

void SoldierNPC::OnAttackKick() {
    set(AttackHash, false);
    set(AttackKickHash, true);
}

}  // namespace Brackwater
