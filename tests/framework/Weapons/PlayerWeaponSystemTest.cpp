/*
 * Tests the firing part of a weapon, first its handling of ammunition, reloads and settings on a
 * soldier's rifle, then its shots on a full character, and last the helpers that resolve a shot.
 * The first fixture writes settings into a scene text, wires the references by hand and runs one
 * frame, so a test starts with a weapon that has already started up. The second takes a hero with
 * a rifle and gives it muzzles and an unpooled bullet, so that shots can be counted as objects in
 * the scene. Shooting goes through a press or release call, while bursts, lock-on and automatic
 * reloads also need the weapon's update, which a test must switch on. In the settings `clipSize`
 * is the number of rounds now loaded, `ammoPerClip` the size of the magazine and `remainAmmo` the
 * reserve.
 */
#include <fmt/format.h>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Camera.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/Health/healthManagement.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Projectiles/projectileInfo.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponObjectInfo.h"
#include "framework/Weapons/weaponPartstToRemoveOnPickupCreation.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"
#include "tests/framework/Weapons/WeaponsOnHero.h"

namespace Velmora {
namespace {

using namespace engine;

/// A soldier with a weapon manager and a rifle: the handling part on the rifle's object and its firing part below it.
/// The handling part stays switched off, as nothing here moves the weapon.
class PlayerWeaponSystemTest : public EngineTest {
protected:
    /// `firing` is written into the rifle's `playerWeaponSystem`, `manager` into the soldier's manager.
    playerWeaponSystem& spawnRifle(const std::string& firing, const std::string& manager = "{}") {
        // Both arguments are pasted in behind a key in the middle of the text, so each must be a
        // flow map in braces; `{}` leaves the defaults.
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Soldier:
    CapsuleCollider: {}
    playerCamera: {enabled: false}
    playerWeaponsManager: )" +
                      manager + R"(
    children:
      Rifle:
        IKWeaponSystem: {enabled: false, weaponsManager: Soldier}
        children:
          Firing:
            playerWeaponSystem: )" +
                      firing + R"(
          RifleHud: {}
)");
        weapons = findComponent<playerWeaponsManager>();
        // The camera and the handling part are authored switched off, hence the lookups that
        // include inactive ones.
        weapons->playerCameraManager = findComponent<playerCamera>(Inactive::Include);
        rifle = findComponent<playerWeaponSystem>();
        rifle->weaponsManager = weapons;
        rifle->IKWeaponManager = findComponent<IKWeaponSystem>(Inactive::Include);
        rifle->playerControllerGameObject = findObject("Soldier");
        // The references above must be in place before this frame, in which the weapon starts up:
        // it loads its magazine with the manager's bonus and hides its display.
        runFrames(1);
        return *rifle;
    }

    // Every `spawnRifle` points these at the new objects, so a test that spawns in a loop must not
    // keep the old ones.
    Ref<playerWeaponsManager> weapons;
    Ref<playerWeaponSystem> rifle;
};

TEST_F(PlayerWeaponSystemTest, StartsWithTheAuthoredLoadAndTheMagazineBonus) {
    struct Case {
        const char* name;
        const char* firing;
        int bonus;
        int rounds;
        int capacity;
    };
    // The bonus goes to the loaded rounds and not to the capacity: 30 + 5 gives 35 rounds in a
    // magazine of 30. A restored count replaces the starting load before the bonus is added, so 5
    // + 2 gives 7. An empty start wins over the bonus but not over a restored count. With no
    // capacity written, 12 loaded rounds also become the capacity.
    const Case cases[] = {
        {"no capacity takes the starting load", "{weaponSettings: {clipSize: 12}}", 0, 12, 12},
        {"the bonus fills the starting load", "{weaponSettings: {ammoPerClip: 30, clipSize: 30}}", 5, 35, 30},
        {"an empty start stays empty", "{weaponSettings: {ammoPerClip: 30, clipSize: 30, startWithEmptyClip: true}}", 5,
         0, 30},
        {"a restored count gains the bonus",
         "{projectilesInMagazine: 5, weaponSettings: {ammoPerClip: 30, clipSize: 30}}", 2, 7, 30},
        {"a restored count survives an empty start",
         "{projectilesInMagazine: 5, weaponSettings: {ammoPerClip: 30, startWithEmptyClip: true}}", 0, 5, 30},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        playerWeaponSystem& firing =
            spawnRifle(test.firing, "{magazineExtraSizeStat: " + std::to_string(test.bonus) + "}");
        EXPECT_EQ(firing.getProjectilesInMagazine(), test.rounds);
        EXPECT_EQ(firing.getMagazineSize(), test.capacity);
        // The next pass finds its components by type, so the soldier of this one has to be gone by
        // then. The rifle is his child and goes with him.
        destroyNow(findObject("Soldier"));
        destroyNow(findObject("Log"));
    }
}

TEST_F(PlayerWeaponSystemTest, FindsWhatItWorksWithFromWhereItSits) {
    spawnFromText(R"(
objects:
  Eye: {Camera: {}}
)");
    playerWeaponSystem& firing = spawnRifle("{}");
    // The weapon has no camera of its own here and must take both the camera and its transform
    // from the manager.
    weapons->mainCamera = findObject("Eye")->getComponent<Camera>();
    weapons->mainCameraTransform = Ref(findObject("Eye")->transform());
    SceneObject& weapon = firing.object();
    weapon.addComponent<AudioSource>();
    weapon.addComponent<ClipPlayer>();
    // The fixture has filled these two in, so they are cleared to make the search find them again
    // from the rifle's place under the soldier.
    firing.IKWeaponManager = nullptr;
    firing.weaponsManager = nullptr;
    firing.getWeaponComponents();

    EXPECT_EQ(firing.getIKWeaponSystem(), findComponent<IKWeaponSystem>(Inactive::Include));
    EXPECT_EQ(firing.getPlayerWeaponsManger(), weapons);
    EXPECT_EQ(firing.mainCamera, findObject("Eye")->getComponent<Camera>());
    EXPECT_EQ(firing.getMainCameraTransform(), Ref(findObject("Eye")->transform()));
    // The sound source and the clip player come from the weapon's own object, the collider from
    // the soldier.
    EXPECT_EQ(firing.weaponEffectsSource, weapon.getComponent<AudioSource>());
    EXPECT_EQ(firing.weaponAnimation, weapon.getComponent<ClipPlayer>());
    EXPECT_EQ(firing.playerCollider, findObject("Soldier")->getComponent<Collider>());
}

