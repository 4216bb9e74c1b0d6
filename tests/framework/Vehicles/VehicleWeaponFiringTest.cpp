/*
 * These tests drive a vehicleWeaponSystem on a bare tank through its trigger input and check what
 * follows in the scene: shots, rounds, beams, casings, the HUD text and the cursor. A test
 * describes its weapons with gun(), installs them with arm(), then works the trigger with pull()
 * and release(), which each run a frame so that the system can react. Longer waits use run() to
 * pass a reload, a fire interval or a casing's lifetime. Anything that a test sets on the weapon
 * system itself, such as its slot count or HUD manager, is set before arm() when the
 * initialisation has to see it.
 */
#include <algorithm>

#include "engine/Audio/AudioClip.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "engine/Ui/Label.h"
#include "framework/Audio/AudioElementHolder.h"
#include "framework/Health/healthManagement.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleLaser.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/Weapons/weaponShellSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using Weapon = vehicleWeaponSystem::vehicleWeapons;

/// Something a lock-on weapon may mark: it is its own character and its own place to shoot.
class markableTarget : public healthManagement {
public:
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return Ref(object()); }
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override { return Ref(object()); }
    Ref<Transform> getPlaceToShootWithHealthManagement() override { return Ref(transform()); }
};

// Members initialise in the order of declaration, so the tank has to stay above the weapon system
// that is added to it. The bullet is a template that the weapons built by gun() share, so a change
// to it reaches the shots fired afterwards.
class VehicleWeaponFiringTest : public EngineTest {
protected:
    static constexpr int shotLayer = 8;
    SceneObject& tank = SceneObject::create("Tank");
    vehicleWeaponSystem& guns = tank.addComponent<vehicleWeaponSystem>();
    SceneObject& camera = SceneObject::create("Camera");
    Ref<SceneObject> bullet = makeBullet();

    // The visible child gets the shot layer by a call of its own, so that both objects of a bullet
    // are off the standard layer, the one layer in the mask that arm() gives the guns.
    static Ref<SceneObject> makeBullet() {
        SceneObject& made = SceneObject::createTemplate("Bullet");
        made.setLayer(shotLayer);  // The aim rays never meet the shots themselves.
        made.addComponent<Rigidbody>().setUseGravity(false);
        made.addComponent<SphereCollider>([](SphereCollider& shape) {
            shape.setRadius(0.1f);
            shape.setTrigger(true);
        });
        made.addComponent<projectileSystem>();
        SceneObject::create("Mesh", Ref(made.transform())).setLayer(shotLayer);
        return Ref(made);
    }

    // The position is local to the tank, so the point travels and turns with it. {1, 0, 0} lies
    // one unit to the tank's side.
    Ref<Transform> firingPoint(Vec3 at) {
        SceneObject& point = SceneObject::create("Muzzle", Ref(tank.transform()));
        point.transform().setLocalPosition(at);
        return Ref(point.transform());
    }

    // Builds an enabled weapon with a full magazine: ammoPerClip is what a full magazine holds,
    // clipSize the rounds in it now, and remainAmmo the reserve outside it. A test that wants a
    // part-used magazine lowers clipSize afterwards. Lasers pass 0 points and so have no firing
    // position.
    Weapon gun(const std::string& name, int points, int clip, int reserve) {
        Weapon made;
        made.Name = name;
        made.enabled = true;
        made.projectileToShoot = bullet;
        made.projectilesPerShoot = 1;
        made.projectileSpeed = 20;
        made.ammoPerClip = clip;
        made.clipSize = clip;
        made.remainAmmo = reserve;
        // Points stand side by side along x: three of them are at x 0, 1 and 2, all at z 1.
        for (int i = 0; i < points; i++) made.projectilePosition.add(firingPoint({float(i), 0, 1}));
        return made;
    }

