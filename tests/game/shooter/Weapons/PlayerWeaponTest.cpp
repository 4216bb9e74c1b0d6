#include "engine/Injection/SceneContext.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Weapons/AimButtonCheckHelper.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

class PlayerWeaponTest : public PlayerTest {
protected:
    using Counts = List<std::pair<int, int>>;

    static void holdFire(std::chrono::duration<double> time) {
        for (int frame = 0; frame < time.count() * 60; ++frame) {
            Events::FireRequested.Call();
            runFrames();
        }
    }
    /// The degrees by which a shot fired now would miss the point that far along the view.
    static float missAt(float distanceAlongView) {
        const Vec3 point = Camera::main()->viewportRay({0.5f, 0.5f}).at(distanceAlongView);
        weapon().Fire();
        const Transform& shot = findComponent<AbstractProjectile>()->transform();
        return angle(shot.forward(), point - shot.position());
    }

    Counts reported;  ///< Reserve and magazine.
    Connection watching =
        PlayerWeapon::OnFireOutBulletEvent.connect([this](Ref<InventoryWeaponUp>, int reserve, int magazine) {
            reported.add({reserve, magazine});
        });
};

TEST_F(PlayerWeaponTest, FiresAtItsRateAndReloadsWhatTheReserveHolds) {
    weapon().ShootFrequency = 0.14f;
    weapon().SetBullet(1, 2);
    holdFire(0.1s);
    EXPECT_EQ(reported, (Counts{{1, 1}}));

    // The last shot starts one more reload, which finds nothing; after that the trigger does nothing.
    holdFire(5s);
    EXPECT_EQ(reported, (Counts{{1, 1}, {1, 0}, {0, 1}, {0, 0}, {0, 0}}));
    EXPECT_FALSE(player().IsReloading());
}

TEST_F(PlayerWeaponTest, AClickBetweenTwoShotsFiresWhenTheGunMayButAHeldTriggerKeepsItsRate) {
    weapon().ShootFrequency = 0.5f;
    weapon().SetBullet(30, 10);
    Events::FireRequested.Call();
    runFrames();
    run(0.1s);
    Events::FireRequested.Call();
    runFrames();
    run(0.3s);
    EXPECT_EQ(reported.count(), 1);
    run(0.2s);
    EXPECT_EQ(reported.count(), 2);

    // A trigger held through the waits asks in every frame, and stops when it is let go.
    run(0.5s);
    holdFire(1.2s);
    const int held = reported.count();
    EXPECT_EQ(held, 5);
    run(1s);
    EXPECT_EQ(reported.count(), held);
}

TEST_F(PlayerWeaponTest, CannotBeFiredThroughAReloadThatBeganRightAfterAShot) {
    weapon().SetBullet(30, 20);
    Events::FireRequested.Call();
    Events::ReloadRequested.Call();
    holdFire(1s);
    EXPECT_EQ(reported, (Counts{{30, 19}}));
}

TEST_F(PlayerWeaponTest, FinishesAReloadAtOnceWhenItIsTakenOutAgain) {
    weapon().SetBullet(10, 0);
    weapon().Reload();
    weapon().object().setActive(false);
    weapon().object().setActive(true);
    EXPECT_EQ(reported, (Counts{{0, 10}}));
    EXPECT_TRUE(weapon().CanShoot());
}

