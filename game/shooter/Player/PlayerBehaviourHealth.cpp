#include "game/shooter/Player/PlayerBehaviour.h"

#include <limits>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/ViewEnemy.h"
#include "game/shooter/AI/Weapons/HandGunWeapon.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Grenade/IGrenade.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Metres above a shooter's feet at which the camera has to show it.
constexpr float shooterChest = 1.3f;
/// Metres behind his feet that he lies along once he has fallen back, with the room for his arms; the heights and the
/// offsets to the side at which that room has to be free; and the degrees between the headings tried.
constexpr float fallLength = 1.9f;
constexpr float fallHeights[] = {0.25f, 0.6f};
constexpr float fallSides[] = {-0.3f, 0, 0.3f};
constexpr float fallHeadingStep = 45;

/// Whether what `unit` fights for stays where it is while he falls: a car, a barrel or a radio does, though it can be
/// hurt, where a character walks off or falls with him.
bool standsFast(const CombatUnit* unit) {
    if (!unit) return true;
    const CombatUnitType type = unit->type();
    return type == CombatUnitType::Vehicle || type == CombatUnitType::Explosive || type == CombatUnitType::Radio;
}

/// Who is behind `attacker`, which may be a part of them or a gun that they hold.
std::string describeOwner(Ref<Transform> attacker, std::string_view otherwise) {
    if (const Ref<CombatUnit> unit = attacker ? attacker->getComponentInParent<CombatUnit>() : nullptr)
        return unit->describe();
    return std::string(otherwise);
}

/// What holds all of an NPC: its character object, and beside it the parts of its body.
const Transform& unitBody(const CombatUnit& unit) {
    const Ref<Transform> parent = unit.transform().parent();
    return parent && unit.npcBehaviour() ? *parent : unit.transform();
}

bool isUnder(const Transform& part, const Transform& holder) {
    if (&part == &holder) return true;
    for (Ref<Transform> above = part.parent(); above; above = above->parent())
        if (&*above == &holder) return true;
    return false;
}

/// Whether something stands between the camera and `chest`, other than the `body` of the one who stands there and
/// the player's own: a raider behind a pack of mutants shoots from where the player cannot see him, as one behind
/// a wall does.
bool hiddenFrom(const Camera& camera, Vec3 chest, const Transform& body) {
    static const LayerMask hiding = LayerMask::named({"Earth", "Gate", "Prop", "Vehicle", "Npc", "Ragdoll"});
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    const Vec3 eye = camera.transform().position();
    const auto hides = [&](const RayHit& hit) {
        const Transform& part = hit.collider->transform();
        return !isUnder(part, body) && !(player && isUnder(part, player->transform()));
    };
    return Physics::castRay(eye, chest - eye, distance(eye, chest), hiding, Triggers::Ignore, hides).has_value();
}

/// Whether a wall, a gate or a crate stands between the eyes of `foe` and `chest`. Its eyes see an enemy where the
/// first body on their line is one: a zombie pressed against the bars of a gate, which the player stands beyond.
bool walledOff(const CombatUnit& foe, Vec3 chest) {
    static const LayerMask walls = LayerMask::named({"Earth", "Gate", "Prop"});
    const Vec3 eyes = foe.transform().position() + ViewEnemy::posEyesMy;
    return Physics::castRay(eyes, chest - eyes, distance(eyes, chest), walls, Triggers::Ignore).has_value();
}

/// Metres along the ground within which the start of a way lies where one stands: one found farther off starts from
/// the nearest ground that can be walked on, not from him.
constexpr float wayEndReach = 0.6f;

bool isOnWay(Vec3 end, Vec3 feet) {
    return distance(end.withY(0), feet.withY(0)) <= wayEndReach;
}

/// Whether `npc` is a live foe of the player. A friend is never one, even with him as its target: a townsman that he
/// shot by mistake prays at him for good, and would hold every question near it back.
bool isLiveFoe(const ZombieBehaviour& npc, const PlayerBehaviour& player) {
    const Ref<CombatUnit> unit = npc.CombatUnitMy();
    return npc.isActiveAndEnabled() && npc.IsActive() && unit && !unit->IsDeath() && unit->IsEnemy(player.CombatUnitMy);
}

/// Whether a live foe within `metres` of the player passes `test`.
template <class Test>
bool anyFoeWithin(const PlayerBehaviour& player, float metres, Test test) {
    // Those that stand by his body once he has fallen wait for nothing.
    if (!player.CombatUnitMy || !player.IsAlive()) return false;
    const Vec3 here = player.transform().position();
    return std::ranges::any_of(findComponents<ZombieBehaviour>(), [&](const Ref<ZombieBehaviour>& foe) {
        return isLiveFoe(*foe, player) && distance(foe->transform().position(), here) <= metres && test(*foe);
    });
}

}  // namespace