    // The weapons have to be in place before initializeComponents() reads them, and the camera has
    // to be given before the weapons are switched on. The system keeps its own copies, so a test
    // that changes a weapon after this call must go through guns.weapons, not through its local
    // variable.
    void arm(List<Weapon> list) {
        guns.projectilesPoolEnabled = false;
        guns.hasBaseRotation = false;
        guns.layer = LayerMask::of(Layers::standard);
        guns.weapons = std::move(list);
        guns.initializeComponents();
        guns.getCameraInfo(Ref(camera.transform()), true);
        guns.changeWeaponState(true);
        runFrames(1);
    }

    /// The shots in the scene, not the template.
    static List<Ref<projectileSystem>> shotsInFlight() {
        // Inactive objects are searched too, so a shot counts even while it is switched off. That
        // search can also find the bullet template, which is why templates are filtered out.
        List<Ref<projectileSystem>> shots;
        for (const Ref<projectileSystem>& shot : findComponents<projectileSystem>(Inactive::Include))
            if (!shot->object().isTemplate()) shots.add(shot);
        return shots;
    }

    // Presses the trigger for one frame and leaves it down. Several calls without a release()
    // between them therefore act as one held trigger, not as separate presses.
    void pull() {
        guns.inputHoldOrReleaseShootWeapon(true);
        runFrames(1);
    }
    void release() {
        guns.inputHoldOrReleaseShootWeapon(false);
        runFrames(1);
    }
};

// One round is loaded and two points fire, so the magazine goes to 1 - 2 = -1. The reload then
// wants 4 - (-1) = 5 rounds, which leaves 10 - 5 = 5 in reserve and a magazine of 4.
TEST_F(VehicleWeaponFiringTest, TwoFiringPointsSpendARoundEachAndTheNextPullReloadsTheOverdrawnMagazine) {
    Weapon cannons = gun("Cannons", 2, 4, 10);
    // Only the loaded count drops to 1; ammoPerClip stays 4 and is the size that the reload fills
    // up to.
    cannons.clipSize = 1;
    cannons.reloadTime = 0.5f;
    arm({cannons});

    pull();
    EXPECT_EQ(shotsInFlight().count(), 2) << "Both points fire: the magazine is checked once a shot.";
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), -1);
    release();

    pull();
    EXPECT_TRUE(guns.isReloading());
    EXPECT_EQ(shotsInFlight().count(), 2) << "An empty magazine never fires.";
    // Slightly more than the reload time of 0.5 s.
    run(0.6s);
    EXPECT_FALSE(guns.isReloading());
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 4);
    EXPECT_EQ(guns.getCurrentWeaponRemainAmmo(), 5) << "The reload wants the magazine and the round overdrawn.";
}

// With a rate of 10 s, the first pull takes the magazine from 10 to 9 and the second, a frame
// later, is held back. After the release the next pull fires at once, to 8, although hardly any of
// the 10 s has gone by.
TEST_F(VehicleWeaponFiringTest, AReleaseClearsTheFireRateSoTheNextPressFiresAtOnce) {
    Weapon slow = gun("Slow", 1, 10, 0);
    slow.fireRate = 10;
    arm({slow});
    run(10.1s);  // The rate counts from a game time of 0.
    pull();
    pull();
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 9) << "Held, the rate paces the shots.";
    release();
    pull();
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 8);
}