TEST_F(PlayerWeaponSystemTest, NamesItsObjectAfterTheWeaponAndHidesItsOwnDisplayAtStart) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {Name: Rifle, HUD: RifleHud, clipSize: 30}}");
    // The trailing space is part of the name, so a lookup by name has to include it.
    EXPECT_EQ(firing.object().name(), "Firing (Rifle) ");
    // The display is given by object name in the settings. Once hidden it can be found only by a
    // search that includes inactive objects.
    EXPECT_FALSE(findObject("RifleHud", Inactive::Include)->active());
    EXPECT_EQ(firing.getWeaponSystemName(), "Rifle");
}

TEST_F(PlayerWeaponSystemTest, PutsTheDropSoundsInTheOrderOfTheirClips) {
    weaponInfo settings;
    const Shared<AudioClip> first = makeShared<AudioClip>();
    const Shared<AudioClip> second = makeShared<AudioClip>();
    const Shared<AudioClip> shot = makeShared<AudioClip>();
    // The repeated clip is deliberate: the elements must keep one entry per list entry, in order,
    // without merging duplicates.
    settings.shellDropSoundList = {first, second, first};
    settings.shootSoundEffect = shot;
    settings.InitializeAudioElements();

    ASSERT_EQ(settings.shellDropAudioElements.count(), 3);
    EXPECT_EQ(settings.shellDropAudioElements[0].clip, first);
    EXPECT_EQ(settings.shellDropAudioElements[1].clip, second);
    EXPECT_EQ(settings.shellDropAudioElements[2].clip, first);
    EXPECT_EQ(settings.shootAudioElement.clip, shot);
    EXPECT_EQ(settings.reloadAudioElement.clip, nullptr);  // No clip leaves the element as authored.

    weaponInfo silent;
    // An empty list must give an empty list, not an element without a clip.
    silent.InitializeAudioElements();
    EXPECT_TRUE(silent.shellDropAudioElements.empty());
}

TEST_F(PlayerWeaponSystemTest, DisablingTheWeaponMidReloadLetsItReloadAgain) {
    playerWeaponSystem& firing = spawnRifle(
        "{weaponSettings: {ammoPerClip: 30, clipSize: 10, remainAmmo: 50, ignoreAnyWaitTimeOnReload: true}}");
    // No frame runs between this call and the checks that follow, so the reload is still under way
    // however short its waits are.
    firing.manualReload();
    ASSERT_TRUE(firing.isWeaponReloading());

    // The component alone switched off keeps its routines, and the reload goes on.
    firing.setEnabled(false);
    EXPECT_TRUE(firing.isWeaponReloading());
    firing.setEnabled(true);

    // Holstered before the reload completes: the routine ends with the object, and so does the reload.
    findObject("Rifle", Inactive::Include)->setActive(false);
    EXPECT_FALSE(firing.isWeaponReloading());
    // A reload that is cut off adds nothing: the 10 rounds loaded at the start are still there.
    EXPECT_EQ(firing.getProjectilesInMagazine(), 10);

    findObject("Rifle", Inactive::Include)->setActive(true);
    // Would be refused if the earlier reload had left its reloading mark behind.
    firing.manualReload();
    EXPECT_TRUE(firing.isWeaponReloading());
    findObject("Rifle", Inactive::Include)->setActive(false);
}

// The magazine lacks 30 - 10 = 20 rounds. The boxes hold 30 and 20; taking all 20 from the first
// leaves 10 there and 10 + 20 = 30 in total.
TEST_F(PlayerWeaponSystemTest, AReloadFromTheInventoryTakesTheRoundsOutOfIt) {
    playerWeaponSystem& firing = spawnRifle(
        "{weaponSettings: {ammoName: Rifle Rounds, ammoPerClip: 30, clipSize: 10, remainAmmo: 50, "
        "useRemainAmmoFromInventory: true, ignoreAnyWaitTimeOnReload: true}}");
    inventoryManager& inventory = findObject("Soldier")->addComponent<inventoryManager>();
    weapons->playerInventoryManager = Ref(inventory);
    // Two boxes of the same name, so the test can tell the sum over the inventory from the amount
    // in a single box.
    for (const int amount : {30, 20}) {
        const Shared<inventoryInfo> box = makeShared<inventoryInfo>();
        box->Name = "Rifle Rounds";
        box->amount = amount;
        inventory.inventoryList.add(box);
    }
    firing.manualReload();
    // The reload runs over several frames even with its waits ignored; 3 s is the most the test
    // waits for it.
    ASSERT_TRUE(runUntil([&] { return !firing.isWeaponReloading(); }, 3s));
    EXPECT_EQ(firing.getProjectilesInMagazine(), 30);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName("Rifle Rounds"), 30);
    EXPECT_EQ(inventory.inventoryList[0]->amount, 10) << "taken from the first box";
}

TEST_F(PlayerWeaponSystemTest, AReloadWithoutAnyRoundsLeftChangesNothing) {
    // No reserve is written, so there is nothing to reload from although the magazine has room for
    // 20.
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {ammoPerClip: 30, clipSize: 10}}");
    firing.manualReload();
    EXPECT_FALSE(firing.isWeaponReloading());
    runFrames(2);
    EXPECT_EQ(firing.getProjectilesInMagazine(), 10);
    EXPECT_GT(firing.lastShoot, 0);  // The dry click was stamped.
}

TEST_F(PlayerWeaponSystemTest, APausedReloadDoesNotStart) {
    // The pause sits on the manager and not on the weapon. The reserve of 50 rules out missing
    // ammunition as the reason for the refusal.
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {ammoPerClip: 30, clipSize: 10, remainAmmo: 50}}",
                                            "{pauseWeaponReloadActive: true}");
    firing.manualReload();
    EXPECT_FALSE(firing.isWeaponReloading());
}