TEST_F(PlayerWeaponTest, ClicksWhenFiredEmpty) {
    weapon().SetBullet(0, 0);
    weapon().Fire();
    run(0.35s);
    EXPECT_EQ(timesPlayed("emptyClick"), 0);
    run(0.1s);
    EXPECT_EQ(timesPlayed("emptyClick"), 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlayerWeaponTest, ABallisticWeaponLooksPastWhatLiesBeyondTwentyMetres) {
    object("Pivot").transform().setLocalRotation({});
    Events::PlayerAimDeactivated.Call();
    take(chickenLauncher);
    spawn("{position: [0, 0, 22], BoxCollider: {size: [20, 20, 1]}}");
    EXPECT_LT(missAt(30), 0.05f);
}

TEST_F(PlayerWeaponTest, DoesNotAimAtThePlayersBackWhenAWallPushesTheCameraThere) {
    spawn("{layer: Earth, position: [0, 2, -1.3], BoxCollider: {size: [10, 10, 1]}}");
    runFrames(2);
    EXPECT_LT(missAt(16), 2);
}

TEST_F(PlayerWeaponTest, WoundsAnNpcThatTheMuzzleIsAlreadyInside) {
    object("Pivot").transform().setLocalRotation({});
    // A shot brings the gun from the ready to the shoulder, from where the next one leaves.
    Events::FireRequested.Call();
    run(0.15s);
    SceneObject& dummy = spawn("{from: game/npcs/dummy.yaml, position: [0.3, 0, 0.97]}");
    const ZombieBehaviour& npc = *dummy.getComponentInChildren<ZombieBehaviour>();
    runFrames(2);
    const List<Ref<Collider>> around =
        Physics::overlapSphere(weapon().BulletPosition->position(), 0.01f, LayerMask::named({"Ragdoll"}));
    ASSERT_TRUE(std::ranges::any_of(around, [](Ref<Collider> part) { return part->object().name() == "Chest"; }));

    weapon().Fire();
    run(0.2s);
    EXPECT_LT(npc.Hp(), 100);
}

TEST_F(PlayerWeaponTest, OnlyRiflesOfferTheAimButton) {
    for (const auto& [gun, offered] :
         {std::pair{shotgun, false}, {sniperRifle, true}, {gravityGun, false}, {assaultRifle, true}}) {
        take(gun);
        EXPECT_EQ(service<AimButtonCheckHelper>().GetAimButtonState(), offered) << gun;
    }
}

TEST_F(PlayerWeaponTest, EasesBackAfterAKickInTheScopeViewAndReturnsToTheHand) {
    const Ref<Transform> hand = weapon().transform().parent();
    Events::AimActivateRequested.Call();
    EXPECT_TRUE(weapon().transform().isWithin(Camera::main()->transform()));
    weapon().transform().setLocalEulerAngles({-3, 0, 0});
    const RoutineHandle easing = weapon().start(weapon().ReturnRotationBack());
    EXPECT_TRUE(runUntil([&] { return !easing.isRunning(); }, 2s));
    EXPECT_EQ(weapon().transform().localRotation(), Quat::identity);

    Events::AimActivateRequested.Call();
    EXPECT_EQ(weapon().transform().parent(), hand);
    EXPECT_EQ(weapon().transform().localPosition(), Vec3::zero);
}

TEST_F(PlayerWeaponTest, TheCrosshairPulsesOnAHitTurnsRedForAFoeOrADummyAndHidesInTheScopeView) {
    Picture& peaceful = get<Picture>("CrosshairPeaceful");
    Picture& enemy = get<Picture>("CrosshairEnemy");
    service<DamageRegistrationHelper>().HitHealthObject();
    run(0.1s);
    EXPECT_NEAR(peaceful.transform().localScale().x, 1.2f, 0.07f);
    run(0.3s);
    EXPECT_EQ(peaceful.transform().localScale(), Vec3::one);
    EXPECT_EQ(peaceful.color, Color::white);
    EXPECT_FALSE(shown("hitSparks"));
    EXPECT_TRUE(peaceful.enabled() && !enemy.enabled());

    // Under the crosshair, some 8 m ahead, and then beside it.
    const Vec3 aimed = Camera::main()->viewportRay({0.5f, 0.5f}).at(8);
    SceneObject& npc = spawn("{from: game/npcs/dummy.yaml}");
    npc.transform().setPosition({aimed.x, 0, aimed.z});
    runFrames();
    EXPECT_TRUE(enemy.enabled() && !peaceful.enabled());
    npc.transform().setPosition({aimed.x + 3, 0, aimed.z});
    runFrames();
    EXPECT_TRUE(peaceful.enabled() && !enemy.enabled());
    // A townsman, on the player's side, is no foe: the crosshair over him stays white.
    SceneObject& townsman = spawn("{from: game/npcs/human.yaml}");
    townsman.transform().setPosition({aimed.x, 0, aimed.z});
    runFrames();
    EXPECT_TRUE(peaceful.enabled() && !enemy.enabled());
    destroyNow(townsman);
    npc.transform().setPosition({aimed.x, 0, aimed.z});
    runFrames();
    EXPECT_TRUE(enemy.enabled() && !peaceful.enabled());

    Events::AimActivateRequested.Call();
    runFrames();
    EXPECT_FALSE(enemy.enabled() || peaceful.enabled());
}

TEST_F(PlayerWeaponTest, ACloseFoeBesideTheCrosshairTakesTheShotUnlessAnotherBodyStandsBeforeIt) {
    object("Pivot").transform().setLocalRotation({});
    runFrames(2);
    // A zombie at his side, 2 m ahead, whose head the crosshair's line passes just beside.
    const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
    const Vec3 ahead = view.at(dot(Vec3(0, 1.2f, 2) - view.origin, view.direction.normalized()));
    SceneObject& foe = spawn("{from: game/npcs/hordeZombie.yaml}");
    foe.transform().setPosition({ahead.x + 0.5f, 0, ahead.z});
    foe.transform().setRotation(Quat::lookRotation(-Vec3::forward));
    runFrames(2);
    const Ref<SceneObject> aimed = weapon().AimedAt();
    ASSERT_TRUE(aimed && aimed->transform().isWithin(foe.transform()));

    // A townsman steps in between, across the way from the camera to that head, though not onto the line itself.
    const Vec3 middle = aimed->getComponent<Collider>()->bounds().center;
    const Vec3 way = middle - view.origin;
    const Vec3 between = view.origin + way * ((1 - view.origin.z) / way.z);
    SceneObject& townsman = spawn("{from: game/npcs/human.yaml}");
    townsman.transform().setPosition({between.x + 0.1f, 0, between.z});
    townsman.transform().setRotation(Quat::lookRotation(-Vec3::forward));
    runFrames(2);
    const auto across = Physics::castRay(view.origin, way, way.length(), LayerMask::named({"Ragdoll"}));
    ASSERT_TRUE(across && across->collider->transform().isWithin(townsman.transform()));
    const Ref<SceneObject> now = weapon().AimedAt();
    ASSERT_TRUE(now);
    EXPECT_FALSE(now->transform().isWithin(foe.transform()) || now->transform().isWithin(townsman.transform()))
        << now->path();
}

TEST_F(PlayerWeaponTest, AShotHitsTheEdgeOfABodyPartUnderTheCrosshairThoughThePartMovesOnBeforeItFlies) {
    object("Pivot").transform().setLocalRotation({});
    runFrames(2);
    // A foe's head a metre before the muzzle, whose edge the crosshair is on: the edge as the muzzle, beside the line
    // from the camera, sees it, where a line from the muzzle only touches it.
    constexpr float radius = 0.12f;
    const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
    const Vec3 forward = view.direction.normalized();
    const Vec3 muzzle = weapon().BulletPosition->position();
    const Vec3 edge = view.at(dot(muzzle - view.origin, forward) + 1);
    const Vec3 fromMuzzle = (edge - muzzle).normalized();
    const Vec3 outwards = (-forward - fromMuzzle * dot(-forward, fromMuzzle)).normalized();
    SceneObject& head =
        spawn(fmt::format("{{layer: Ragdoll, SphereCollider: {{radius: {}}}, ObjectHealth: }}", radius));
    head.transform().setPosition(edge - outwards * radius);
    ASSERT_EQ(weapon().AimedAt().get(), &head);

    weapon().Fire();
    // Its body's motion carries it a centimetre on before the shot's first step.
    head.transform().setPosition(head.transform().position() - outwards * 0.01f);
    run(0.2s);
    EXPECT_LT(head.getComponent<ObjectHealth>()->Health(), 100);
}

TEST_F(PlayerWeaponTest,
       AShotAtACloseFoeMeetsThePartWhereTheCrosshairSawItThoughItsSwingCarriesItOffBeforeTheFirstStep) {
    object("Pivot").transform().setLocalRotation({});
    runFrames(2);
    // A clawing foe's forearm on the crosshair, a metre and a half beyond the muzzle, with nothing of it behind.
    const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
    const Vec3 forward = view.direction.normalized();
    const Vec3 muzzle = weapon().BulletPosition->position();
    SceneObject& forearm = spawn("{layer: Ragdoll, CapsuleCollider: {radius: 0.05, height: 0.3}, ObjectHealth: }");
    forearm.transform().setPosition(view.at(dot(muzzle - view.origin, forward) + 1.5f));
    ASSERT_EQ(weapon().AimedAt().get(), &forearm);

    weapon().Fire();
    // Over the rest of a frame at 17 frames a second, its swing carries it a hand's breadth off the line.
    forearm.transform().setPosition(forearm.transform().position() + Vec3::right * 0.15f);
    run(0.2s);
    EXPECT_LT(forearm.getComponent<ObjectHealth>()->Health(), 100);
}

TEST_F(PlayerWeaponTest, AShotFromTheLineOfSightAtACloseFoeBesideTheCrosshairGoesTheWayThatTheCrosshairFoundClear) {
    object("Pivot").transform().setLocalRotation({});
    runFrames(2);
    // A foe at his side, 2 m ahead, whose head the crosshair's line passes just beside, as in a fight by a car.
    const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
    const Vec3 forward = view.direction.normalized();
    const Vec3 ahead = view.at(dot(Vec3(0, 1.2f, 2) - view.origin, forward));
    SceneObject& foe = spawn("{from: game/npcs/hordeZombie.yaml}");
    SceneContext::current()->injectTree(foe);
    foe.transform().setPosition({ahead.x + 0.5f, 0, ahead.z});
    foe.transform().setRotation(Quat::lookRotation(-Vec3::forward));
    const ZombieBehaviour& npc = *foe.getComponentInChildren<ZombieBehaviour>();
    runFrames(2);
    const Ref<SceneObject> aimed = weapon().AimedAt();
    ASSERT_TRUE(aimed && aimed->transform().isWithin(foe.transform()));
    const Vec3 middle = aimed->getComponent<Collider>()->bounds().center;

    // The car's tail holds the muzzle, so the shot leaves from the line of sight; and a bar of its cage stands across
    // the way from the crosshair's line at the muzzle's depth to that part, though not across the camera's line to it.
    const Vec3 muzzle = weapon().BulletPosition->position();
    spawn("{BoxCollider: {size: [0.1, 0.1, 0.1]}}").transform().setPosition(muzzle);
    const Vec3 start = view.at(dot(muzzle - view.origin, forward));
    spawn("{SphereCollider: {radius: 0.04}}").transform().setPosition(lerp(start, middle, 0.3f));
    runFrames();
    const Vec3 way = middle - view.origin;
    const auto solid = [&](const RayHit& hit) {
        return hit.collider->object().layer() != Layers::named("Ragdoll") &&
               !hit.collider->transform().isWithin(player().transform());
    };
    const auto across = Physics::castRay(view.origin, way, way.length(), weapon().aimLayers, Triggers::Ignore, solid);
    ASSERT_FALSE(across) << across->collider->object().path();
    ASSERT_TRUE(
        Physics::castRay(start, middle - start, distance(start, middle), weapon().aimLayers, Triggers::Ignore, solid));
    ASSERT_EQ(weapon().AimedAt(), aimed);

    weapon().Fire();
    run(0.2s);
    EXPECT_LT(npc.Hp(), 100);
}

TEST_F(PlayerWeaponTest, AFoeByTheCameraBelowThePictureDoesNotTakeTheShotAtTheGroundAhead) {
    object("Pivot").transform().setLocalRotation({});
    runFrames(2);
    // A zombie between the camera and him, a step off the crosshair's line, right by the camera: the line passes
    // over its outstretched arm, seen from above, as it does over the arm of one that claws at him under the
    // crosshair, but far above it, where the arm lies below the bottom of the picture.
    const Ray view = Camera::main()->viewportRay({0.5f, 0.5f});
    for (const float along : {0.5f, 1.0f}) {
        SCOPED_TRACE(along);
        SceneObject& foe = spawn("{from: game/npcs/hordeZombie.yaml}");
        const Vec3 byTheCamera = view.at(along);
        foe.transform().setPosition({byTheCamera.x + 0.45f, 0, byTheCamera.z});
        foe.transform().setRotation(Quat::lookRotation(Vec3::forward));
        runFrames(2);
        ASSERT_LT(distance(foe.transform().position(), player().transform().position()), 3.3f);
        const Ref<SceneObject> aimed = weapon().AimedAt();
        ASSERT_TRUE(aimed);
        EXPECT_FALSE(aimed->transform().isWithin(foe.transform())) << aimed->path();
        destroy(Ref<SceneNode>(&foe));
        runFrames(2);
    }
}