// Three firing points meet two marked targets. The salvo leaves on release, not on the press: each
// point spends a round, 6 - 3 = 3, but only the two shots that have a mark stay in the scene.
TEST_F(VehicleWeaponFiringTest, ALockOnSalvoSendsEachFiringPointAtItsMarkAndDropsTheShotsBeyondTheMarks) {
    SceneObject& first = SceneObject::create("First");
    SceneObject& second = SceneObject::create("Second");
    // Both targets stand 10 units ahead, 3 to the left and 3 to the right, far enough apart for
    // the camera to look at one without the other. The tag has to match tagToLocate below, and the
    // collider gives the aim something to hit.
    for (auto [target, x] : {std::pair{&first, -3.0f}, {&second, 3.0f}}) {
        target->setTag("Enemy");
        target->transform().setPosition({x, 0, 10});
        target->addComponent<BoxCollider>();
        target->addComponent<markableTarget>();
    }
    Weapon salvo = gun("Salvo", 3, 6, 0);
    salvo.isHommingProjectile = true;
    salvo.tagToLocate = {"Enemy"};
    arm({salvo});

    // A release with no mark takes the same path as the real salvo further down, so this shows
    // that an empty list of marks costs no rounds.
    guns.inputHoldOrReleaseShootWeapon(false);
    runFrames(1);
    EXPECT_EQ(shotsInFlight().count(), 0) << "Released with nothing marked, nothing flies.";
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 6);

    guns.inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(guns.isAimingHomingProjectile());
    // The order of looking matters, because the marks are compared as a list with first ahead of
    // second. The frame after each turn lets the system see the new aim.
    for (const Ref<SceneObject>& target : {Ref(first), Ref(second)}) {
        camera.transform().lookAt(target->transform().position());
        runFrames(1);
    }
    ASSERT_EQ(guns.getLocatedEnemies(), (List<Ref<SceneObject>>{Ref(first), Ref(second)}));
    EXPECT_EQ(shotsInFlight().count(), 0) << "Marking fires nothing.";

    release();
    // Together with the frame inside release(), two frames pass before the salvo is counted.
    runFrames(1);
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 3) << "Every firing point spends its round.";
    EXPECT_TRUE(guns.getLocatedEnemies().empty());
    EXPECT_FALSE(guns.isAimingHomingProjectile());
    // Which point takes which mark is left open: only the number of shots and the presence of both
    // targets are checked.
    List<Ref<SceneObject>> targets;
    for (const Ref<projectileSystem>& shot : shotsInFlight()) targets.add(shot->currentProjectileInfo->target);
    EXPECT_EQ(targets.count(), 2) << "The third point's shot is taken away.";
    EXPECT_TRUE(targets.contains(Ref(first)) && targets.contains(Ref(second)));
}

// Each laser has its beam under its own barrel, and the weapon names that barrel, which is how the
// right beam is found. Both beams are checked at every step, since driving the wrong one would
// otherwise go unnoticed.
TEST_F(VehicleWeaponFiringTest, EachLaserWeaponDrivesItsOwnBeamAndAnEmptyOneWithoutReloadGoesOut) {
    List<Ref<vehicleLaser>> beams;
    List<Weapon> lasers;
    for (const char* name : {"Red", "Blue"}) {
        SceneObject& barrel = SceneObject::create(name, Ref(tank.transform()));
        SceneObject& beam = SceneObject::create("Beam", Ref(barrel.transform()));
        beams.add(Ref(beam.addComponent<vehicleLaser>()));
        Weapon laser = gun(name, 0, 3, 0);
        laser.isLaser = true;
        laser.weapon = Ref(barrel);
        laser.fireRate = 0.1f;
        laser.autoReloadWhenClipEmpty = false;
        // Read before the weapon is added, so the count gives key 0 to Red and key 1 to Blue.
        laser.numberKey = lasers.count();
        lasers.add(laser);
    }
    // Initialisation raises a slot count below ten by one, so 1 becomes 2 and covers keys 0 and 1.
    guns.weaponsSlotsAmount = 1;
    arm(lasers);
    run(0.2s);

    pull();
    EXPECT_TRUE(beams[0]->laserActive);
    EXPECT_FALSE(beams[1]->laserActive);
    release();
    EXPECT_FALSE(beams[0]->laserActive) << "Released with rounds left, the beam goes off.";

    guns.chooseNextWeapon();
    ASSERT_EQ(guns.getCurrentWeaponName(), "Blue");
    pull();
    EXPECT_TRUE(beams[1]->laserActive) << "The second laser has a beam of its own.";
    EXPECT_FALSE(beams[0]->laserActive);

    // Three rounds at one per 0.1 s last about 0.3 s, so the magazine is empty well before this
    // ends.
    run(0.5s);
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 0) << "The beam spends a round each fire interval.";
    EXPECT_FALSE(beams[1]->laserActive) << "Empty, and with no reload coming, it does not burn on.";
    EXPECT_FALSE(guns.isUsingLaser());
}