TEST_F(PlayerWeaponSystemTest, AmmunitionFromTheInventoryGoesStraightIntoTheMagazine) {
    playerWeaponSystem& firing = spawnRifle(
        "{weaponSettings: {ammoPerClip: 30, clipSize: 10, remainAmmo: 50, useRemainAmmoFromInventory: true}}");
    // The 20 rounds move from the reserve to the magazine in one step: 10 + 20 = 30 loaded and 50
    // - 20 = 30 left. No reload runs.
    firing.getAmmo(20);
    EXPECT_EQ(firing.getProjectilesInMagazine(), 30);
    EXPECT_EQ(firing.weaponSettings.remainAmmo, 30);
    EXPECT_EQ(firing.weaponSettings.auxRemainAmmo, 30);

    // Past the magazine's size too, as the inventory already holds the rounds.
    firing.getAmmo(25);
    // 30 + 25 = 55 in a magazine of 30, with 30 - 25 = 5 left in reserve.
    EXPECT_EQ(firing.getProjectilesInMagazine(), 55);
    EXPECT_EQ(firing.weaponSettings.remainAmmo, 5);
}

TEST_F(PlayerWeaponSystemTest, ReportsItsRoundsAndReserve) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {ammoPerClip: 30, clipSize: 12, remainAmmo: 48}}");
    EXPECT_EQ(firing.getCurrentAmmoText(), "12/48");
    // 30 - 12, the room left in the magazine whatever the reserve holds.
    EXPECT_EQ(firing.getAmmoAmountToRefillMagazine(), 18);
    EXPECT_TRUE(firing.hasAnyAmmo());

    firing.setInfiniteAmmoValue(true);
    EXPECT_EQ(firing.getCurrentAmmoText(), "12/Inf");

    firing.setInfiniteAmmoValue(false);
    firing.weaponSettings.clipSize = 0;
    // Asks for 60 of the 48 rounds in reserve. The count stops at 0 and does not go to -12, as the
    // text below shows.
    firing.useRemainAmmo(60);
    EXPECT_EQ(firing.getCurrentAmmoText(), "0/0");
    EXPECT_FALSE(firing.hasAnyAmmo());
    EXPECT_TRUE(firing.isCurrentMagazineEmpty());
    EXPECT_TRUE(firing.isRemainAmmoEmpty());
}

TEST_F(PlayerWeaponSystemTest, AnAmmunitionPickupIsCountedAgainstTheLimitBeforeItArrives) {
    playerWeaponSystem& firing =
        spawnRifle("{weaponSettings: {Name: Rifle, remainAmmo: 80, useAmmoLimit: true, ammoLimit: 100}}");
    const Ref<IKWeaponSystem> handling = findComponent<IKWeaponSystem>(Inactive::Include);
    // The pickup looks the weapon up by name in the manager's list, so the handling part has to be
    // enabled, linked to its firing part and listed there.
    handling->weaponEnabled = true;
    handling->weaponSystemManager = rifle;
    weapons->weaponsList.add(handling);

    // 30 are offered, but 100 - 80 leaves room for 20. Asking also books them: `auxRemainAmmo`
    // rises to 100 at once, so the second request gets 0 although `remainAmmo` is still 80.
    EXPECT_EQ(applyDamage::getPlayerWeaponAmmoAmountToPick(weapons, "Rifle", 30), 20);
    EXPECT_EQ(firing.weaponSettings.auxRemainAmmo, 100);
    EXPECT_FALSE(firing.canIncreaseRemainAmmo());
    EXPECT_EQ(applyDamage::getPlayerWeaponAmmoAmountToPick(weapons, "Rifle", 30), 0);
    EXPECT_FALSE(firing.hasMaximumAmmoAmount());  // The rounds themselves have not come yet.
}

TEST_F(PlayerWeaponSystemTest, AmmunitionModifiersPutBackWhatTheWeaponWasAuthoredWith) {
    playerWeaponSystem& firing = spawnRifle(
        "{weaponSettings: {projectileDamage: 20, isExplosive: true, damageTargetOverTime: true, automatic: true}}");
    // Sedating ammunition sets the damage to 0 and turns off two other effects. The authored
    // values have to be kept elsewhere meanwhile, since the settings themselves are overwritten.
    firing.setSedateAmmoState(true);
    EXPECT_EQ(firing.weaponSettings.projectileDamage, 0);
    EXPECT_FALSE(firing.weaponSettings.isExplosive);
    EXPECT_FALSE(firing.weaponSettings.damageTargetOverTime);
    firing.setOriginalSedateAmmoState();
    EXPECT_EQ(firing.weaponSettings.projectileDamage, 20);
    EXPECT_TRUE(firing.weaponSettings.isExplosive);
    EXPECT_TRUE(firing.weaponSettings.damageTargetOverTime);
    EXPECT_FALSE(firing.weaponSettings.sedateCharacters);

    firing.setProjectileDamageMultiplier(1.5f);
    // 20 x 1.5. It depends on the restore above: with the damage still at 0 the result would be 0.
    EXPECT_EQ(firing.weaponSettings.projectileDamage, 30);

    // The burst switch keeps an automatic weapon automatic.
    firing.setBurstModeState(true);
    firing.setBurstModeState(false);
    EXPECT_TRUE(firing.weaponSettings.automatic);
    // Turned off directly this time, without the burst switch, and put back by the call that
    // restores the authored mode.
    firing.setAutomaticFireMode(false);
    firing.setOriginalAutomaticFireMode();
    EXPECT_TRUE(firing.weaponSettings.automatic);
}

// The counterpart to the automatic weapon above: the switch has to return to the authored mode,
// here semi-automatic, and not simply leave the weapon automatic.
TEST_F(PlayerWeaponSystemTest, TheBurstSwitchMakesASemiAutomaticWeaponAutomaticOnlyWhileOn) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {automatic: false}}");
    firing.setBurstModeState(true);
    EXPECT_TRUE(firing.weaponSettings.automatic);
    EXPECT_TRUE(firing.weaponSettings.useBurst);
    firing.setBurstModeState(false);
    EXPECT_FALSE(firing.weaponSettings.automatic);
}

TEST_F(PlayerWeaponSystemTest, RemembersTheFirstSlotKeyItReplaced) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {numberKey: 3}}");
    // -1 means that the key has not been replaced yet, not that the weapon lacks one.
    EXPECT_EQ(firing.getOriginalWeaponNumberKey(), -1);
    firing.setNumberKey(5);
    firing.setNumberKey(7);
    EXPECT_EQ(firing.getWeaponNumberKey(), 7);
    // The keys go 3, 5, 7, and it is the authored 3 that is remembered; the second change must not
    // overwrite it with 5.
    EXPECT_EQ(firing.getOriginalWeaponNumberKey(), 3);
}

