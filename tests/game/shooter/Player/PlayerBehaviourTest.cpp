/*
 * Plays the real player through frames of game time and checks how he moves, takes harm, handles
 * weapons and throws. Orders reach him in three ways: through the static fields of
 * `InputController`, through events such as `FireRequested`, and through direct calls on
 * `player()`. Results are read back from his state, from the sounds counted by `timesPlayed` and
 * from the events gathered by `hear`. Most effects need time, so a `run`, `runFrames` or
 * `runUntil` stands between an order and its check. Within a test the cases share one player, so
 * what one case does to him carries over to the next.
 */
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Camera.h"
#include "game/shooter/AI/Weapons/HandHitWeapon.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Grenade/AbstractGrenade.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Inventory/WeaponPickUp.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

// The stick gives only a direction: pushed by 0.1 it still yields the full walking speed of 4.
// Running counts only well forward, so a push of 0.25 and a step back both stay at 4 with `IsRun`
// set. The crouching case stands last, because nothing in the loop asks him to rise again.
TEST_F(PlayerTest, MovesAtTheSpeedOfItsGaitHoweverFarTheStickIsPushed) {
    struct Case {
        Vec2 stick;
        bool run, crouch;
        Vec3 velocity;
    };
    // One axis of a unit vector at 45 degrees, about 0.707. The diagonal run is thus expected at 4
    // * 0.707 = 2.83 sideways and 7 * 0.707 = 4.95 forward, since the running speed applies to the
    // forward axis alone.
    const float diagonal = std::sqrt(0.5f);
    for (const Case& test :
         {Case{{0, 0.1f}, false, false, {0, 0, 4}}, Case{{0, 1}, true, false, {0, 0, 7}},
          Case{{1, 1}, true, false, {4 * diagonal, 0, 7 * diagonal}}, Case{{0, -1}, true, false, {0, 0, -4}},
          Case{{0, 0.25f}, true, false, {0, 0, 4}}, Case{{-1, 0}, true, true, {-2.5f, 0, 0}}}) {
        InputController::HorizontalMovement = test.stick.x;
        InputController::VerticalMovement = test.stick.y;
        InputController::IsRun = test.run;
        if (test.crouch) Events::CrouchRequested.Call();
        runFrames(3);
        EXPECT_TRUE(isNear(player().getComponent<CharacterController>()->velocity(), test.velocity, 0.02f));
        EXPECT_EQ(player().Noise(), test.crouch ? 3 : 5);
    }
}

// While the button is held the height grows evenly, so 0.2 s gives 0.2 * `JumpUpSpeed`. The second
// press comes in the air: he must be lower three frames later, and the jump sound must have played
// just once.
TEST_F(PlayerTest, CannotJumpAgainInTheAir) {
    player().OnStartTimeClickJumpButton(0);
    run(0.2s);
    player().OnEndTimeClickJumpButton(0.2f);
    const float top = player().transform().position().y;
    EXPECT_NEAR(top, 0.2f * player().movementSettings.JumpUpSpeed, 0.05f);

    player().OnStartTimeClickJumpButton(0);
    runFrames(3);
    EXPECT_LT(player().transform().position().y, top);
    EXPECT_EQ(timesPlayed("jump"), 1);
}

// The jump button is never let go here, so leaving play itself has to end the rise. Otherwise he
// would go on climbing after he is made active again.
TEST_F(PlayerTest, StaysOnTheGroundAfterLeavingPlayInMidJump) {
    player().OnStartTimeClickJumpButton(0);
    runFrames(2);
    player().object().setActive(false);
    player().object().setActive(true);
    run(1s);
    EXPECT_LT(player().transform().position().y, 0.1f);
}

// With a gravity of 20, a fall from 9 m lands at sqrt(2 * 20 * 9) = 19 m/s, under the limit of 20,
// and costs nothing. From 23 m it lands at sqrt(2 * 20 * 23) = 30.3 m/s and costs about 30: the
// whole landing speed, not just the 10 above the limit. The harmless fall comes first, so the
// second also starts from 100.
TEST_F(PlayerTest, IsHurtByItsLandingSpeedAboveTheLimit) {
    player().damageFallPlayer = {.limitFall = 20};
    player().movementSettings.GravityDown = 20;
    for (const auto& [height, damage] : {std::pair{9.0f, 0.0f}, std::pair{23.0f, 30.0f}}) {
        player().transform().setPosition({0, height, 0});
        run(2s);
        EXPECT_NEAR(player().GetCurrentHP(), 100 - damage, 1);
    }
}