// The weapon is changed with the trigger still down, so at the release the current weapon is the
// cannon while the burning beam belongs to the laser. A release that looked only at the current
// weapon would leave the beam on.
TEST_F(VehicleWeaponFiringTest, ABeamStillGoesOutOnReleaseAfterTheDriverChangedWeaponWhileFiring) {
    SceneObject& barrel = SceneObject::create("Laser", Ref(tank.transform()));
    vehicleLaser& beam = SceneObject::create("Beam", Ref(barrel.transform())).addComponent<vehicleLaser>();
    Weapon laser = gun("Laser", 0, 30, 0);
    laser.isLaser = true;
    laser.weapon = Ref(barrel);
    laser.fireRate = 0.1f;
    Weapon cannon = gun("Cannon", 1, 10, 0);
    cannon.numberKey = 1;
    cannon.weapon = Ref(SceneObject::create("Cannon", Ref(tank.transform())));
    guns.weaponsSlotsAmount = 1;
    arm({laser, cannon});
    run(0.2s);

    pull();
    // Fatal on purpose: had the beam never come on, the later check that it is off would prove
    // nothing.
    ASSERT_TRUE(beam.laserActive);
    guns.chooseNextWeapon();
    ASSERT_EQ(guns.getCurrentWeaponName(), "Cannon");
    release();
    EXPECT_FALSE(beam.laserActive) << "The beam that burns goes out, not the beam of the weapon now current.";
    EXPECT_FALSE(guns.isUsingLaser());
    // Five laser intervals go by, so a beam still counted as burning would show as rounds missing
    // from the cannon.
    run(0.5s);
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 10) << "Nothing goes on spending the cannon's rounds.";
}

// Sixteen shots are fired with the trigger held, one more than the cap, so exactly one casing has
// to go early. The rest leave together once three seconds have passed without a shot.
TEST_F(VehicleWeaponFiringTest, AtMostFifteenCasingsStayAndAllGoThreeSecondsAfterTheLastShot) {
    SceneObject& shell = SceneObject::createTemplate("Shell");
    shell.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.05f, 0.05f, 0.1f}); });
    Weapon gatling = gun("Gatling", 1, 100, 0);
    gatling.ejectShellOnShot = true;
    gatling.shell = Ref(shell);
    gatling.shellPosition = {firingPoint({1, 0, 0})};
    arm({gatling});

    pull();
    // A copy of the reference, taken while the list holds one casing. It outlives the list entry
    // and turns false once the object is gone, which is how the early removal is seen.
    const Ref<SceneObject> firstCasing = guns.getShells()[0];
    for (int shot = 1; shot < 16; shot++) pull();
    EXPECT_EQ(guns.getShells().count(), vehicleWeaponSystem::maxShellsOnScene);
    EXPECT_FALSE(firstCasing) << "The sixteenth casing takes the oldest away at once.";

    release();
    // 2.9 s is just short of the three seconds and the next 0.2 s carries the wait to 3.1 s, so
    // the two checks stand on either side of the limit.
    run(2.9s);
    EXPECT_EQ(guns.getShells().count(), 15);
    run(0.2s);
    EXPECT_TRUE(guns.getShells().empty());
}