TEST_F(PlayerWeaponSystemTest, TheUpdateRunsUntilFiveSecondsAfterTheWeaponStopsBeingCurrent) {
    playerWeaponSystem& firing = spawnRifle("{}");
    firing.setCurrentWeaponState(true);
    firing.activateWeaponUpdate();
    run(1s);
    firing.setCurrentWeaponState(false);
    // The five seconds count from the moment the weapon stops being current. At 4.8 s the update
    // still runs, and 0.4 s later, at 5.2 s, it has ended. The second spent as current does not
    // count.
    run(4.8s);
    EXPECT_TRUE(firing.isWeaponUpdateActive());
    run(0.4s);
    EXPECT_FALSE(firing.isWeaponUpdateActive());

    // A switched-off weapon runs no update.
    firing.activateWeaponUpdate();
    findObject("Rifle", Inactive::Include)->setActive(false);
    EXPECT_FALSE(firing.isWeaponUpdateActive());
    // Asked for while the object is inactive, the update must neither start nor be reported as
    // running.
    firing.activateWeaponUpdate();
    EXPECT_FALSE(firing.isWeaponUpdateActive());
}

TEST_F(PlayerWeaponSystemTest, DrawingAndHolsteringFireTheEventsOfTheView) {
    playerWeaponSystem& firing = spawnRifle(R"({weaponSettings: {
        useStartDrawAction: true, startDrawAction: {Log.note: drawn},
        useStopDrawAction: true, stopDrawAction: {Log.note: holstered},
        useStartDrawActionThirdPerson: true, startDrawActionThirdPerson: {Log.note: drawn in third person},
        useStopDrawActionThirdPerson: true, stopDrawActionThirdPerson: {Log.note: holstered in third person},
        useStartDrawActionFirstPerson: true, startDrawActionFirstPerson: {Log.note: drawn in first person}}})");
    // The flags are third person, then first person. The first person event is authored just to
    // show that it stays silent.
    firing.setWeaponCarryState(true, false);
    // Both flags are false when holstering, so the weapon has to know from before that it was
    // carried in third person. The general event comes ahead of the one for the view.
    firing.setWeaponCarryState(false, false);
    EXPECT_EQ(findComponent<testing::Recorder>()->heard,
              (List<std::string>{"drawn", "drawn in third person", "holstered", "holstered in third person"}));
}

// The three aims differ only in the pause before them: none before the first, 0.1 s before the
// second, which is too short, and 0.5 s before the third, which lets the empty magazine reload.
TEST_F(PlayerWeaponSystemTest, AnEmptyMagazineReloadsOnAnAimThatComesWellAfterTheLastOne) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {ammoPerClip: 30, clipSize: 0, remainAmmo: 60}}");
    firing.setWeaponAimState(true, false);
    EXPECT_FALSE(firing.isWeaponReloading());  // The first aim of a weapon never reloads.
    firing.setWeaponAimState(false, false);
    run(0.1s);
    firing.setWeaponAimState(true, false);
    EXPECT_FALSE(firing.isWeaponReloading());
    firing.setWeaponAimState(false, false);
    run(0.5s);
    firing.setWeaponAimState(true, false);
    EXPECT_TRUE(firing.isWeaponReloading());
    // Ends the running reload together with its object.
    findObject("Rifle", Inactive::Include)->setActive(false);
}

TEST_F(PlayerWeaponSystemTest, AnAimedWeaponWithAnEmptyMagazineReloadsByItself) {
    playerWeaponSystem& firing = spawnRifle("{weaponSettings: {ammoPerClip: 30, clipSize: 0, remainAmmo: 60}}");
    firing.setCurrentWeaponState(true);
    // The reload by itself comes from the update, so without this call an aim held on an empty
    // magazine would start nothing.
    firing.activateWeaponUpdate();
    firing.setWeaponAimState(true, false);
    run(0.2s);
    EXPECT_FALSE(firing.isWeaponReloading());  // Not while the aim has only just begun.
    // The aim has now lasted about 0.4 s, against 0.2 s at the check before.
    run(0.2s);
    EXPECT_TRUE(firing.isWeaponReloading());
    EXPECT_TRUE(firing.checkReloadWeaponState);
    findObject("Rifle", Inactive::Include)->setActive(false);
}

/// A character holding a rifle that fires bodies without gravity from the given muzzles, none pooled, aimed along
/// the character's eye. Its handling part has no recoil: nothing here moves the weapon.
class PlayerWeaponSystemFiringTest : public WeaponsOnHeroTest {
protected:
    /// `firing` is written into the rifle's `weaponSettings` before it fires.
    playerWeaponSystem& spawnRifle(int muzzles, const std::function<void(weaponInfo&)>& setUp,
                                   const std::string& manager = "") {
        // The hero comes from the shared fixture; what follows replaces parts of his rifle before
        // its first shot.
        spawnHero(weapon("Rifle", 1, true), manager);
        playerWeaponSystem& rifle = firing("Rifle");
        handling("Rifle").setWeaponHasRecoilState(false);
        SceneObject& bullet = SceneObject::createTemplate("Bullet");
        bullet.addComponent<Rigidbody>().setUseGravity(false);
        bullet.addComponent<projectileSystem>();
        rifle.weaponProjectile = Ref(bullet);
        // Without a pool a shot creates new objects, so the number of projectiles in the scene
        // tells how many were fired.
        rifle.projectilesPoolEnabled = false;
        rifle.mainCameraTransform = Ref(findObject("Hero/Eye")->transform());
        rifle.weaponSettings.projectilesPerShoot = 1;
        // With 0 muzzles the list stays empty, which is the case of a weapon that cannot fire.
        for (int muzzle = 0; muzzle < muzzles; muzzle++)
            rifle.weaponSettings.projectilePosition.add(
                Ref(SceneObject::create("Muzzle", Ref(rifle.transform())).transform()));
        // Comes after the defaults above, so a test can override them, for example the single
        // projectile per shot.
        setUp(rifle.weaponSettings);
        run(0.5s);  // Past the first fire interval.
        return rifle;
    }

    // Counts over the whole scene, including projectiles from earlier shots, so callers compare
    // the counts before and after a shot.
    static int shotsInScene() { return findComponents<projectileSystem>().count(); }
};

