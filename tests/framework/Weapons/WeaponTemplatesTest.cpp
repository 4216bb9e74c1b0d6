/*
 * Holds the framework's weapon templates to their blueprints and checks that the weapons made from
 * them are wired for use. The first test generates the files of each blueprint in memory and
 * compares them with the stored content, or overwrites that content when an environment variable
 * asks for it. The other tests instantiate the stored templates and follow their references from
 * the handling part to the firing part, the hands' goals, the animator and the attachments. They
 * see only what the files hold, so a changed blueprint shows here only after its files are written
 * again.
 */
#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Assets/AnimationClip.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponAnimatorSystem.h"
#include "framework/Weapons/weaponAttachmentSystem.h"
#include "framework/Weapons/weaponBuilder.h"
#include "framework/Weapons/weaponTemplateWriter.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The path serves twice: to load the list, and to find the folder on disk that rewritten files go
// to.
constexpr const char* blueprintsPath = "framework/weapons/blueprints.yaml";

using WeaponTemplatesTest = EngineTest;

TEST_F(WeaponTemplatesTest, TheFrameworkWeaponsAreWhatTheBuilderWritesFromTheirBlueprints) {
    const Shared<weaponBlueprintList> blueprints = loadAsset<weaponBlueprintList>(blueprintsPath);
    // The loop below would pass on an empty list, so the count is fixed first. A new weapon must
    // raise it, and its wiring is checked only once the next test's table has a row for it.
    ASSERT_EQ(blueprints->weapons.count(), 6);
    // Set to any value, even an empty one, the variable turns the run into a rewrite: files are
    // replaced and nothing is compared, so checking them takes another run without it.
    const bool rewrite = std::getenv("BRACKWATER_WRITE_WEAPON_TEMPLATES") != nullptr;
    for (const weaponBlueprint& blueprint : blueprints->weapons) {
        SCOPED_TRACE(blueprint.Name);
        std::vector<std::pair<std::string, std::string>> files = {
            {weaponTemplateWriter::templatePath(blueprint), weaponTemplateWriter::write(blueprint)}};
        // A weapon that reloads round by round has an animator file besides its template; for the
        // others the template is the only file.
        if (blueprint.reloadRoundByRound)
            files.emplace_back(weaponTemplateWriter::animatorPath(blueprint),
                               weaponTemplateWriter::writeAnimator(blueprint));
        for (const auto& [path, written] : files) {
            if (rewrite) {
                const std::filesystem::path folder = ContentFiles::locate(blueprintsPath)->parent_path();
                // Only the file name of the content path is kept, so the file lands beside the
                // blueprints. The unnamed stream truncates the old text on opening and closes at
                // the end of the statement.
                std::ofstream(folder / std::filesystem::path(path).filename()) << written;
                continue;
            }
            ASSERT_TRUE(ContentFiles::exists(path)) << path;
            // The whole text is compared, so an edit made by hand in a template fails here just as
            // a changed blueprint or writer does.
            EXPECT_EQ(ContentFiles::read(path), written) << "run the builder again (see " << blueprintsPath << ")";
        }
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
                // A hand that the weapon does not use is listed but its goal is not checked. The
                // pistol's free hand is passed over here, which leaves the count of 1 that its row
                // expects.
                if (!hand->handUsedInWeapon) continue;
                ++used;
                // A goal hangs from a grip and the grip from the firing part, so the hands' goals
                // follow that part wherever it moves.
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
        // The builder must refer to the very mesh that the firing part uses, and list as many
        // grips as there are hands on the weapon: 1 for the pistol, 2 for the rest.
        EXPECT_EQ(builder.weaponPartInfoList[0].currentWeaponMesh, settings.weaponMesh);
        EXPECT_EQ(builder.weaponPartInfoList[0].IKPositionsListOnMesh.count(), test.grips);
        destroyNow(weapon);
    }
}

TEST_F(WeaponTemplatesTest, ThePistolHoldsAloneInEitherHandOfAPairOnEachSide) {
    const Ref<SceneObject> pistol = instantiate(loadTemplate("framework/weapons/pistol.yaml"));
    const IKWeaponSystem& handling = *pistol->getComponent<IKWeaponSystem>();
    // The goals of both hands are expected under this one grip, the left hand's too, whatever its
    // name says.
    const Ref<Transform> grip = pistol->transform().find("Body/Right Grip");
    ASSERT_TRUE(grip);
    for (const Shared<IKWeaponInfo>& view : {handling.thirdPersonWeaponInfo, handling.firstPersonWeaponInfo}) {
        EXPECT_TRUE(view->canBeUsedAsDualWeapon);
        for (const bool right : {true, false}) {
            SCOPED_TRACE(right ? "right hand" : "left hand");
            const dualWeaponInfo& hand = right ? view->rightHandDualWeaopnInfo : view->leftHandDualWeaponInfo;
            for (const Ref<Transform>& pose : {hand.keepPosition, hand.walkPosition, hand.walkRecoilPosition,
                                               hand.aimPosition, hand.aimRecoilPosition}) {
                // The sign of x tells the side: a pose at x = 0.1 passes for the right hand and
                // fails for the left, whose poses must not lie above 0.
                ASSERT_TRUE(pose);
                // Each hand's weapon on its own side of the body.
                EXPECT_EQ(pose->localPosition().x > 0, right) << pose->object().name();
            }
            EXPECT_FALSE(hand.keepPath.empty());
            // The holding hand is the first, and the one that the pair's record names; it takes the one grip.
            ASSERT_FALSE(hand.handsInfo.empty());
            const IKWeaponsPosition& holding = *hand.handsInfo[0];
            EXPECT_EQ(holding.limb, right ? IkGoal::RightHand : IkGoal::LeftHand);
            EXPECT_TRUE(holding.handUsedInWeapon);
            ASSERT_TRUE(holding.position);
            EXPECT_EQ(holding.position->parent(), grip);
        }
    }
    destroyNow(pistol);
}