// 100 - 30 + 50 would be 120, so the healing has to stop at the maximum of 100. The later blows go
// below zero and then hit a dead player, and neither may take the health under 0 or announce the
// death again.
TEST_F(PlayerTest, HealsUpToTheMaximumAndDiesOnce) {
    player().OnDamageHit(30);
    player().IncreaseHP(50);
    EXPECT_EQ(player().GetCurrentHP(), 100);

    Events::AimActivateRequested.Call();
    hear(Events::PlayerDied);
    // Heard as well so that the comparison with a lone "PlayerDied" also proves that a dead
    // player's fire request fires nothing.
    hear(Events::PlayerFire);
    player().DecreaseHP(150);
    player().DecreaseHP(1);
    Events::FireRequested.Call();
    InputController::VerticalMovement = 1;
    run(0.3s);
    EXPECT_EQ(takeHeard(), Heard{"PlayerDied"});
    EXPECT_EQ(player().GetCurrentHP(), 0);
    EXPECT_FALSE(player().IsAiming());
    EXPECT_EQ(player().transform().position().z, 0);
}

TEST_F(PlayerTest, IsKilledByAGrenadeOnlyWithinTwoMetres) {
    const Ref<IGrenade> grenade = spawn("from: game/projectiles/grenade.yaml").getComponent<IGrenade>();
    // The limit is strict: at exactly 2 m he lives, at 1.99 m he dies. The survivable distance has
    // to come first, since the other one leaves him dead.
    for (const auto& [away, survives] : {std::pair{2.0f, true}, std::pair{1.99f, false}}) {
        grenade->Transform()->setPosition(player().transform().position() + Vec3::right * away);
        player().OnGrenadeHit(grenade);
        EXPECT_EQ(player().IsAlive(), survives);
    }
}

// Hits come at 0, 0.6 and 1.2 s. The second falls within the interval and costs nothing; the third
// counts, which also shows that an ignored hit does not start the interval anew.
TEST_F(PlayerTest, TakesGasDamageOnceAnInterval) {
    const auto gas = spawn("RangeProjectile: {_baseDamage: 10}").getComponent<AbstractProjectile>();
    for (const float expected : {90, 90, 80}) {
        player().OnGasHit(gas, 1, BulletOwnerType::Enemy);
        EXPECT_EQ(player().GetCurrentHP(), expected);
        run(0.6s);
    }
}

TEST_F(PlayerTest, IsHurtByTheShotsOfEnemiesAndOfHisOwnButNotOfHisAllies) {
    // Spawns a unit of the given alliance, lets one bullet of its gun hit the player and returns
    // the health lost. The loss is a difference because the player is not healed between calls.
    const auto shotBy = [](int alliance, BulletOwnerType ownerType, std::string_view label = "") {
        const Ref<SceneObject> shooter = spawn(fmt::format(R"(
CombatUnit:
  combatUnitData: {{unionID: {}, combatUnitType: Soldier}}
  combatUnitImageSetting: game/settings/alliances.yaml
  label: "{}"
children:
  Gun:
)",
                                                           alliance, label));
        const auto bullet =
            spawn("RangeProjectile: {_baseDamage: 10, _criticalChance: 1}").getComponent<AbstractProjectile>();
        // The owner is the gun, a child of the shooter, so the unit and its alliance have to be
        // found from a part of the body.
        bullet->SetOwnerTransform(shooter->transform().child(0));
        const float before = player().GetCurrentHP();
        player().OnBulletHit(bullet, ownerType);
        return before - player().GetCurrentHP();
    };
    EXPECT_EQ(shotBy(2, BulletOwnerType::Enemy), 10);
    EXPECT_EQ(player().LastHarm().cause, "a soldier of the Raiders");
    EXPECT_EQ(shotBy(0, BulletOwnerType::Enemy), 0);
    // A shot that does no harm must leave the record of the last harm as it was.
    EXPECT_EQ(player().LastHarm().cause, "a soldier of the Raiders");
    // The same alliance as the harmless shot before, but the bullet counts as the player's own,
    // and that one hurts.
    EXPECT_EQ(shotBy(0, BulletOwnerType::Player), 10);
    // One named over its head is named so on the death screen: a raider, not a soldier like those of the garrison.
    EXPECT_EQ(shotBy(2, BulletOwnerType::Enemy, "Raider"), 10);
    EXPECT_EQ(player().LastHarm().cause, "a raider");
}