TEST_F(PlayerWeaponSystemFiringTest, EachMuzzleFiresItsProjectilesAndUsesOneRound) {
    struct Case {
        const char* name;
        int muzzles;
        int perShot;
        int rounds;
        bool usesAmmo;
        int shots;
        int roundsAfter;
    };
    // Projectiles multiply and rounds do not: two muzzles of three give 2 x 3 = 6 projectiles but
    // take 10 - 2 = 8 rounds down to. With one round left both muzzles still fire and the count
    // stops at 0. A weapon that uses no ammunition fires with 0 rounds loaded.
    const Case cases[] = {
        {"two muzzles of three", 2, 3, 10, true, 6, 8},
        {"two muzzles on the last round", 2, 1, 1, true, 2, 0},
        {"no ammunition in use", 1, 1, 0, false, 1, -1},
        {"no muzzles", 0, 1, 10, true, 0, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        playerWeaponSystem& rifle = spawnRifle(test.muzzles, [&](weaponInfo& settings) {
            settings.clipSize = test.rounds;
            settings.projectilesPerShoot = test.perShot;
            settings.weaponUsesAmmo = test.usesAmmo;
        });
        // Projectiles of an earlier pass may still be flying, so only the difference counts.
        const int before = shotsInScene();
        rifle.shootWeapon(true, true);
        EXPECT_EQ(shotsInScene() - before, test.shots);
        EXPECT_EQ(rifle.getWeaponClipSize(), test.roundsAfter);
        EXPECT_EQ(rifle.lastShoot > 0, test.muzzles > 0) << "only a shot from a muzzle counts as one";
        destroyNow(findObject("Hero"));
    }
}

TEST_F(PlayerWeaponSystemFiringTest, EachShotWearsTheRifleUntilTheManagerHearsItBreak) {
    playerWeaponSystem& rifle = spawnRifle(1, [](weaponInfo& settings) { settings.clipSize = 10; });
    durabilityInfo& durability =
        handling("Rifle").object().addComponent<durabilityInfoOnFireWeapons>([](durabilityInfo& made) {
            made.objectName = "Rifle";
            // At 2 per shot the 4 points last for two shots.
            made.maxDurabilityAmount = 4;
            made.durabilityAmount = 4;
        });
    handling("Rifle").setPlayer(findObject("Hero"));  // As picking the weapon up does.
    rifle.mainDurabilityInfo = Ref(durability);
    rifle.useObjectDurability = true;
    rifle.durabilityUsedOnAttack = 2;
    int broken = 0;
    // The event serves fire weapons too, whatever its name says; the rifle is expected to raise
    // it.
    manager().useEventOnDurabilityEmptyOnMeleeWeapon = true;
    const Connection breaking = manager().eventOnDurabilityEmptyOnMeleeWeapon.connect([&] { ++broken; });

    rifle.shootWeapon(true, true);
    EXPECT_FLOAT_EQ(durability.durabilityAmount, 4) << "The manager does not check durability yet.";
    manager().checkDurabilityOnObjectEnabled = true;
    // The wear runs 4, 2, 0. The first shot took nothing, because the manager's check was still
    // off. The wait before each shot lets the fire interval pass.
    for (const float left : {2.0f, 0.0f}) {
        run(0.5s);
        rifle.shootWeapon(true, true);
        EXPECT_FLOAT_EQ(manager().getDurabilityAmountStateOnObjectByName("Rifle"), left);
    }
    // Raised once, by the shot that reached 0, and not by the one that left 2.
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(durability.objectIsBroken);
    EXPECT_EQ(durability.mainCharacterGameObject, findObject("Hero"));

    // A repair has to undo both the amount and the broken mark. The call after it sets an amount
    // by name, and the rifle reads the same value.
    manager().repairObjectFully("Rifle");
    EXPECT_FLOAT_EQ(durability.durabilityAmount, 4);
    EXPECT_FALSE(durability.objectIsBroken);
    manager().initializeDurabilityValue(1, "Rifle");
    EXPECT_FLOAT_EQ(rifle.getDurabilityAmount(), 1);
}

TEST_F(PlayerWeaponSystemFiringTest, AFireClipWithoutAPlayerForItIsSkipped) {
    playerWeaponSystem& rifle = spawnRifle(1, [](weaponInfo& settings) { settings.animation = "Fire"; });
    rifle.weaponSettings.useFireAnimation = true;
    rifle.weaponHasAnimation = true;
    // The settings claim an animation but there is no player for it, which is the state under
    // test.
    ASSERT_FALSE(rifle.weaponAnimation);
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.getWeaponClipSize(), 9);
    run(0.5s);
    // The second shot is the real check: had the first one marked a clip as playing, this one
    // could be held back waiting for it.
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.getWeaponClipSize(), 8) << "no clip is left marked as playing";
}

TEST_F(PlayerWeaponSystemFiringTest, TheFireIntervalIsScaledByTheCharactersStat) {
    // 0.1 x 0.5 gives an interval of 0.05 s.
    playerWeaponSystem& rifle = spawnRifle(
        1, [](weaponInfo& settings) { settings.fireRate = 0.1f; }, "fireRateMultiplierStat: 0.5");
    EXPECT_FLOAT_EQ(rifle.getFireRate(), 0.05f);
    rifle.shootWeapon(true, true);
    run(0.04s);
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.getWeaponClipSize(), 9) << "within the interval";
    // 0.04 + 0.03 = 0.07 s since the first shot, past the 0.05. The refused press must not restart
    // the interval, or 0.03 s would still be too early.
    run(0.03s);
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.getWeaponClipSize(), 8);
}