void PlayerBehaviour::AddDeltaHP(float deltaHP) {
    if (deltaHP < 0) {
        hurtAt = Time::now();
        Log::debug("player hurt {} by {} at {:.2f} s", -deltaHP, lastHarm.cause, Time::now());
    }
    hp = clamp(hp + deltaHP, 0, MaxHP);
    Events::PlayerChangedHP.Call();
    if (hp <= 0) Die();
}

bool PlayerBehaviour::hurt(float damage) {
    if (_advertisingModule && Time::now() - _advertisingModule->ClosedAt() < graceAfterAd) return false;
    sounds.PlaySound(sounds.HitSound);
    AddDeltaHP(-damage);
    return true;
}

bool PlayerBehaviour::IsUnderAttack() const {
    if (Time::now() - hurtAt < underAttackMemory) return true;
    // One that holds its blow on its way round him, or waits for its turn, strikes as soon as he is back; not one whose
    // claws cannot get at him, as through the bars of a locked gate that he has come up to. A leap's blast reaches him
    // through them.
    const Ref<MeleeTurns> turns = getComponent<MeleeTurns>();
    if (turns && turns->Asking() > 0 &&
        std::ranges::any_of(findComponents<ZombieBehaviour>(), [&](const Ref<ZombieBehaviour>& foe) {
            return turns->IsAsking(*foe, false) || (turns->IsAsking(*foe, true) && hasWayToHim(*foe));
        }))
        return true;
    return isHunted();
}

bool PlayerBehaviour::hasWayToHim(const ZombieBehaviour& foe) const {
    const Vec3 from = foe.transform().position();
    const Vec3 to = transform().position();
    const NavigationPath way = Navigation::findPath(from, to);
    if (way.exists() && isOnWay(way.corners.front(), from))
        return way.status == PathStatus::Complete && way.length() <= threatWay;
    // Off the ground that one walks on, as on a crate, no way can be told: a way found for a foe there runs from the
    // nearest ground that can be walked on, which may lie across a wall. It counts unless a wall stands between, as for
    // one beyond the wall at the edge of the town, which never gets to him.
    const Ref<CombatUnit> unit = foe.CombatUnitMy();
    return !unit || !walledOff(*unit, to + Vec3::up * shooterChest);
}

bool PlayerBehaviour::isHunted() const {
    if (!CombatUnitMy || !IsAlive()) return false;
    const Vec3 here = transform().position();
    // A gunman shoots from as far as its gun reaches, and misses as often as it hits: between his hurts the player is
    // still in its fight. One that cannot see him, as behind a wall or the bars of a gate, does not shoot him.
    const Vec3 chest = here + Vec3::up * shooterChest;
    const auto shootsFrom = [&](ZombieBehaviour& foe) {
        const HandGunAttackData* gun = foe.HandGunWeapon() ? foe.CurrentHandGunAttackData() : nullptr;
        const Ref<ViewEnemy> eyes = foe.ViewEnemy();
        if (!gun || (eyes && !eyes->IsViewEnemy()) || walledOff(*foe.CombatUnitMy(), chest)) return 0.f;
        return gun->distanceAttack;
    };
    // Any other has to get to him first. One pressed against the bars of a locked gate, or across a wall, has no way
    // to him or a long way round, and holds no question of a gate or a stand that he has come to.
    return std::ranges::any_of(findComponents<ZombieBehaviour>(), [&](const Ref<ZombieBehaviour>& foe) {
        if (!isLiveFoe(*foe, *this) || foe->CombatUnit() != CombatUnitMy) return false;
        const float metres = distance(foe->transform().position(), here);
        return metres <= shootsFrom(*foe) || (metres <= threatDistance && hasWayToHim(*foe));
    });
}

bool PlayerBehaviour::IsFoeNear() const {
    return anyFoeWithin(*this, threatDistance, [&](const ZombieBehaviour& foe) { return hasWayToHim(foe); });
}

bool PlayerBehaviour::IsChargedAt() const {
    const Vec3 here = transform().position();
    return anyFoeWithin(*this, threatWay, [&](const ZombieBehaviour& foe) {
        // Only one that is after him comes at him: not one on its way to a townsman beside him, nor one held still.
        if (foe.CombatUnit() != CombatUnitMy) return false;
        const Ref<NavigationAgent> walker = foe.NavMeshAgent();
        if (!walker || !walker->isActiveAndEnabled() || walker->isStopped()) return false;
        const Vec3 velocity = walker->velocity().withY(0);
        const Vec3 towards = (here - foe.transform().position()).withY(0).normalized();
        if (dot(velocity, towards) < chargeSpeed) return false;
        // It has to get to him on foot, and at its pace before a question put to him now is answered: one across a
        // wall has no way or a long way round, and one that walks up from afar is no danger yet.
        const NavigationPath way = Navigation::findPath(foe.transform().position(), here);
        return way.exists() && way.status == PathStatus::Complete &&
               way.length() <= std::min(threatWay, velocity.length() * questionTime);
    });
}