// Each shot is worth 10, and 2 when something stands between the camera and the shooter. The
// raider stands 12 m ahead and the blocker at 8 m, on the same line.
TEST_F(PlayerTest, TakesAFifthOfAShotFromARaiderThatAWallOrAnotherBodyHidesFromTheCamera) {
    // Gives the camera time to settle, since every position below is laid out along its view.
    run(0.5s);
    const Transform& eye = Camera::main()->transform();
    // The view may tilt up or down; without its height the direction stays level, and the raider
    // stands on the player's own level.
    const Vec3 ahead = Vec3(eye.forward().x, 0, eye.forward().z).normalized();
    const Vec3 feet = player().transform().position();
    const Vec3 raiderAt = feet + ahead * 12;
    const auto lossFromShot = [&] {
        SceneObject& raider = spawn(R"(
CombatUnit: {combatUnitData: {unionID: 2, combatUnitType: Soldier}, combatUnitImageSetting: game/settings/alliances.yaml}
children:
  Body: {layer: Ragdoll, position: [0, 1.2, 0], BoxCollider: {size: [0.6, 1.6, 0.4]}}
  Gun: {position: [0.3, 1.3, 0]}
)");
        raider.transform().setPosition(raiderAt);
        raider.transform().setRotation(Quat::lookRotation(-ahead));
        const auto bullet =
            spawn("RangeProjectile: {_baseDamage: 10, _criticalChance: 1}").getComponent<AbstractProjectile>();
        // Child 1 is the gun; child 0 is the body, whose collider could itself be taken for
        // something in the way.
        bullet->SetOwnerTransform(raider.transform().child(1));
        const float before = player().GetCurrentHP();
        player().OnBulletHit(bullet, BulletOwnerType::Enemy);
        // The raider has to be gone before the next shot, or its body would stand in the place of
        // the next one.
        destroy(raider);
        runFrames(1);
        return before - player().GetCurrentHP();
    };
    const auto standBetween = [&](std::string_view layer) -> SceneObject& {
        SceneObject& blocker = spawn(fmt::format("{{layer: {}, BoxCollider: {{size: [3, 4, 0.4]}}}}", layer));
        blocker.transform().setPosition(feet + ahead * 8 + Vec3::up * 1.5f);
        blocker.transform().setRotation(Quat::lookRotation(ahead));
        runFrames(1);
        return blocker;
    };

    // Its own body does not hide it.
    EXPECT_EQ(lossFromShot(), 10);
    // A ragdoll blocker lies on the same layer as the raider's own body, so the layer alone cannot
    // tell them apart: the shooter's own colliders have to be left out by owner.
    for (const std::string_view hiding : {"Earth", "Ragdoll"}) {
        SceneObject& blocker = standBetween(hiding);
        EXPECT_EQ(lossFromShot(), 2) << hiding;
        destroy(blocker);
        runFrames(1);
    }
}

TEST_F(PlayerTest, IgnoresSwapsToNowhereAndMakesThoseAskedForWhileReloadingOnceItEnds) {
    Events::SwapWeaponRequested.Call(-1);
    Events::SwapWeaponRequested.Call(99);
    EXPECT_EQ(player().CurrentWeaponIndex(), assaultRifle);
    // The first number is the reserve, the second the magazine: 5 rounds loaded and 30 to spare,
    // so there is something to reload.
    weapon().SetBullet(30, 5);
    Events::ReloadRequested.Call();
    Events::SwapWeaponRequested.Call(shotgun);
    EXPECT_EQ(player().CurrentWeaponIndex(), assaultRifle);

    ASSERT_TRUE(runUntil([] { return !player().IsReloading(); }));
    // The swap has not replaced the rifle yet, so `weapon()` is still the one reloaded: 5 rounds
    // and 25 from the reserve make 30.
    EXPECT_EQ(weapon().BulletsInMag, 30);
    ASSERT_TRUE(runUntil([] { return shown("Shotgun") && !player().IsSwapingWeapon(); }, 2s));
    EXPECT_FALSE(shown("AssaultRifle"));
    EXPECT_EQ(player().CurrentWeaponIndex(), shotgun);
}

TEST_F(PlayerTest, TheGunBeingPutAwayFiresNoMoreAndASwapAskedForDuringAChangeComesAfterIt) {
    // Held by reference, since `weapon()` returns another gun once the swap is through.
    const Brackwater::PlayerWeapon& rifle = weapon();
    const int rounds = rifle.BulletsInMag;
    Events::SwapWeaponRequested.Call(shotgun);
    while (!shown("Shotgun")) {
        Events::FireRequested.Call();
        runFrames();
    }
    EXPECT_EQ(rifle.BulletsInMag, rounds);

    // The shotgun is already in view but the change is not over. That is the moment in which a
    // further swap has to wait its turn.
    ASSERT_TRUE(player().IsSwapingWeapon());
    Events::SwapWeaponRequested.Call(assaultRifle);
    ASSERT_TRUE(runUntil([] { return shown("AssaultRifle") && !player().IsSwapingWeapon(); }, 2s));
    EXPECT_FALSE(shown("Shotgun"));
}

