/*
 * Leaves marks and effects on surfaces and checks which are chosen, where they go and what they
 * are parented to. A surface is first turned into an index: an entry of its own, a special value
 * for terrain, or -1 for none; the index then selects an entry from the manager's list. The
 * placing calls are static and work from the settings of a manager in the scene. A test that needs
 * other settings therefore adds a further manager carrying them, and the calls are expected to
 * follow that one.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Assets/TerrainData.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Devices/fadeObject.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/decalTypeInformation.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// A range floor of concrete with a muddy patch of terrain beside it, and a manager of four surface entries. The
/// first entry is concrete; the others stand for the terrain's third texture (the first of them switched off).
class DecalTest : public testing::ShootingRange {
protected:
    // The templates come before the manager, whose entries take references to them while it is
    // being built.
    Ref<SceneObject> bulletHole = SceneObject::createTemplate("Bullet Hole");
    Ref<SceneObject> mudSplash = SceneObject::createTemplate("Mud Splash");
    Ref<SceneObject> dust = SceneObject::createTemplate("Dust");
    Ref<SceneObject> ground = makeGround();
    decalManager& manager = SceneObject::create("Decal Manager").addComponent<decalManager>([&](decalManager& it) {
        // The order matters, since tests use these as indices: 0 is concrete, 1 is the mud that is
        // switched off, 2 and 3 are mud that is on.
        it.impactListInfo = {concrete(), mud(false), mud(true), mud(true)};
        // Makes the last entry leave a different object from the one before it, so the name of
        // what was placed tells which of the two was used.
        it.impactListInfo[3].scorch = dust;
    });

    decalManager::impactInfo concrete() const {
        decalManager::impactInfo entry;
        entry.name = "Concrete";
        entry.scorch = bulletHole;
        entry.scorchScale = 2;
        entry.impactParticles = dust;
        return entry;
    }

    decalManager::impactInfo mud(bool enabled) const {
        decalManager::impactInfo entry;
        entry.name = "Mud";
        entry.decalEnabled = enabled;
        entry.checkTerrain = true;
        // Layers count from 0, so 2 is the mud in the ground below.
        entry.terrainTextureIndex = 2;
        entry.scorch = mudSplash;
        return entry;
    }

    static Ref<SceneObject> makeGround() {
        SceneObject& ground = SceneObject::create("Ground");
        ground.transform().setPosition({30, 0, 0});
        // The areas are measured from the middle of the terrain, which lies at x 30. Mud at (5, 5)
        // is therefore around world (35, 5), gravel at (-5, -5) around (25, -5), and the middle
        // itself is grass.
        ground.addComponent<TerrainCollider>().setData(assetFromText<TerrainData>(R"(
size: [20, 20]
resolution: 20
layers:
  - {name: grass}
  - {name: gravel, areas: [{at: [-5, -5], radius: 2, blend: 0}]}
  - {name: mud, areas: [{at: [5, 5], radius: 3, blend: 0}]}
)"));
        return Ref(ground);
    }

    /// A bullet at the point, looking down at it.
    Ref<Transform> bulletAbove(Vec3 point) {
        SceneObject& bullet = SceneObject::create("Bullet");
        // Looking straight down leaves world up useless as a second direction, so forward is given
        // instead.
        bullet.transform().setPose(point + Vec3::up, Quat::lookRotation(Vec3::down, Vec3::forward));
        return Ref(bullet.transform());
    }

    /// The marks and effects left under "Decal Parent", by name.
    static List<std::string> placed() {
        List<std::string> names;
        for (const Ref<Transform>& child : decalManager::decalParent()->children()) names.add(child->object().name());
        return names;
    }
};

TEST_F(DecalTest, ASurfaceIsKnownByItsReceiverItsTypeOrAsTerrain) {
    hitTarget& dummy = makeTarget("Dummy", {0, 1, 5});
    SceneObject& crate = SceneObject::create("Crate");
    decalTypeInformation& crateType = crate.addComponent<decalTypeInformation>();
    crateType.impactDecalIndex = 3;
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(Ref(dummy.object())), -1);  // The receiver base has none.
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(Ref(crate)), 3);
    // Switching the surface off hides its index without clearing it, so the crate counts as having
    // no entry of its own.
    crateType.setDecalSurfaceActiveState(false);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(Ref(crate)), -1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(ground), decalManager::terrainSurface);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(Ref(SceneObject::create("Plain"))), -1);
}

TEST_F(DecalTest, TerrainTakesTheFirstEnabledEntryOfItsDominantTexture) {
    EXPECT_EQ(decalManager::GetMainTexture({35, 0, 5}, ground), 2);
    EXPECT_EQ(decalManager::GetMainTexture({25, 0, -5}, ground), 1);
    EXPECT_EQ(decalManager::GetMainTexture({30, 0, 0}, ground), 0);

    // The dominant texture here is 2, which three entries name. Entry 1 is skipped for being off
    // and entry 2 is taken, so exactly one splash is placed and the dust of entry 3 is not.
    EXPECT_TRUE(decalManager::setImpactDecal(decalManager::terrainSurface, bulletAbove({35, 0, 5}), ground, 3,
                                             LayerMask::all, true, false));
    EXPECT_EQ(placed(), List<std::string>{"Mud Splash"});
    const Transform& splash = decalManager::decalParent()->child(0);
    // The mark is lifted 0.03 m off the surface, so the two do not lie in the same plane.
    EXPECT_TRUE(isNear(splash.position(), {35, 0.03f, 5}));
    EXPECT_TRUE(isNear(splash.up(), Vec3::up));

    // Grass has no entry: the shot uses its own effects.
    EXPECT_FALSE(decalManager::setImpactDecal(decalManager::terrainSurface, bulletAbove({30, 0, 0}), ground, 3,
                                              LayerMask::all, true, false));
}

TEST_F(DecalTest, AnEntryPlacesOnlyWhatItHasAndParticlesNeedNoDecals) {
    // Each case gives the two switches and the names expected under the common parent, in the
    // order they are placed.
    struct Case {
        bool randomScorch;
        bool decalsEnabled;
        List<std::string> expected;
    };
    const Case cases[] = {{false, true, {"Bullet Hole", "Dust"}},
                          {true, true, {"Dust"}},  // Random decals from an empty list.
                          {false, false, {"Dust"}}};
    SceneObject& wall = SceneObject::create("Wall");
    // The box is 0.2 thick around the origin, so its top is at 0.1, the height the bullet is aimed
    // at.
    wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 0.2f, 4}); });
    for (const Case& test : cases) {
        manager.impactListInfo[0].useRandomScorch = test.randomScorch;
        manager.decalsPlacedOnSurfacesEnabled = test.decalsEnabled;
        // The new settings reach the static calls through a fresh manager in each round. Its list
        // is a copy of the one just changed above.
        SceneObject::create("Another Manager").addComponent<decalManager>([&](decalManager& it) {
            it.impactListInfo = manager.impactListInfo;
            it.decalsPlacedOnSurfacesEnabled = test.decalsEnabled;
        });
        EXPECT_TRUE(
            decalManager::setImpactDecal(0, bulletAbove({0, 0.1f, 0}), Ref(wall), 3, LayerMask::all, true, false));
        EXPECT_EQ(placed(), test.expected);
        // Clears the round's objects, or the next case would find them among its own.
        for (const Ref<Transform>& child : decalManager::decalParent()->children()) destroyNow(Ref(child->object()));
    }
}

TEST_F(DecalTest, AnEntryWithNothingToPlaceStillHandlesTheImpact) {
    manager.impactListInfo[0].scorch = nullptr;
    manager.impactListInfo[0].impactParticles = nullptr;
    SceneObject::create("Another Manager").addComponent<decalManager>([&](decalManager& it) {
        it.impactListInfo = manager.impactListInfo;
    });
    // True means the entry has taken charge of the impact, even with nothing to place, so the shot
    // must not add effects of its own.
    EXPECT_TRUE(decalManager::setImpactDecal(0, bulletAbove({0, 0, 0}), ground, 3, LayerMask::all, true, false));
    EXPECT_TRUE(placed().empty());
    // A switched-off entry and an index past the end of the list are both answered with false,
    // which leaves the impact to the shot.
    EXPECT_FALSE(decalManager::setImpactDecal(1, bulletAbove({0, 0, 0}), ground, 3, LayerMask::all, true, false));
    EXPECT_FALSE(decalManager::setImpactDecal(7, bulletAbove({0, 0, 0}), ground, 3, LayerMask::all, true, false));
}

TEST_F(DecalTest, APooledEntryDecalKeepsItsScaleWhenItIsUsedAgain) {
    SceneObject& wall = SceneObject::create("Wall");
    wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 0.2f, 4}); });
    // Without particles the bullet hole is the only thing placed, so the first child read below is
    // sure to be it.
    manager.impactListInfo[0].impactParticles = nullptr;
    SceneObject::create("Another Manager").addComponent<decalManager>([&](decalManager& it) {
        it.impactListInfo = manager.impactListInfo;
    });
    for (int placement = 0; placement < 3; ++placement) {
        decalManager::setImpactDecal(0, bulletAbove({0, 0.1f, 0}), Ref(wall), 3, LayerMask::all, true, true);
        const Ref<SceneObject> hole = Ref(decalManager::decalParent()->child(0).object());
        // Each use must set the entry's scale of 2 and not multiply what is there, or a reused
        // hole would grow to 4 and then 8.
        EXPECT_TRUE(isNear(hole->transform().localScale(), Vec3::one * 2)) << placement;
        VLM_PoolingSystem::Despawn(hole);
        // Taken out of the common parent, so the first child in the next round is the one just
        // placed and not a leftover.
        hole->transform().setParent(nullptr);
    }
}

TEST_F(DecalTest, AScorchIsNeverLeftOnABodyPartButAnEntryDecalIs) {
    SceneObject& arm = SceneObject::create("Arm");
    arm.transform().setPosition({-10, 0, 0});
    arm.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({4, 0.2f, 4}); });
    SceneObject& zombie = SceneObject::create("Zombie");
    // This is what makes the arm a body part: it names a character and that character's health.
    arm.addComponent<characterDamageReceiver>().setCharacter(Ref(zombie), Ref(zombie.addComponent<health>()));
    const RayHit hit = *Physics::castRay({-10, 1, 0}, Vec3::down);

    // The same hit goes through two calls that differ in this one rule. The first must leave
    // nothing on the arm or under the common parent; the second is the way an entry's decal is
    // placed, and it does.
    decalManager::setScorch(Quat::identity, bulletHole, hit, Ref(arm), false);
    EXPECT_TRUE(arm.transform().children().empty());
    EXPECT_TRUE(placed().empty());
    decalManager::setScorchFromList(Quat::identity, bulletHole, hit, Ref(arm), 1, false, 0, false);
    const Ref<SceneObject> hole = findObject("Bullet Hole");
    ASSERT_TRUE(hole);
    // The top of the arm is at 0.1, and the usual lift of 0.03 makes 0.13.
    EXPECT_TRUE(isNear(hole->transform().position(), {-10, 0.13f, 0}));
}

TEST_F(DecalTest, AScorchGoesUnderABodyOrAnObjectThatAsksForIt) {
    SceneObject& crate = SceneObject::create("Crate");
    crate.addComponent<BoxCollider>();
    // A body can move, so its mark has to be its child to stay in place on it.
    crate.addComponent<Rigidbody>().setKinematic(true);
    SceneObject& sign = SceneObject::create("Sign");
    sign.transform().setPosition({5, 0, 0});
    sign.addComponent<BoxCollider>();
    // The sign has no body. The flag alone asks for the mark to go under it.
    sign.addComponent<decalTypeInformation>().parentScorchOnThisObject = true;
    SceneObject& rock = SceneObject::create("Rock");
    rock.transform().setPosition({10, 0, 0});
    rock.addComponent<BoxCollider>();

    for (const SceneObject* surface : {&crate, &sign, &rock}) {
        const Vec3 above = surface->transform().position() + Vec3::up * 2;
        // No struck object is passed, so the right parent can be found only from the hit itself.
        decalManager::setScorch(Quat::identity, bulletHole, *Physics::castRay(above, Vec3::down), nullptr, false);
    }
    EXPECT_EQ(crate.transform().childCount(), 1);
    EXPECT_EQ(sign.transform().childCount(), 1);
    EXPECT_EQ(placed(), List<std::string>{"Bullet Hole"});  // The rock's.
}

TEST_F(DecalTest, ScorchMarksFadeAtTheManagersSpeedWhenItFadesDecals) {
    bulletHole->addComponent<MeshRenderer>().setMesh(Mesh::primitive(Primitive::Quad));
    bulletHole->addComponent<fadeObject>();
    SceneObject::create("Another Manager").addComponent<decalManager>([](decalManager& it) {
        it.fadeDecals = true;
        // At a speed of 2 a full fade takes 1 / 2 = 0.5 s, so the mark must still be there at 0.4
        // s and gone at 0.6 s.
        it.fadeSpeed = 2;
    });
    SceneObject& rock = SceneObject::create("Rock");
    rock.transform().setPosition({-10, 0, 0});
    rock.addComponent<BoxCollider>();
    decalManager::setScorch(Quat::identity, bulletHole, *Physics::castRay({-10, 2, 0}, Vec3::down), Ref(rock), false);
    const Ref<SceneObject> hole = findObject("Bullet Hole");
    ASSERT_TRUE(hole);
    run(0.4s);
    EXPECT_TRUE(hole);
    run(0.2s);
    EXPECT_FALSE(hole);
}

TEST_F(DecalTest, ASurfaceTypeIsChosenByNameAndAnUnknownNameChangesNothing) {
    decalTypeInformation& type = SceneObject::create("Crate").addComponent<decalTypeInformation>();
    type.getImpactListInfo();
    // The list ends with an empty name after those of the four entries, so it is one longer than
    // the manager's.
    EXPECT_EQ(type.impactDecalList, (List<std::string>{"Concrete", "Mud", "Mud", "Mud", ""}));
    type.setNewDecalType("Mud");
    EXPECT_EQ(type.getDecalImpactIndex(), 3);  // The last of that name.
    type.setNewDecalType("Glass");
    // An unknown name keeps both the index and the name that were set before, so the two still
    // belong together.
    EXPECT_EQ(type.getDecalImpactIndex(), 3);
    EXPECT_EQ(type.impactDecalName, "Mud");
    EXPECT_TRUE(manager.surfaceUseNoise(0));
    // The indices run from 0 to 3, so 4 is the first one past the end. Both it and -1 get a plain
    // false.
    EXPECT_FALSE(manager.surfaceUseNoise(4));
    EXPECT_FALSE(manager.surfaceUseNoise(-1));
}

// A fixture of its own, because DecalTest puts a manager in the scene before each test.
class NoDecalManagerTest : public testing::ShootingRange {};

TEST_F(NoDecalManagerTest, NothingIsPlacedAndStuckShotsStayUnparented) {
    SceneObject& wall = SceneObject::create("Wall");
    wall.addComponent<BoxCollider>();
    const Ref<Transform> bullet = Ref(SceneObject::create("Bullet").transform());
    bullet->setPose({0, 2, 0}, Quat::lookRotation(Vec3::down, Vec3::forward));
    EXPECT_EQ(decalManager::decalParent(), nullptr);
    EXPECT_FALSE(decalManager::setImpactDecal(0, bullet, Ref(wall), 3, LayerMask::all, true, false));
    // A stuck shot is still moved and turned without a manager, and the call reports success. Only
    // the parent is left out.
    EXPECT_TRUE(decalManager::placeProjectileInSurface(
        bullet->rotation(), bullet, *Physics::castRay({0, 2, 0}, Vec3::down), Ref(wall), false, false));
    EXPECT_EQ(bullet->parent(), nullptr);
    // The ray meets the top of the box at 0.5, and the lift of 0.03 gives 0.53. The bullet began
    // at a height of 2 with its up along world forward, so both its place and its turn come from
    // this call.
    EXPECT_TRUE(isNear(bullet->position(), {0, 0.53f, 0}));
    EXPECT_TRUE(isNear(bullet->up(), Vec3::up));
}

}  // namespace
}  // namespace Velmora