bool PlayerBehaviour::IsInDanger() const {
    return IsUnderAttack() || IsFoeNear();
}

bool PlayerBehaviour::MayBeAsked() const {
    if (!IsAlive() || IsInDanger() || IsChargedAt()) return false;
    // A question is taken away once a foe is within `threatDistance`, not when it strikes: one that comes at him at a
    // run from a few steps beyond would be there before he has read it.
    const Vec3 here = transform().position();
    return !anyFoeWithin(*this, std::numeric_limits<float>::infinity(), [&](const ZombieBehaviour& foe) {
        const float metres = distance(foe.transform().position(), here);
        if (metres <= threatDistance + askMargin) return hasWayToHim(foe);
        const Ref<NavigationAgent> walker = foe.NavMeshAgent();
        if (foe.CombatUnit() != CombatUnitMy || !walker || !walker->isActiveAndEnabled() || walker->isStopped())
            return false;
        const Vec3 towards = (here - foe.transform().position()).withY(0).normalized();
        const float reach = threatDistance + dot(walker->velocity().withY(0), towards) * questionTime;
        if (metres > reach) return false;
        const NavigationPath way = Navigation::findPath(foe.transform().position(), here);
        return way.exists() && way.status == PathStatus::Complete && way.length() <= reach;
    });
}

void PlayerBehaviour::Blame(std::string cause, Ref<Transform> attacker) {
    lastHarm = {std::move(cause), attacker};
}

PlayerBehaviour::Harm PlayerBehaviour::harmOf(const AbstractProjectile& projectile, BulletOwnerType ownerType) {
    const Ref<Transform> shooter = projectile.OwnerTransform();
    if (ownerType == BulletOwnerType::Player) return {"your own shot", shooter};
    return {describeOwner(shooter, "a stray shot"), shooter};
}

void PlayerBehaviour::OnBulletHit(Ref<AbstractProjectile> bullet, BulletOwnerType ownerType) {
    GetProjectileDamage(bullet, ownerType);
}

bool PlayerBehaviour::isProofAgainst(const AbstractProjectile& projectile, BulletOwnerType ownerType) const {
    // As the NPCs are against theirs, the player is proof against the shots of his allies, which would hurt him from
    // where he never looks for danger.
    if (ownerType == BulletOwnerType::Player || !CombatUnitMy) return false;
    const Ref<Transform> shooter = projectile.OwnerTransform();
    const Ref<CombatUnit> unit = shooter ? shooter->getComponentInParent<CombatUnit>() : nullptr;
    return unit && unit != CombatUnitMy && !unit->IsEnemy(CombatUnitMy);
}

bool PlayerBehaviour::isInView(const Transform& attacker) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return true;
    // A gun's owner is the gun; its unit stands on its feet.
    const Ref<CombatUnit> unit = attacker.getComponentInParent<CombatUnit>();
    const Vec3 chest = (unit ? unit->transform() : attacker).position() + Vec3::up * shooterChest;
    const Vec3 seen = camera->worldToViewport(chest);
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
    return !hiddenFrom(*camera, chest, unit ? unitBody(*unit) : attacker);
}

float PlayerBehaviour::shareFrom(const Transform& attacker) const {
    if (!isInView(attacker)) return unseenShotShare;
    // One that stands behind him, below and beside his figure in the picture, is no more before him than one out of
    // it: a flamethrower at his back took him from full health in eight seconds. Behind is along the view, as the red
    // arrow has it.
    const Ref<Camera> camera = Camera::main();
    const Ref<CombatUnit> unit = attacker.getComponentInParent<CombatUnit>();
    if (!camera) return 1;
    const Vec3 view = camera->transform().forward();
    const Vec3 towards = (unit ? unit->transform() : attacker).position() - transform().position();
    return towards.x * view.x + towards.z * view.z < 0 ? unseenShotShare : 1;
}

void PlayerBehaviour::GetProjectileDamage(Ref<AbstractProjectile> projectile, BulletOwnerType ownerType) {
    if (isProofAgainst(*projectile, ownerType)) return;
    lastHarm = harmOf(*projectile, ownerType);
    float damage = static_cast<float>(projectile->Damage());
    const Ref<Transform> shooter = projectile->OwnerTransform();
    if (ownerType != BulletOwnerType::Player && shooter) damage *= shareFrom(*shooter);
    if (!hurt(damage)) return;
    if (ownerType == BulletOwnerType::Player)
        Events::PlayerBulletHit.Call(projectile);
    else
        Events::EnemyBulletHit.Call(projectile);
}