// The last entry of shellDropSoundList is never picked, so of two clips only the first can be
// heard. A fair pick between two would give twelve firsts in a row about once in 4096 runs, so
// twelve casings are enough to tell.
TEST_F(VehicleWeaponFiringTest, ACasingSoundsLikeAnyDropSoundButTheLast) {
    SceneObject& shell = SceneObject::createTemplate("Shell");
    shell.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.05f, 0.05f, 0.1f}); });
    shell.addComponent<Audio::AudioElementHolder>();
    shell.addComponent<weaponShellSystem>();
    const Shared<AudioClip> first = makeShared<AudioClip>(std::vector<std::int16_t>(800), 1, 8000);
    const Shared<AudioClip> last = makeShared<AudioClip>(std::vector<std::int16_t>(800), 1, 8000);
    Weapon gatling = gun("Gatling", 1, 100, 0);
    gatling.ejectShellOnShot = true;
    gatling.shell = Ref(shell);
    gatling.shellPosition = {firingPoint({1, 0, 0})};
    gatling.shellDropSoundList = {first, last};
    arm({gatling});

    // Twelve stays below the cap of fifteen, so no casing is taken away before its clip is
    // checked.
    for (int shot = 0; shot < 12; shot++) pull();
    ASSERT_EQ(guns.getShells().count(), 12);
    for (const Ref<SceneObject>& casing : guns.getShells())
        EXPECT_EQ(casing->getComponent<Audio::AudioElementHolder>()->audioElement.clip, first)
            << "Of two drop sounds, a casing always has the first.";
}

// The text reads loaded rounds, then reserve. Three shots take it from 3/0 to 0/0, a pickup of 5
// goes to the reserve first and shows 0/5, and the reload that it starts moves 3 rounds across to
// give 3/2.
TEST_F(VehicleWeaponFiringTest, TheAmmunitionTextCountsDownAndAPickupRefillsTheWeaponByName) {
    vehicleHUDManager& hub = tank.addComponent<vehicleHUDManager>();
    // The hub and the weapon system point at each other: the guns report to the hub, and the hub
    // passes pickups back to the guns. Both links are set before arm(), so the text is right after
    // the first frame.
    hub.weaponsManager = Ref(guns);
    hub.ammoAmountText = Ref(SceneObject::create("Ammo").addComponent<Label>());
    guns.hudManager = Ref(hub);
    Weapon rifle = gun("Rifle", 1, 3, 0);
    rifle.reloadTime = 0.2f;
    arm({rifle, gun("Rockets", 1, 2, 4)});
    EXPECT_EQ(hub.ammoAmountText->text, "3/0");

    for (const char* shown : {"2/0", "1/0", "0/0"}) {
        pull();
        release();
        EXPECT_EQ(hub.ammoAmountText->text, shown);
    }

    hub.getAmmo("rifle", 5);
    EXPECT_EQ(guns.getCurrentWeaponRemainAmmo(), 0) << "Names match exactly.";
    hub.getAmmo("Rifle", 5);
    EXPECT_EQ(hub.ammoAmountText->text, "0/5");
    EXPECT_EQ(guns.weapons[0].auxRemainAmmo, 5);
    run(0.3s);
    EXPECT_EQ(hub.ammoAmountText->text, "3/2") << "Ammunition for the empty current weapon reloads it.";
}

// The rifle hides the cursor after 0.5 s without a shot; each wait here is 0.6 s. A shot brings
// the cursor back, and so does a change to a weapon that does not hide it.
TEST_F(VehicleWeaponFiringTest, ACursorHiddenWhileNotShootingComesBackWithTheNextShot) {
    SceneObject& cursor = SceneObject::create("Cursor");
    playerHUDManager& driverHud = SceneObject::create("HUD").addComponent<playerHUDManager>();
    driverHud.hudElements.vehicleCursor = Ref(cursor);
    vehicleHUDManager& hub = tank.addComponent<vehicleHUDManager>();
    hub.currentVehicleHUDInfo = Ref(driverHud);
    guns.hudManager = Ref(hub);
    Weapon rifle = gun("Rifle", 1, 10, 0);
    rifle.disableWeaponCursorWhileNotShooting = true;
    rifle.delayToDisableWeaponCursor = 0.5f;
    arm({rifle, gun("Cannon", 1, 10, 0)});
    EXPECT_TRUE(cursor.active());
    run(0.6s);
    EXPECT_FALSE(cursor.active()) << "Half a second without a shot.";
    pull();
    EXPECT_TRUE(cursor.active());
    release();

    // Initialisation is already done and will not raise the count again, so the final value of 2
    // is set here for keys 0 and 1.
    guns.weapons[1].numberKey = 1;
    guns.weaponsSlotsAmount = 2;
    // Long enough without a shot for the rifle to hide its cursor again, so that the change of
    // weapon has something to bring back.
    run(0.6s);
    guns.chooseNextWeapon();
    runFrames(1);
    EXPECT_EQ(guns.getCurrentWeaponName(), "Cannon");
    EXPECT_TRUE(cursor.active()) << "A weapon that keeps its cursor shows it again.";
}

