#include <cstdlib>
#include <fstream>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponBuilder.h"
#include "framework/Weapons/weaponTemplateWriter.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr const char* blueprintsPath = "framework/weapons/blueprints.yaml";

using WeaponTemplatesTest = EngineTest;

TEST_F(WeaponTemplatesTest, TheFrameworkWeaponsAreWhatTheBuilderWritesFromTheirBlueprints) {
    const Shared<weaponBlueprintList> blueprints = loadAsset<weaponBlueprintList>(blueprintsPath);
    ASSERT_EQ(blueprints->weapons.count(), 6);
    const bool rewrite = std::getenv("BRACKWATER_WRITE_WEAPON_TEMPLATES") != nullptr;
    for (const weaponBlueprint& blueprint : blueprints->weapons) {
        SCOPED_TRACE(blueprint.Name);
        const std::string path = weaponTemplateWriter::templatePath(blueprint);
        const std::string written = weaponTemplateWriter::write(blueprint);
        if (rewrite) {
            const std::filesystem::path folder = ContentFiles::locate(blueprintsPath)->parent_path();
            std::ofstream(folder / std::filesystem::path(path).filename()) << written;
            continue;
        }
        ASSERT_TRUE(ContentFiles::exists(path));
        EXPECT_EQ(ContentFiles::read(path), written) << "run the builder again (see " << blueprintsPath << ")";
    }
}

TEST_F(WeaponTemplatesTest, EachWeaponIsWiredToItsPosesGripsAndMuzzle) {
    struct Case {
        const char* path;
        const char* name;
        int grips;  ///< Hands on the weapon; the pistol leaves the left one free.
        int rounds;
        int projectilesPerShot;
    };
    const Case cases[] = {
        {"framework/weapons/rifle.yaml", "Rifle", 2, 30, 1},
        {"framework/weapons/pistol.yaml", "Pistol", 1, 12, 1},
        {"framework/weapons/shotgun.yaml", "Shotgun", 2, 6, 8},
        {"framework/weapons/gravityGun.yaml", "Gravity Gun", 2, 1, 1},
        {"framework/weapons/laserGun.yaml", "Laser Gun", 2, 40, 1},
        {"framework/weapons/plasmaCutter.yaml", "Plasma Cutter", 2, 8, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<SceneObject> weapon = instantiate(loadTemplate(test.path));
        const IKWeaponSystem& handling = *weapon->getComponent<IKWeaponSystem>();
        const playerWeaponSystem& firing = *weapon->getComponentInChildren<playerWeaponSystem>(Inactive::Include);
        EXPECT_EQ(handling.weaponSystemManager, Ref(firing));
        EXPECT_EQ(handling.weaponName, test.name);
        for (const Shared<IKWeaponInfo>& view : {handling.thirdPersonWeaponInfo, handling.firstPersonWeaponInfo}) {
            EXPECT_TRUE(view->keepPosition && view->walkPosition && view->aimPosition);
            EXPECT_TRUE(view->walkRecoilPosition && view->aimRecoilPosition);
            // Both hands are listed, as aiming asks of both; each one used has its goal below its grip.
            ASSERT_EQ(view->handsInfo.count(), 2);
            EXPECT_TRUE(view->handsInfo[0]->usedToDrawWeapon);
            int used = 0;
            for (const Shared<IKWeaponsPosition>& hand : view->handsInfo) {
                if (!hand->handUsedInWeapon) continue;
                ++used;
                EXPECT_EQ(hand->position->parent()->parent(), Ref(firing.transform()));
            }
            EXPECT_EQ(used, test.grips);
            EXPECT_FALSE(view->keepPath.empty());
            EXPECT_GT(view->aimMovementSpeed, 0) << "the weapon would never arrive at its aim pose";
        }
        const weaponInfo& settings = firing.weaponSettings;
        EXPECT_EQ(settings.Name, test.name);
        EXPECT_EQ(settings.clipSize, test.rounds);
        EXPECT_EQ(settings.projectilesPerShoot, test.projectilesPerShot);
        ASSERT_EQ(settings.projectilePosition.count(), 1);
        EXPECT_EQ(settings.projectilePosition[0]->object().name(), "Muzzle");
        EXPECT_TRUE(settings.weaponMesh);
        // Drawn and kept, the weapon hangs from its own root, never from the scene.
        EXPECT_EQ(settings.weaponParent, Ref(weapon->transform()));
        EXPECT_TRUE(firing.weaponProjectile);

        // The builder on it knows the model part and the grips on it.
        const weaponBuilder& builder = *weapon->getComponent<weaponBuilder>();
        ASSERT_EQ(builder.weaponPartInfoList.count(), 1);
        EXPECT_EQ(builder.weaponPartInfoList[0].currentWeaponMesh, settings.weaponMesh);
        EXPECT_EQ(builder.weaponPartInfoList[0].IKPositionsListOnMesh.count(), test.grips);
        destroyNow(weapon);
    }
}

}  // namespace
}  // namespace Velmora