void PlayerBehaviour::OnGasHit(Ref<AbstractProjectile> projectile, float damageInterval, BulletOwnerType ownerType) {
    if (_lastGasDamageTime == 0 || Time::now() - _lastGasDamageTime >= damageInterval)
        GetGasDamage(projectile, ownerType);
}

void PlayerBehaviour::GetGasDamage(Ref<AbstractProjectile> projectile, BulletOwnerType ownerType) {
    GetProjectileDamage(projectile, ownerType);
    _lastGasDamageTime = Time::now();
}

void PlayerBehaviour::OnDamageHit(float damage) {
    if (!hurt(damage)) return;
    Events::EnemyBulletHit.Call(nullptr);
}

void PlayerBehaviour::OnGrenadeHit(Ref<IGrenade> grenade) {
    if (distance(grenade->Transform()->position(), transform().position()) >= deadlyGrenadeDistance) return;

    const Ref<Transform> thrower = grenade->OwnerTransform();
    Blame(thrower && thrower->getComponentInParent<PlayerBehaviour>() ? "your own grenade" : "a grenade", thrower);
    Die();
}

void PlayerBehaviour::OnZombieHit(Ref<ZombieBehaviour> zombie) {
    const HandHitAttackData* blow = zombie->CurrentHandHitAttackData();
    const Ref<CombatUnit> unit = zombie->CombatUnitMy();
    Blame(unit ? unit->describe() : "someone", &zombie->transform());
    // A blow from out of the picture, from under the camera or from his back wears him down as slowly as a shot from
    // there: a gunman's kicks, as a pair behind his back took him from full health in a few seconds, and a mutant's
    // claws, as two at his heels took a third of his health as he ran between the houses.
    const float damage = (blow ? blow->damage : 0) * shareFrom(zombie->transform());
    if (!hurt(damage)) return;
    Events::PlayerZombieHit.Call(zombie);
}

void PlayerBehaviour::OnZombieBlast(Ref<ZombieBehaviour> zombie, float damage) {
    const Ref<CombatUnit> unit = zombie->CombatUnitMy();
    Blame(unit ? unit->describe() : "someone", &zombie->transform());
    // As a blow of its claws: its next blow out of sight waits again, and the red arrow points at it.
    if (const Ref<MeleeTurns> turns = getComponent<MeleeTurns>()) turns->Struck(*zombie);
    if (!hurt(damage)) return;
    Events::PlayerZombieHit.Call(zombie);
}

void PlayerBehaviour::turnToRoomForFall() {
    Transform& body = transform();
    const LayerMask solid = Physics::layersCollidingWith(object().layer());
    // Only what stands there for good turns him: a foe at his back, his killer or another, walks off or falls with him,
    // but a parked car is as solid as a wall.
    const auto isWall = [&](const RayHit& hit) {
        return !hit.transform()->isWithin(&body) && standsFast(hit.collider->getComponentInParent<CombatUnit>().get());
    };
    // How far he would fall back clear, facing `yaw`: the least of the rays along his length.
    const auto room = [&](float yaw) {
        const Quat facing = Quat::euler(0, yaw, 0);
        const Vec3 back = facing * Vec3::back, side = facing * Vec3::right;
        float clear = fallLength;
        for (const float height : fallHeights)
            for (const float offset : fallSides)
                if (const auto hit = Physics::castRay(body.position() + Vec3::up * height + side * offset, back,
                                                      fallLength, solid, Triggers::Ignore, isWall))
                    clear = std::min(clear, hit->distance);
        return clear;
    };
    const float heading = body.eulerAngles().y;
    float best = heading, bestRoom = -1;
    for (int step = 0; step * fallHeadingStep <= 180; ++step)
        for (const float sign : {1.0f, -1.0f}) {
            if ((step == 0 || step * fallHeadingStep == 180) && sign < 0) continue;
            const float yaw = heading + sign * float(step) * fallHeadingStep;
            const float clear = room(yaw);
            if (clear >= fallLength) {
                body.setRotation(Quat::euler(0, yaw, 0));
                return;
            }
            if (clear > bestRoom) best = yaw, bestRoom = clear;
        }
    body.setRotation(Quat::euler(0, best, 0));
}

void PlayerBehaviour::Die() {
    if (!alive) return;

    alive = false;
    grenadeAfterReload = {};
    reloadWhenFree = false;
    controller->setEnabled(false);
    if (!driving) {
        turnToRoomForFall();
        animator->setTrigger(animationParameters.dieTrigger);
    }
    animator->setBool(animationParameters.aimingBool, false);
    if (throwingGrenade) Events::GrenadeFinishThrowRequest.Call();
    stopAiming();
    Events::PlayerDied.Call();
    _analyticsProvider->TrackEvent("Player_died");
}

}  // namespace Brackwater