TEST_F(PlayerWeaponSystemFiringTest, APressFiresTheWholeBurstAndNoMore) {
    struct Case {
        int burst;
        int rounds;
        int roundsAfter;
    };
    // A burst of 3 takes 10 to 7 and a burst of 1 takes it to 9. A burst of 3 on 2 rounds empties
    // the magazine and must still come to an end.
    for (const Case& test : {Case{3, 10, 7}, Case{1, 10, 9}, Case{3, 2, 0}}) {
        SCOPED_TRACE(fmt::format("a burst of {} with {} rounds", test.burst, test.rounds));
        playerWeaponSystem& rifle = spawnRifle(1, [&](weaponInfo& settings) {
            settings.clipSize = test.rounds;
            settings.fireRate = 0.05f;
            settings.automatic = true;
            settings.useBurst = true;
            settings.burstAmount = test.burst;
            // An automatic reload would refill the magazine and hide how many rounds the burst
            // used.
            settings.autoReloadWhenClipEmpty = false;
        });
        rifle.setCurrentWeaponState(true);
        // The press fires the first shot; the rest of the burst comes from the update.
        rifle.activateWeaponUpdate();
        rifle.setWeaponAimState(true, false);
        rifle.shootWeapon(true, true);
        EXPECT_TRUE(rifle.isShootingBurst()) << "the press shot is the first of the burst";
        // Far longer than three intervals of 0.05 s. No release is sent, so the burst must stop by
        // itself, although the weapon is automatic.
        run(1s);
        EXPECT_FALSE(rifle.isShootingBurst()) << "a dry magazine still counts the burst down";
        EXPECT_EQ(rifle.getWeaponClipSize(), test.roundsAfter);
        destroyNow(findObject("Hero"));
    }
}

TEST_F(PlayerWeaponSystemFiringTest, TheSpreadOfTheViewThatCarriesTheWeaponTurnsTheShot) {
    struct Case {
        const char* name;
        bool thirdPerson;
        bool firstPerson;
        bool freeFire;
        float multiplier;
        bool turned;
    };
    // The aiming amounts are 0 and the others 10.
    const Case cases[] = {
        {"third person in free fire", true, false, true, 1, true},
        {"third person aiming", true, false, false, 1, false},
        {"both views: third person wins", true, true, false, 1, false},
        {"first person not aiming", false, true, false, 1, true},
        {"a multiplier of 0 leaves the spread as drawn", true, false, true, 0, true},
        {"carried in neither view", false, false, true, 1, false},
    };
    // In third person, free fire picks the non-aiming amount of 10 and its absence the aiming
    // amount of 0. That is why the case with both views shows which one wins: the first person
    // amount would have turned the shot. A multiplier of 0 does not cancel the spread.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        playerWeaponSystem& rifle = spawnRifle(1, [](weaponInfo& settings) {
            settings.useProjectileSpread = true;
            settings.thirdPersonSpreadAmountAiming = 0;
            settings.thirdPersonSpreadAmountNoAiming = 10;
            settings.firstPersonSpreadAmountAiming = 0;
            settings.firstPersonSpreadAmountNoAiming = 10;
        });
        manager().usingFreeFireMode = test.freeFire;
        manager().spreadMultiplierStat = test.multiplier;
        rifle.setWeaponCarryStateAtOnce(false);
        // Set directly after the carry call, since the cases include being carried in both views
        // and in neither.
        rifle.carryingWeaponInThirdPerson = test.thirdPerson;
        rifle.carryingWeaponInFirstPerson = test.firstPerson;
        rifle.shootWeapon(true, true);
        // Makes sure that a shot was fired, so the projectile examined below comes from this pass.
        ASSERT_EQ(rifle.getWeaponClipSize(), 9);
        const Transform& shot = rifle.currentProjectileSystem->transform();
        const Transform& eye = *rifle.mainCameraTransform;
        // Comparing the forward directions alone would miss a roll about the line of fire, which
        // shows in the up direction only.
        const bool turned = !isNear(shot.forward(), eye.forward(), 1e-4f) || !isNear(shot.up(), eye.up(), 1e-4f);
        EXPECT_EQ(turned, test.turned);
        destroyNow(findObject("Hero"));
    }
}

/// A character's body that a homing weapon can lock on to: it answers itself as the character and its head as the
/// place to shoot at.
class lockableBody : public healthManagement {
public:
    // Set by the test to a child of the body, so a lock can be traced back to the enemy it belongs
    // to.
    Ref<SceneObject> head;
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override { return head; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override { return Ref(object()); }
};

TEST_F(PlayerWeaponSystemFiringTest, AHomingWeaponLocksOneTargetPerMuzzleAndFiresOnRelease) {
    playerWeaponSystem& rifle = spawnRifle(2, [](weaponInfo& settings) {
        // With homing on, a press starts the search for targets and the release fires. Two muzzles
        // allow two locks.
        settings.isHommingProjectile = true;
        settings.tagToLocate = {"Enemy"};
    });
    manager().targetToDamageLayer = LayerMask::all;
    List<Ref<SceneObject>> enemies;
    for (const char* name : {"First", "Second", "Third"}) {
        SceneObject& enemy = SceneObject::create(name);
        enemy.setTag("Enemy");
        // All start 30 m to the side, so nothing is in view until `inSight` brings one in.
        enemy.transform().setPosition({30, 1.7f, 5});
        enemy.addComponent<BoxCollider>();
        enemy.addComponent<lockableBody>().head = Ref(SceneObject::create("Head", Ref(enemy.transform())));
        enemies.add(Ref(enemy));
    }
    rifle.setCurrentWeaponState(true);
    rifle.activateWeaponUpdate();
    rifle.setWeaponAimState(true, false);
    // Puts one enemy straight ahead and spreads the others out at x 30, 35 or 40 by their index,
    // then gives the update three frames to find it.
    const auto inSight = [&](int index) {
        for (int other = 0; other < enemies.count(); other++)
            enemies[other]->transform().setPosition({other == index ? 0.0f : 30.0f + 5 * other, 1.7f, 5});
        runFrames(3);
    };

    // A release with nothing locked fires nothing.
    rifle.shootWeapon(true, true);
    EXPECT_TRUE(rifle.aimingHommingProjectile);
    runFrames(3);
    rifle.shootWeapon(true, false);
    EXPECT_FALSE(rifle.aimingHommingProjectile);
    EXPECT_EQ(rifle.getWeaponClipSize(), 10);

    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.getWeaponClipSize(), 10) << "a press only starts the lock-on";
    // Each enemy leaves the view when the next one enters, so the locks must outlast the sight of
    // the target. The third finds both muzzles taken.
    for (int index = 0; index < 3; index++) inSight(index);
    ASSERT_EQ(rifle.locatedEnemies.count(), 2) << "one target per muzzle";
    // The lock holds the head, the place to shoot at, and not the body that the ray met.
    EXPECT_EQ(rifle.locatedEnemies[0], enemies[0]->transform().child(0).object());
    rifle.shootWeapon(true, false);
    // One round for each of the two locks: 10 - 2.
    EXPECT_EQ(rifle.getWeaponClipSize(), 8);
    EXPECT_TRUE(rifle.locatedEnemies.empty());
    EXPECT_FALSE(rifle.aimingHommingProjectile);