TEST_F(PlayerTest, HoldingFireOnAnEmptyMagazineReloadsOnceAndOnlyFromAReserve) {
    hear(Events::PlayerFire);
    hear(Events::ReloadRequested);
    hear(Events::PlayerReloaded);
    // With neither magazine nor reserve, a second of held fire must raise no event at all, not
    // even a request to reload.
    weapon().SetBullet(0, 0);
    for (int frame = 0; frame < 60; ++frame) {
        Events::FireRequested.Call();
        runFrames();
    }
    EXPECT_FALSE(player().IsReloading());
    EXPECT_TRUE(takeHeard().empty());

    // One round loaded and ten in reserve. The shot empties the magazine, and the same call asks
    // for the reload, so both events are heard in that order before a frame passes.
    weapon().SetBullet(10, 1);
    Events::FireRequested.Call();
    EXPECT_EQ(takeHeard(), (Heard{"PlayerFire", "ReloadRequested"}));
    EXPECT_TRUE(player().IsReloading());
    ASSERT_TRUE(runUntil([] { return !player().IsReloading(); }, 3s));
    EXPECT_EQ(weapon().BulletsInMag, 10);
    EXPECT_EQ(weapon().BulletAll(), 0);
    // `takeHeard` emptied the list above, so this holds only what came since: one finished reload
    // and no second request.
    EXPECT_EQ(takeHeard(), Heard{"PlayerReloaded"});
}

TEST_F(PlayerTest, DropsAWeaponAndPicksItUpIntoTheFreeSlot) {
    // Kept apart from `weapon()`, which no longer leads to the rifle once it is dropped.
    const Ref<PlayerWeapon> rifle = weapon();
    EXPECT_FALSE(player().CanPickUpWeapon());
    // With no slot free the call leaves slot 0 in hand, so the rifle has to be taken again before
    // it can be dropped from it.
    player().PickUpWeapon(rifle);
    EXPECT_EQ(player().CurrentWeaponIndex(), 0);

    take(assaultRifle);
    rifle->object().getOrAddComponent<SphereCollider>();
    rifle->object().getOrAddComponent<WeaponPickUp>();
    Events::DropWeaponRequested.Call(assaultRifle);
    run(0.2s);
    EXPECT_TRUE(player().IsUnarmedMode());
    EXPECT_FALSE(shown("HitButton"));
    EXPECT_FALSE(rifle->transform().parent());

    player().PickUpWeapon(rifle);
    run(0.6s);
    EXPECT_EQ(player().CurrentWeaponIndex(), assaultRifle);
    // The very same object comes back to its old slot, not a new rifle of that kind.
    EXPECT_EQ(player().CurrentWeaponBehaviour(), rifle);
}

// The magazine is full at the start, so finding it full after a fire request proves that no shot
// left the gun during the throw.
TEST_F(PlayerTest, ThrowsAGrenadeAlongTheViewAndCannotFireMeanwhile) {
    const int stock = service<GrenadeModule>().Count();
    Events::GrenadeStartThrowRequest.Call();
    run(0.3s);
    Events::FireRequested.Call();
    EXPECT_EQ(weapon().BulletsInMag, weapon().MagCapacity);

    // Fetched while the grenade is still held below the player, so that the test can follow its
    // flight after the release.
    const Ref<Rigidbody> body = player().getComponentInChildren<AbstractGrenade>()->getComponent<Rigidbody>();
    Events::GrenadeFinishThrowRequest.Call();
    ASSERT_TRUE(runUntil([&] { return service<GrenadeModule>().Count() == stock - 1; }, 1s));
    runFrames(2);
    // The tolerance leaves room for what two frames of flight do to the velocity.
    EXPECT_TRUE(isNear(body->velocity(), player().GetGreandeVelocity(), 0.6f));
    EXPECT_TRUE(runUntil([] { return !player().IsThrowingGrenade(); }, 1s));
}

