/*
 * Checks the weapon laser in a live scene: a soldier's rifle, a beam object with its line renderer
 * and hit effects, and box walls in the beam's path. The fixture's helpers build the gun and the
 * walls; the tests then switch the beam on, let frames run and read the line's points, the hits
 * counted on the walls and the rifle's magazine. Frames must run between switching on and reading,
 * while switching off is checked within the same frame.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/LineRenderer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/laserDevice.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponLaser.h"
#include "tests/framework/Projectiles/shootingRange.h"
#include "tests/framework/Weapons/SoldierWithRifle.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// A soldier holding a laser rifle whose beam starts beside the camera's eye at the origin, looking along +z.
class WeaponLaserTest : public testing::SoldierWithRifleTest {
protected:
    // setUp runs last in the component's initialiser, so a test can override what is set before
    // it. The sparks and smoke start inactive, so finding them active later means that the beam
    // switched them on. One frame passes before the laser is returned, and switching it on is left
    // to the caller.
    weaponLaser& spawnLaser(int rounds, const std::function<void(weaponLaser&)>& setUp = {}) {
        spawnSoldier(rounds, besideTheEye);
        rifle->carryingWeaponInFirstPerson = true;

        SceneObject& beam = SceneObject::create("Beam");
        beam.transform().setPosition({0.3f, -0.2f, 0});
        SceneObject& sparks = SceneObject::create("Sparks", Ref(beam.transform()));
        SceneObject& smoke = SceneObject::create("Smoke", Ref(beam.transform()));
        sparks.setActive(false);
        smoke.setActive(false);
        LineRenderer& line = beam.addComponent<LineRenderer>();
        weaponLaser& laser = beam.addComponent<weaponLaser>([&](weaponLaser& laser) {
            laser.lRenderer = Ref(line);
            laser.weaponManager = rifle;
            laser.layer = LayerMask::of(Layers::standard);
            laser.hitSparks = Ref(sparks);
            laser.hitSmoke = Ref(smoke);
            if (setUp) setUp(laser);
        });
        runFrames(1);
        return laser;
    }

    // The box is 0.2 thick and centred on position, so a wall at z = 5 shows the beam a face at
    // 4.9, and one at z = -5 a face at -4.9.
    static SceneObject& makeWall(const std::string& name, Vec3 position) {
        SceneObject& wall = SceneObject::create(name);
        wall.transform().setPosition(position);
        wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({6, 6, 0.2f}); });
        return wall;
    }
};

TEST_F(WeaponLaserTest, AStraightBeamEndsOnWhatItHitsOrAThousandMetresFromTheGun) {
    weaponLaser& laser = spawnLaser(100);
    laser.enableWeaponLaser();
    runFrames(1);
    const Vec3 gun = laser.transform().position();
    ASSERT_EQ(laser.lRenderer->points.size(), 2u);
    EXPECT_TRUE(isNear(laser.lRenderer->points[0], gun));
    EXPECT_TRUE(isNear(laser.lRenderer->points[1], gun + Vec3::forward * 1000));
    EXPECT_EQ(laser.laserDistance, 1000);
    EXPECT_FALSE(laser.hitSparks->active());

    hitTarget& target = makeWall("Target", {0, 0, 5}).addComponent<hitTarget>();
    runFrames(2);
    ASSERT_EQ(laser.lRenderer->points.size(), 2u);
    EXPECT_TRUE(isNear(laser.lRenderer->points[0], gun));
    // The beam starts at the gun but ends where the eye at the origin looks, at (0, 0, 4.9). The
    // distance is the eye's as well: from the gun it would be about 4.913, outside the tolerance
    // of 0.001.
    EXPECT_TRUE(isNear(laser.lRenderer->points[1], {0, 0, 4.9f}));
    EXPECT_NEAR(laser.laserDistance, 4.9f, 1e-3f);
    EXPECT_TRUE(laser.hitSparks->active());
    EXPECT_TRUE(isNear(laser.hitSmoke->transform().position(),
                       Vec3{0, 0, 4.9f} - (Vec3{0, 0, 4.9f} - gun).normalized() * 0.02f));
    // The smoke leaves the beam's hierarchy while it marks a hit, and switching off must hang it
    // back under the beam, as the last check shows.
    EXPECT_EQ(laser.hitSmoke->transform().parent(), nullptr);
    EXPECT_EQ(target.hitsTaken, 2);
    EXPECT_NEAR(target.damageTaken, 0.6f, 1e-4f);
    EXPECT_TRUE(target.lastHitConstant);

    laser.disableWeaponLaser();
    EXPECT_TRUE(laser.lRenderer->points.empty());
    EXPECT_FALSE(laser.hitSmoke->active());
    EXPECT_EQ(laser.hitSmoke->transform().parent(), Ref(laser.transform()));
}

TEST_F(WeaponLaserTest, ABouncingBeamShowsOnePointPerHitUpToItsLimit) {
    // A limit of n allows n + 1 hits, and the line has the gun as its first point, so points is n
    // + 2: 12 for 10, 3 for 1 and 2 for 0. The sparks stay off when the limit is 0, although that
    // beam does hit the front wall.
    struct Case {
        int limit;
        size_t points;
        bool sparks;
    };
    for (const Case test : {Case{10, 12, true}, Case{0, 2, false}, Case{1, 3, true}}) {
        weaponLaser& laser = spawnLaser(100, [&](weaponLaser& laser) {
            laser.lasertype = laserDevice::laserType::refraction;
            laser.reflactionLimit = test.limit;
        });
        hitTarget& front = makeWall("Front", {0, 0, 5}).addComponent<hitTarget>();
        hitTarget& back = makeWall("Back", {0, 0, -5}).addComponent<hitTarget>();
        laser.enableWeaponLaser();
        runFrames(1);

        const List<Vec3>& points = laser.lRenderer->points;
        ASSERT_EQ(points.size(), test.points) << test.limit;
        EXPECT_TRUE(isNear(points[0], laser.transform().position()));
        for (size_t hit = 1; hit < points.size(); ++hit)
            EXPECT_NEAR(points[hit].z, hit % 2 ? 4.9f : -4.9f, 1e-3f) << hit;
        EXPECT_EQ(laser.hitSparks->active(), test.sparks) << test.limit;
        EXPECT_EQ(front.hitsTaken + back.hitsTaken, static_cast<int>(test.points) - 1);
        // Each round builds its own soldier, beam and walls, so the old ones must go first; a wall
        // left behind would stand in the next beam's path.
        destroyNow(findObject("Soldier"));
        destroyNow(findObject("Eye"));
        destroyNow(findObject("Beam"));
        destroyNow(Ref(front.object()));
        destroyNow(Ref(back.object()));
    }
}

TEST_F(WeaponLaserTest, ABouncingBeamThatMissesAtOnceReachesAThousandMetresFromTheGun) {
    weaponLaser& laser =
        spawnLaser(100, [](weaponLaser& laser) { laser.lasertype = laserDevice::laserType::refraction; });
    laser.enableWeaponLaser();
    runFrames(1);
    const Vec3 gun = laser.transform().position();
    ASSERT_EQ(laser.lRenderer->points.size(), 2u);
    EXPECT_TRUE(isNear(laser.lRenderer->points[1], gun + Vec3::forward * 1000));
}

TEST_F(WeaponLaserTest, DamageComesEveryFrameInTheStartPhaseThenAtItsRate) {
    weaponLaser& laser = spawnLaser(100, [](weaponLaser& laser) {
        laser.useMinTimeToUseLaserDamageRate = true;
        laser.minTimeToUseLaserDamageRate = 1;
        laser.laserDamageRate = 0.5f;
    });
    hitTarget& target = makeWall("Target", {0, 0, 5}).addComponent<hitTarget>();
    laser.enableWeaponLaser();
    const float switchedOn = Time::now();
    int frames = 0;
    // A frame is run only if it ends before the start phase does, taking frames as 1/60 s, so each
    // one counted here must bring a hit.
    while (Time::now() + 1.0f / 60 < switchedOn + 1) {
        runFrames(1);
        ++frames;
    }
    EXPECT_EQ(target.hitsTaken, frames);
    const int afterStart = target.hitsTaken;
    run(1.2s);
    EXPECT_EQ(target.hitsTaken - afterStart, 3);  // As the phase ends, then 0.5 s and 1 s after.
}

TEST_F(WeaponLaserTest, TheBeamDrainsTheMagazineAndGoesOffWhenItIsEmpty) {
    // The first drain asks for 5 rounds of only 3, and the magazine must stop at 0, not at -2.
    weaponLaser& laser = spawnLaser(3, [](weaponLaser& laser) {
        laser.amountEnergyUsed = 5;
        laser.useEnergyRate = 0.2f;
    });
    laser.enableWeaponLaser();
    run(0.25s);
    EXPECT_EQ(rifle->weaponSettings.clipSize, 0);
    EXPECT_TRUE(laser.reloading);
    EXPECT_FALSE(laser.weaponLaserEnabled);
    laser.enableWeaponLaser();
    EXPECT_FALSE(laser.weaponLaserEnabled);

    // Loaded again it may be switched on, but nothing does it for the player.
    rifle->weaponSettings.clipSize = 10;
    runFrames(1);
    EXPECT_FALSE(laser.reloading);
    EXPECT_FALSE(laser.weaponLaserEnabled);
    laser.enableWeaponLaser();
    run(0.5s);  // Two drains of 5.
    EXPECT_EQ(rifle->weaponSettings.clipSize, 0);
    EXPECT_TRUE(laser.reloading);
}

TEST_F(WeaponLaserTest, AReceiverOfAnotherColourIsLeftAlone) {
    weaponLaser& laser = spawnLaser(100);
    SceneObject& device = SceneObject::create("Device");
    device.addComponent<laserDevice>();
    laser.setLaserInfo(0, Ref(device), {0, 0, 1});
    laser.lRenderer->ownMaterial()->setColor("_TintColor", Color::red);
    SceneObject& receiverObject = makeWall("Receiver", {0, 0, 5});
    // The receiver's colour is red but for 0.001 of blue, so the test passes only if a near match
    // counts as another colour.
    receiverObject.addComponent<laserReceiver>().colorNeeded = Color{1, 0, 0.001f, 1};

    laser.enableWeaponLaser();
    runFrames(2);
    EXPECT_TRUE(laser.object().active());
    EXPECT_EQ(laser.currentLaser, Ref(device));
}

}  // namespace
}  // namespace Velmora