    // Ending the aim in both views drops the locks.
    run(0.5s);
    rifle.shootWeapon(true, true);
    inSight(1);
    ASSERT_EQ(rifle.locatedEnemies.count(), 1);
    // Unlike a release, this clears the locks without firing at them.
    rifle.setWeaponAimState(false, false);
    EXPECT_TRUE(rifle.locatedEnemies.empty());
    EXPECT_FALSE(rifle.aimingHommingProjectile);
}

TEST_F(PlayerWeaponSystemFiringTest, OnlyAnEmptyWeaponWithNoReserveClicksAndAtMostOncePerInterval) {
    // The three states in turn are an empty magazine with a reserve, the same without one, and
    // repeated presses around the 0.2 s interval. `lastShoot` doubles as the time of the last
    // click.
    playerWeaponSystem& rifle = spawnRifle(1, [](weaponInfo& settings) {
        settings.clipSize = 0;
        settings.remainAmmo = 5;
        settings.fireRate = 0.2f;
    });
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.lastShoot, 0) << "a reserve left: no click";

    rifle.weaponSettings.remainAmmo = 0;
    rifle.shootWeapon(true, true);
    const float click = rifle.lastShoot;
    EXPECT_GT(click, 0);
    run(0.1s);
    rifle.shootWeapon(true, true);
    EXPECT_EQ(rifle.lastShoot, click) << "within the interval";
    // 0.1 + 0.15 = 0.25 s since the click, past the interval, so a new one is stamped. The silent
    // press in between has not moved the stamp.
    run(0.15s);
    rifle.shootWeapon(true, true);
    EXPECT_GT(rifle.lastShoot, click);
    EXPECT_EQ(rifle.getWeaponClipSize(), 0);
}

// No hero or weapon manager is spawned in these tests; they work on bare settings, colliders and
// objects.
class FireWeaponShotsTest : public EngineTest {};

TEST_F(FireWeaponShotsTest, AShotTakesTheSwitchedGroupsOnlyWhenSwitchedOnButAlwaysTheAntidote) {
    weaponInfo settings;
    settings.removeDamageOverTimeState = true;  // Its own modifier has turned damage over time off.
    settings.damageOverTimeAmount = 5;
    settings.damageReactionID = 4;
    settings.numberOfImpacts = 3;
    settings.pushCharacterForce = 9;

    projectileInfo shot;
    // With `true` a group is copied only if its own switch is on, and here all those switches are
    // off. The shot therefore keeps its defaults, -1 for the reaction and 0 for the amounts, while
    // the antidote comes through.
    fireWeaponShots::copySwitchedShotSettings(settings, shot, true);
    EXPECT_TRUE(shot.removeDamageOverTimeState);
    EXPECT_EQ(shot.damageOverTimeAmount, 0);
    EXPECT_EQ(shot.damageReactionID, -1);  // The reaction goes only with `ignoreShield`.
    EXPECT_EQ(shot.numberOfImpacts, 0);
    EXPECT_EQ(shot.pushCharacterForce, 0);

    settings.ignoreShield = true;
    settings.breakThroughObjects = true;
    // The same shot is filled again, now with two switches on, and gains the values of just those
    // groups.
    fireWeaponShots::copySwitchedShotSettings(settings, shot, true);
    EXPECT_EQ(shot.damageReactionID, 4);
    EXPECT_EQ(shot.numberOfImpacts, 3);

    // A fresh one, so that nothing copied by the calls above can pass for the work of this one.
    projectileInfo unconditional;
    fireWeaponShots::copySwitchedShotSettings(settings, unconditional, false);
    EXPECT_EQ(unconditional.damageOverTimeAmount, 5);
    EXPECT_EQ(unconditional.pushCharacterForce, 9);
}

TEST_F(FireWeaponShotsTest, ARayThatMeetsTheShooterFirstLooksPastHim) {
    spawnFromText(R"(
objects:
  Shooter: {position: [0, 0, 1], SphereCollider: {radius: 0.5}}
  Wall: {position: [0, 0, 10], BoxCollider: {size: [4, 4, 0.2]}}
  Glass: {position: [0, 0, 5], BoxCollider: {size: [4, 4, 0.2], trigger: true}}
)");
    const Ref<Collider> shooter = findObject("Shooter")->getComponent<Collider>();
    const Ref<Collider> wall = findObject("Wall")->getComponent<Collider>();

    // From behind the shooter: the ray meets him, then goes on.
    std::optional<RayHit> hit =
        fireWeaponShots::castPastShooter({0, 0, -2}, Vec3::forward, infinity, Physics::defaultLayers, shooter);
    ASSERT_TRUE(hit);
    // The ray enters the shooter at z 0.5. What it meets beyond him is left open, since triggers
    // are not excluded here and the glass stands before the wall.
    EXPECT_NE(hit->collider, shooter);

    // A first hit on a trigger counts as none when a solid hit is asked for.
    hit = fireWeaponShots::castPastShooter({0, 0, 3}, Vec3::forward, infinity, Physics::defaultLayers, shooter, true);
    // From z 3 the glass at 5 comes first. The search does not go on to the solid wall behind it.
    EXPECT_FALSE(hit);
    // Starting at z 6 leaves the glass behind, so the wall is the first hit.
    hit = fireWeaponShots::castPastShooter({0, 0, 6}, Vec3::forward, infinity, Physics::defaultLayers, shooter, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);

    // A ray that meets only the shooter meets nothing.
    EXPECT_FALSE(fireWeaponShots::castPastShooter({0, 0, -2}, Vec3::back, infinity, Physics::defaultLayers, shooter));
}