// Two punches are asked for at once but only one lands. Of its 20 damage a vehicle takes a tenth,
// 100 - 2 = 98, and an explosive a quarter, 100 - 5 = 95. An object that is neither keeps its 100.
TEST_F(PlayerTest, PunchesDentVehiclesByATenthAndExplosivesByAQuarter) {
    const std::string block = "position: [0.8, 1, 2]\nBoxCollider: {size: 2}\nObjectHealth: {health: 100}\n";
    player().HideCurrentWeapon();
    get<HandHitWeapon>("Fists").handHitAttackData.damage = 20;
    for (const auto& [kind, left] :
         {std::pair{"Rigidbody: {kinematic: true}\nVehicleInput:\nVehicleBody: {enabled: false}", 98},
          std::pair{"CombatUnit:\nObjectExplosive:", 95}, std::pair{"", 100}}) {
        SceneObject& target = spawn(block + kind);
        run(0.8s);
        player().OnHit();
        player().OnHit();
        run(0.8s);
        EXPECT_EQ(target.getComponent<ObjectHealth>()->Health(), left) << kind;
        // Removed at once, because the next target takes the same place.
        destroyNow(target);
    }
}

// Aiming must end in both ways of leaving: when the player is made inactive, and when the scene is
// entered anew while he looks through the scope. After `enterRange`, `player()` is the player of
// the new scene.
TEST_F(PlayerTest, LeavesTheScopeViewWhenItLeavesPlay) {
    take(sniperRifle);
    Events::AimActivateRequested.Call();
    player().object().setActive(false);
    EXPECT_FALSE(shown("ScopeView"));
    EXPECT_TRUE(weapon().transform().isWithin(player().transform()));

    player().object().setActive(true);
    take(sniperRifle);
    Events::AimActivateRequested.Call();
    enterRange();
    EXPECT_FALSE(player().IsAiming());
}

TEST_F(PlayerTest, StopsShortOfAFoeAheadButWalksUpToAFriendAndPastAFoeBesideHisWayOrOnAnotherLevel) {
    // A foe two metres under his feet, as one that waits below a ramp that he walks along, or over his head, as on a
    // balcony, reaches no part of him: he walks over or under it. One beside his way he passes a hand's breadth off,
    // not brushing through its arms.
    struct Case {
        int alliance;
        Vec3 at;
        float nearest, farthest;  ///< Metres between his axis and the body's at the nearest, while he walks at it.
        bool passes;  ///< He ends the walk beyond it.
    };
    const float room = player().foeRoom;
    // The player's radius comes first, then the body's. The sum is 0.92, so foes set 0.8 or 0.5 to
    // the side force him to give way, as a straight walk would pass too close.
    const float beside = 0.34f + 0.38f + 0.2f;  // The two bodies and a hand's breadth between them.
    // A friend is approached until the bodies touch at 0.34 + 0.38 = 0.72, hence the range of 0.7
    // to 0.8. A foe straight ahead stops him at `foeRoom` instead.
    for (const Case& test :
         {Case{1, {0, 0, 2.5f}, room - 0.05f, room + 0.05f, false}, Case{0, {0, 0, 2.5f}, 0.7f, 0.8f, false},
          Case{1, {0.8f, 0, 2.5f}, beside - 0.05f, room, true}, Case{1, {0.5f, 0, 2.5f}, beside - 0.05f, room, true},
          Case{1, {0, -2, 2.5f}, 0, 0.1f, true}, Case{1, {0, 2, 2.5f}, 0, 0.1f, true}}) {
        player().transform().setPosition(Vec3::zero);
        SceneObject& body = spawn(fmt::format(R"(
layer: Npc
position: [{}, {}, {}]
CharacterController: {{center: [0, 0.9, 0], height: 1.8, radius: 0.38}}
CombatUnit:
  combatUnitData: {{unionID: {}, combatUnitType: Zombie}}
  combatUnitImageSetting: game/settings/alliances.yaml
)",
                                              test.at.x, test.at.y, test.at.z, test.alliance));
        runFrames(2);
        InputController::VerticalMovement = 1;
        float nearest = engine::infinity;
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            const Vec3 between = body.transform().position() - player().transform().position();
            // Taken every frame, since he may pass the body and be far off at the end. Height is
            // left out, so a foe right below or above him counts as distance 0.
            nearest = std::min(nearest, between.withY(0).length());
        }
        InputController::VerticalMovement = 0;
        const std::string name = fmt::format("{} at [{}, {}]", test.alliance, test.at.x, test.at.y);
        EXPECT_GE(nearest, test.nearest) << name;
        EXPECT_LE(nearest, test.farthest) << name;
        EXPECT_EQ(player().transform().position().z > test.at.z, test.passes) << name;
        destroyNow(body);
    }
}