TEST_F(WeaponTemplatesTest, TheShotgunsAnimatorHasAStateOfEachNameThatItsAnimatorPartPlays) {
    const Ref<SceneObject> shotgun = instantiate(loadTemplate("framework/weapons/shotgun.yaml"));
    const IKWeaponSystem& handling = *shotgun->getComponent<IKWeaponSystem>();
    ASSERT_TRUE(handling.useWeaponAnimatorFirstPerson);
    EXPECT_TRUE(handling.firstPersonWeaponInfo->useReloadMovement) << "the reload motion starts the animator";
    const weaponAnimatorSystem& animator = *handling.mainWeaponAnimatorSystem;
    EXPECT_TRUE(animator.reloadProjectilesOneByOne);
    EXPECT_EQ(animator.mainIKWeaponSystem, Ref(handling));
    ASSERT_TRUE(animator.weaponAnimator);
    const List<Shared<AnimationClip>>& clips = animator.weaponAnimator->graph()->clips;
    EXPECT_FALSE(animator.weaponAnimator->enabled()) << "only in first person";
    // This list is kept by hand: a state name added to the animator part goes unchecked until it
    // is added here. Each name must be both a state of the animator and the exact name of a clip.
    for (const std::string& state :
         {animator.idleAnimatorName, animator.walkAnimatorName, animator.runAnimatorName, animator.shootAnimatorName,
          animator.shootAimAnimatorName, animator.reloadWithAmmoAnimatorName, animator.reloadWithoutAmmoAnimatorName,
          animator.reloadProjectileCloseAnimatorName, animator.drawAnimatorname, animator.holsterAnimatorName,
          animator.aimInAnimatorName, animator.aimOutAnimatorName, animator.meleeAttackAnimatorName,
          animator.noAmmoAnimatorName, animator.shootLastProjectileAnimatorName}) {
        EXPECT_TRUE(animator.weaponAnimator->hasState(state)) << state;
        // Each state moves the model, so none of them leaves it where the one before put it.
        EXPECT_TRUE(std::any_of(clips.begin(), clips.end(),
                                [&](const Shared<AnimationClip>& clip) { return clip->name == state; }))
            << state << " has no clip";
    }
    destroyNow(shotgun);
}

// The rifle's silencer and scope: fitting one shows its model on its place and changes the rifle's firing part, and
// taking it off undoes both.
TEST_F(WeaponTemplatesTest, TheRiflesSilencerAndScopeChangeItsShotAndItsAim) {
    const Ref<SceneObject> rifle = instantiate(loadTemplate("framework/weapons/rifle.yaml"));
    const IKWeaponSystem& handling = *rifle->getComponent<IKWeaponSystem>();
    weaponAttachmentSystem& attachments = *rifle->getComponent<weaponAttachmentSystem>();
    const playerWeaponSystem& firing = *handling.weaponSystemManager;
    EXPECT_EQ(handling.mainWeaponAttachmentSystem, Ref(attachments));
    EXPECT_TRUE(handling.thirdPersonWeaponInfo->editAttachmentPosition);
    EXPECT_TRUE(handling.thirdPersonWeaponInfo->attachmentCameraPosition);
    EXPECT_TRUE(handling.firstPersonWeaponInfo->editAttachmentPosition);
    // The order is part of the check, since the cases below address the places by index: 0 for the
    // muzzle, 1 for the sight.
    ASSERT_EQ(attachments.attachmentInfoList.count(), 2);
    EXPECT_EQ(attachments.attachmentInfoList[0].Name, "Muzzle");
    EXPECT_EQ(attachments.attachmentInfoList[1].Name, "Sight");

    struct Case {
        int place;
        const char* name;
        // Reads the firing part anew at each call, so one function tells its state before fitting,
        // after fitting and after removal.
        std::function<bool()> changed;
    };
    const Case cases[] = {
        {0, "Silencer", [&] { return firing.silencerActive; }},
        {1, "Scope",
         [&] {
             return firing.usingSight && firing.weaponSettings.sniperSightFirstPersonEnabled &&
                    firing.weaponSettings.sniperSightThirdPersonEnabled;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A reference, not a copy, so that the selected index read after fitting is the live one.
        const weaponAttachmentSystem::attachmentPlace& place = attachments.attachmentInfoList[test.place];
        ASSERT_EQ(place.attachmentPlaceInfoList.count(), 1);
        const Ref<SceneObject> model = place.attachmentPlaceInfoList[0].attachmentGameObject;
        ASSERT_TRUE(model);
        EXPECT_EQ(model->transform().parent(), place.attachmentPlaceTransform);
        EXPECT_FALSE(model->active()) << "the rifle starts bare";
        EXPECT_FALSE(test.changed());

        attachments.setAttachmentState(true, test.place, 0, test.name);
        EXPECT_TRUE(model->active());
        EXPECT_TRUE(test.changed());
        // The index kept is one above the attachment's own: fitting number 0 gives 1.
        EXPECT_EQ(place.currentAttachmentSelectedIndex, 1);

        // Taking it off before the next round leaves the rifle bare, so the scope is tried without
        // the silencer.
        attachments.setAttachmentState(false, test.place, 0, "");
        EXPECT_FALSE(model->active());
        EXPECT_FALSE(test.changed());
    }
    destroyNow(rifle);
}

}  // namespace
}  // namespace Velmora