TEST_F(FireWeaponShotsTest, ARayShotHitsWhatLiesPastTheShooterAndAMissIsTakenAway) {
    spawnFromText(R"(
objects:
  Shooter: {position: [0, 1, 0], SphereCollider: {radius: 0.5}}
  Dummy: {position: [0, 1, 8], BoxCollider: {size: [1, 2, 1]}, health: {healthAmount: 100}}
  Hit: {projectileSystem: {}}
  Miss: {projectileSystem: {}}
)");
    // Takes a projectile already in the scene, gives it its damage and owner, and resolves the
    // whole flight as one ray. Each name is fired once, because the shot uses its projectile up.
    const auto fire = [&](const char* name, Vec3 direction) {
        const Ref<projectileSystem> projectile = findObject(name)->getComponent<projectileSystem>();
        auto info = makeShared<projectileInfo>();
        info->projectileDamage = 10;
        info->targetToDamageLayer = Physics::defaultLayers;
        info->owner = findObject("Shooter");
        projectile->setProjectileInfo(info);
        fireWeaponShots::rayShot shot;
        shot.origin = {0, 1, -2};  // Behind the shooter, as a camera over the shoulder.
        shot.direction = direction;
        shot.length = infinity;
        shot.layers = Physics::defaultLayers;
        // The ray starts 2 m behind the shooter and crosses him, so his collider has to be given
        // for the shot to look past it.
        shot.shooter = findObject("Shooter")->getComponent<Collider>();
        fireWeaponShots::resolveRayShot(*projectile, shot);
    };

    fire("Hit", Vec3::forward);
    fire("Miss", Vec3::up);
    // Damage and removal are checked after two frames, not right after the shot.
    runFrames(2);
    // 100 - 10, so the ray reached the dummy past the shooter and hurt it once.
    EXPECT_EQ(findObject("Dummy")->getComponent<health>()->healthAmount, 90);
    EXPECT_FALSE(findObject("Miss"));
}

TEST_F(FireWeaponShotsTest, CasingsAreKeptUpToTheLimitAndTheOldestGoesFirst) {
    spawnFromText(R"(
objects:
  Casing: {active: false}
  Port: {position: [0, 1, 0], rotation: 90}
)");
    const Ref<SceneObject> casing = findObject("Casing", Inactive::Include);
    const Transform& port = findObject("Port")->transform();
    const Shared<AudioClip> clink = makeShared<AudioClip>();
    // A single sound, so the random pick cannot matter and `dropSound` must end up with this clip.
    List<Audio::AudioElement> dropSounds(1);
    dropSounds[0].clip = clink;
    Audio::AudioElement dropSound;

    List<Ref<SceneObject>> kept;
    List<Ref<SceneObject>> thrown;
    // 16 casings against a limit of 15: the last one pushes out the first, so the kept list begins
    // with the second.
    for (int shot = 0; shot < 16; shot++) {
        thrown.add(fireWeaponShots::ejectShell(casing, port, 100, true, 30, nullptr, dropSounds, dropSound));
        fireWeaponShots::keepShell(kept, thrown.back(), 15, true);
    }
    EXPECT_EQ(kept.count(), 15);
    EXPECT_EQ(kept[0], thrown[1]);
    // The reference is still valid, as the casing is switched off for reuse and not destroyed.
    EXPECT_FALSE(thrown[0]->active());  // Back in its pool.
    EXPECT_TRUE(isNear(thrown[15]->transform().position(), {0, 1, 0}));
    EXPECT_EQ(dropSound.clip, clink);
}

TEST_F(FireWeaponShotsTest, MuzzleParticlesRideWithTheMuzzleAndGoWithoutAPool) {
    spawnFromText(R"(
objects:
  Flash: {active: false}
  Muzzle: {position: [0, 1, 2]}
)");
    const Ref<Transform> muzzle = Ref(findObject("Muzzle")->transform());
    // The `false` asks for particles without a pool, so they are destroyed at the end and the
    // reference turns false.
    const Ref<SceneObject> particles =
        fireWeaponShots::spawnAtMuzzle(findObject("Flash", Inactive::Include), muzzle, false, 30);
    EXPECT_EQ(particles->transform().parent(), muzzle);
    // The two waits enclose the one-second life: still there at 0.9 s, gone at 1.1 s.
    run(0.9s);
    EXPECT_TRUE(particles);
    run(0.2s);
    EXPECT_FALSE(particles);
}

TEST_F(FireWeaponShotsTest, ASpreadOfNothingDeviatesNothing) {
    EXPECT_EQ(fireWeaponShots::randomSpread(0), Vec3::zero);
    // A negative amount counts as none; it is not taken as a range from 2 to -2.
    EXPECT_EQ(fireWeaponShots::randomSpread(-2), Vec3::zero);
    // The draw is random, so the bounds are checked over 20 draws, on each axis separately.
    for (int draw = 0; draw < 20; draw++) {
        const Vec3 spread = fireWeaponShots::randomSpread(3);
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_GE(spread[axis], -3);
            EXPECT_LE(spread[axis], 3);
        }
    }
}

TEST_F(FireWeaponShotsTest, RemovingPartsForAPickupSkipsThoseAlreadyGone) {
    spawnFromText(R"(
objects:
  Pistol:
    weaponPartstToRemoveOnPickupCreation: {objectListToRemove: [Sight, Hands, Lamp]}
    children:
      Sight: {}
      Hands: {}
      Lamp: {}
)");
    const Ref<weaponPartstToRemoveOnPickupCreation> parts = findComponent<weaponPartstToRemoveOnPickupCreation>();
    // Leaves a dead reference in the middle of the list, with a live one on either side, so
    // stopping at it would leave the lamp behind.
    destroyNow(findObject("Pistol/Hands"));
    parts->removeWeaponObjects();
    EXPECT_FALSE(findObject("Pistol/Sight"));  // At once, not at the end of the frame.
    EXPECT_FALSE(findObject("Pistol/Lamp"));
    // The list is emptied too, so a second call would have nothing left to remove.
    EXPECT_TRUE(parts->objectListToRemove.empty());
    // The log shows what the removal really destroyed: the sight once, and no attempt on the
    // hands.
    EXPECT_EQ(timesLogged("destroy Sight"), 1);
    EXPECT_EQ(timesLogged("destroy Hands"), 0);
}

TEST_F(FireWeaponShotsTest, AWeaponObjectOfNoKindHasNoMagazine) {
    weaponObjectInfo& weapon = make<weaponObjectInfo>();
    // -1 tells a weapon without a magazine from one whose magazine is empty, which would report 0.
    EXPECT_EQ(weapon.getProjectilesInWeaponMagazine(), -1);
    EXPECT_FALSE(weapon.isFireWeapon());
    EXPECT_FALSE(weapon.isMeleeWeapon());
    EXPECT_EQ(weapon.getWeaponName(), "");
}

}  // namespace
}  // namespace Velmora