// With no surface to hit, the target is the start plus the maximum distance along the aim, here 40
// m along z. Two seconds of flight need 40 / 2 = 20 m/s forward, and upward the speed that gravity
// uses up in one second, about 9.81 m/s under a gravity of 9.81.
TEST_F(VehicleWeaponFiringTest, AParabolicLaunchReachesAPointFortyMetresOffInTwoSeconds) {
    Weapon mortar = gun("Mortar", 1, 5, 0);
    mortar.launchProjectile = true;
    mortar.useParableSpeed = true;
    mortar.useMaxDistanceWhenNoSurfaceFound = true;
    mortar.maxDistanceWhenNoSurfaceFound = 40;
    arm({mortar});

    const Vec3 velocity = guns.getParableSpeed({0, 0, 0}, {}, {0, 0, 1});
    EXPECT_NEAR(velocity.z, 20, 1e-3f) << "40 m level in 2 s.";
    EXPECT_NEAR(velocity.y, 2 * Physics::gravity().length() * 0.5f, 1e-3f) << "Rising for half the flight.";
    EXPECT_NEAR(velocity.x, 0, 1e-4f);

    guns.weapons[0].maxDistanceWhenNoSurfaceFound = 0;
    EXPECT_EQ(guns.getParableSpeed({1, 2, 3}, {}, {0, 0, 1}), Vec3::zero)
        << "A target where the projectile already is gives no speed, not a division by zero.";
    // With the fallback distance off as well there is no target at all, and -1 on each axis is the
    // answer that says so. It differs from the zero speed above, which means a target at no
    // distance.
    guns.weapons[0].useMaxDistanceWhenNoSurfaceFound = false;
    EXPECT_EQ(guns.getParableSpeed({1, 2, 3}, {}, {0, 0, 1}), Vec3(-1, -1, -1)) << "Nothing to aim at.";
}

TEST_F(VehicleWeaponFiringTest, ALauncherWithoutAnimationThrowsItsProjectileOnTheNextFrame) {
    // The shared template has gravity off for the straight shots of the other tests, but a thrown
    // projectile needs it to follow its arc. It has to be set before the shot is made from the
    // template.
    bullet->getComponent<Rigidbody>()->setUseGravity(true);
    Weapon mortar = gun("Mortar", 1, 5, 0);
    mortar.launchProjectile = true;
    mortar.useParableSpeed = true;
    mortar.useMaxDistanceWhenNoSurfaceFound = true;
    mortar.maxDistanceWhenNoSurfaceFound = 40;
    arm({mortar});
    pull();
    ASSERT_EQ(shotsInFlight().count(), 1);
    EXPECT_FALSE(guns.isLaunchingProjectile()) << "With no clip to wait for, the throw follows at once.";
    runFrames(1);
    const Ref<Rigidbody> body = shotsInFlight()[0]->mainRigidbody;
    EXPECT_FALSE(body->isKinematic());
    // The forward speed is the 20 m/s of the test above, with room for a frame or two of
    // simulation. The upward speed is already being eaten by gravity, so it only gets a lower
    // bound.
    EXPECT_NEAR(body->velocity().z, 20, 0.5f);
    EXPECT_GT(body->velocity().y, 5);
}

}  // namespace
}  // namespace Velmora
