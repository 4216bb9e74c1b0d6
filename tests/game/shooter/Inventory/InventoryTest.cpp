/*
 * Checks the player's weapons from the stand they come from to the slot that shows them. Entering
 * a location builds the scene and fills the inventory from the records in WeaponsModule; shots,
 * stands and slot choices then change the gun, its record and its card together, and the tests
 * compare the three. Entering again within one test stands for a later visit, so the records have
 * to outlast the scene. The last tests use a bare range for small parts such as timed presses, hit
 * sounds and aim marks.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Material.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/WeaponsModule.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Inventory/ActivatorAimCamera.h"
#include "game/shooter/Inventory/AimHit.h"
#include "game/shooter/Inventory/DoubleButton.h"
#include "game/shooter/Inventory/InventoryWeaponSystem.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "game/shooter/Inventory/TimeClick.h"
#include "game/shooter/Inventory/UIHitButton.h"
#include "game/shooter/Inventory/UIInventoryWeaponUnit.h"
#include "game/shooter/Inventory/WeaponPickUp.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "tests/game/shooter/Bullet/FiringRangeTest.h"

using namespace engine;
using namespace Brackwater;
using enum WeaponUnitType;

namespace {

// These are idTags, the positions in playerWeaponsGun and in the player's AllWeapons. Slots are
// numbered differently, by WeaponUnitType: the rifle has idTag 2 but the second slot, the gravity
// gun idTag 0 but the third. The two must not be swapped.
constexpr int gravityGun = 0, shotgun = 1, rifle = 2;

class InventoryTest : public FiringRangeTest {
protected:
    static InventoryWeaponSystem& inventory() { return *InventoryWeaponSystem::Instance(); }
    static PlayerBehaviour& player() { return *PlayerBehaviour::GetInstance(); }
    static PlayerWeapon& gun(int idTag) { return *inventory().playerWeaponsGun[idTag]; }
    // The kind's numeric value is the position in the bar, so the units have to stand in the order
    // of the enum.
    static UIInventoryWeaponUnit& slot(WeaponUnitType kind) {
        return *inventory().uIInventoryWeaponUnits[static_cast<int>(kind)];
    }

    /// A letter for each slot: hidden (-), shown (o) or highlighted (X).
    static std::string bar() {
        std::string picture;
        for (const Ref<UIInventoryWeaponUnit>& unit : inventory().uIInventoryWeaponUnits) {
            // The highlight is known only by its colour, which must equal colorEnable exactly. A
            // hidden slot gives a dash whatever its colour is.
            const bool highlighted = unit->background->color == unit->settingColors->colorEnable;
            picture += !unit->IsActiveUnit() ? '-' : highlighted ? 'X' : 'o';
        }
        return picture;
    }
    // Reads the stored record and not the gun, with the reserve first and the magazine second.
    static std::string saved(WeaponUnitType kind) {
        WeaponInfo info;
        service<WeaponsModule>().TryGetWeaponsInfo(kind, info);
        return fmt::format("{}/{}", info.AmmoCount, info.MagazineCount);
    }
    // The text that saved() should give for a gun with this many rounds missing from its magazine.
    // With a reserve of 90 and a magazine of 30, one spent gives "90/29", where card() gives
    // "29/90".
    static std::string full(int idTag, int spent = 0) {
        return fmt::format("{}/{}", gun(idTag).BulletsAmount(), gun(idTag).MagCapacity - spent);
    }
    /// What a slot's card reads, as the HUD does: the magazine, then the reserve.
    static std::string card(int idTag, int spent = 0) {
        return fmt::format("{}/{}", gun(idTag).MagCapacity - spent, gun(idTag).BulletsAmount());
    }
    // The wait comes before the shot, so calls in a row are a second apart and a weapon just taken
    // has time to be ready. It needs a gun in hand, as the shot goes straight to the current
    // weapon.
    static void fireOnce() {
        run(1s);
        player().CurrentWeaponBehaviour()->Fire();
    }
    // Raises the stand's event directly, so the player need not walk there.
    static void takeFrom(const char* stand) { InventoryWeaponUp::OnTriggerEnterInventoryWeaponEvent(object(stand)); }

    // The two leading spaces matter: the text is added to the objects of the location and has to
    // be indented like them.
    static constexpr char shotgunStand[] = "  Stand: {from: game/stands/shotgun.yaml, position: [9, 0, 9]}";
};

TEST_F(InventoryTest, AFirstVisitGivesFistsTheGravityGunAndTheRifle) {
    enterLocation();
    EXPECT_EQ(bar(), "oXo-----");
    EXPECT_EQ(player().CurrentWeaponIndex(), rifle);
    // Fists have a record too, with -1 for the reserve and 0 for the magazine, and their slot
    // hides the count.
    EXPECT_EQ(saved(W_00_Melee), "-1/0");
    EXPECT_FALSE(slot(W_00_Melee).bulletCountParent->active());
    EXPECT_FALSE(slot(W_02_Gravity).bulletCountParent->active()) << "the gravity gun uses no ammunition";
    EXPECT_TRUE(slot(W_01_Assault_Rifle).bulletCountParent->active());
    EXPECT_EQ(saved(W_01_Assault_Rifle), full(rifle));
    EXPECT_EQ(slot(W_01_Assault_Rifle).text->text, "Assault Rifle");

    fireOnce();
    EXPECT_EQ(saved(W_01_Assault_Rifle), full(rifle, 1));
    EXPECT_EQ(slot(W_01_Assault_Rifle).bulletCountText->text, card(rifle, 1));
}

TEST_F(InventoryTest, EveryGunIsTheOneThatItsStandNames) {
    enterLocation();
    // Gun, stand and player list must agree on every idTag, because the other code uses that
    // number as an index into each of them.
    for (int idTag = 0; idTag < inventory().playerWeaponsGun.count(); ++idTag) {
        const Ref<InventoryWeaponUp> stand = gun(idTag).InventoryWeaponUp();
        EXPECT_EQ(stand->WeaponModelData().idTag, idTag);
        EXPECT_TRUE(inventory().inventoryWeaponUps.contains(stand));
        EXPECT_EQ(player().weaponSettings.AllWeapons[idTag], gun(idTag));
    }
}

TEST_F(InventoryTest, LaterVisitsRestoreTheAmmunitionWithOneRecordForEachKind) {
    enterLocation(shotgunStand);
    // One round goes from the rifle, and after the shotgun is taken one goes from that, so both
    // magazines are one short when the location is entered again.
    fireOnce();
    takeFrom("Stand");
    fireOnce();
    // The second round shows that restoring does not add records: there are still four, for fists,
    // rifle, gravity gun and shotgun.
    for (int visit = 0; visit < 2; ++visit) {
        enterLocation();
        EXPECT_EQ(bar(), "oooX----");
        EXPECT_EQ(player().CurrentWeaponIndex(), shotgun);
        EXPECT_EQ(gun(rifle).BulletsInMag, gun(rifle).MagCapacity - 1);
        EXPECT_EQ(slot(W_03_Shotgun).bulletCountText->text, card(shotgun, 1));
        EXPECT_EQ(service<WeaponsModule>().CurrentWeapons().count(), 4);
    }
    // The shotgun is owned by now and lacks one round. Taking it again fills the magazine, in the
    // record as well as in the gun.
    takeFrom("Stand");
    EXPECT_EQ(saved(W_03_Shotgun), full(shotgun));
    EXPECT_EQ(gun(shotgun).BulletsInMag, gun(shotgun).MagCapacity);
}

TEST_F(InventoryTest, TryAgainAfterADeathLoadsTheMagazinesFromTheReserveWhereTheWorldKeepsRecords) {
    for (const bool recorded : {true, false}) {
        SCOPED_TRACE(recorded ? "with a player record" : "without one");
        enterLocation();
        fireOnce();
        fireOnce();
        // Taken after the two shots, so without a player record the expected text still has the
        // magazine two short. With one, a reserve of 90 and a magazine of 30 would become "88/30".
        const std::string before = saved(W_01_Assault_Rifle);
        const int reserve = gun(rifle).BulletAll();
        player().Die();
        // Removed after the death and before the replay, which is the step that looks for it.
        if (!recorded) WorldSystem::Instance()->playerSystem = nullptr;
        Events::GameReplay.Call();
        // No round is made or lost: the two spent come out of the reserve. Without a record nothing is written.
        EXPECT_EQ(saved(W_01_Assault_Rifle),
                  recorded ? fmt::format("{}/{}", reserve - 2, gun(rifle).MagCapacity) : before);
    }
}

TEST_F(InventoryTest, ChoosingASlotChangesTheWeaponAndClosesTheBar) {
    enterLocation();
    const struct {
        const char* slot;
        const char* bar;
        int weapon;
    } choices[] = {{"GravitySlot", "ooX-----", gravityGun},
                   {"GravitySlot", "ooX-----", gravityGun},
                   {"MeleeSlot", "Xoo-----", PlayerBehaviour::noWeapon},
                   {"RifleSlot", "oXo-----", rifle}};
    // The gravity gun is chosen twice in a row: a second tap on the same slot must keep it in hand
    // and not put it away. Fists count as noWeapon.
    for (const auto& choice : choices) {
        run(0.5s);
        tap("WeaponBarToggle");
        tap(choice.slot);
        // The bar stays open for a moment after a choice: it is still there after 0.25 s and gone
        // by 0.4 s.
        run(0.25s);
        EXPECT_TRUE(inventory().doubleButton->IsActive());
        run(0.15s);
        EXPECT_FALSE(inventory().doubleButton->IsActive());
        EXPECT_EQ(bar(), choice.bar);
        EXPECT_EQ(player().CurrentWeaponIndex(), choice.weapon);
    }
    // The digit counts slots from one, so 3 is the third slot, the gravity gun.
    press(Key::Digit3);
    EXPECT_EQ(bar(), "ooX-----") << "the keys also work on the closed bar";
}

TEST_F(InventoryTest, ADroppedWeaponLiesAheadAtTwiceItsSizeUntilItIsPickedUp) {
    enterLocation();
    run(1s);
    Transform& weapon = gun(rifle).transform();
    // Place and hand height are noted before the drop, since the weapon has no parent afterwards.
    // It should land 3 ahead of where it was held, at the height of the hand and not its own.
    const Vec3 held = weapon.position();
    const float handHeight = weapon.parent()->position().y;
    player().DropWeapon(rifle);
    EXPECT_FALSE(weapon.parent());
    EXPECT_TRUE(isNear(weapon.position(), (held + player().transform().forward() * 3).withY(handHeight)));
    EXPECT_EQ(weapon.localScale(), Vec3::one * 2);

    WeaponPickUp& pickUp = *weapon.getComponent<WeaponPickUp>();
    // Picking up undoes all of the drop: the weapon returns to its bone, its scale goes from 2
    // back to 1, and it is the current weapon again.
    pickUp.PickUpWeapon(player());
    EXPECT_EQ(weapon.parent(), pickUp.parentBone);
    EXPECT_EQ(weapon.localScale(), Vec3::one);
    EXPECT_EQ(player().CurrentWeaponIndex(), rifle);
}

TEST_F(InventoryTest, APressIsReportedWithinTheLimitsAndOnlyOnce) {
    enterRange("  Screen: {Canvas: , children: {Pad: {Picture: , TimeClick: }}}");
    // Declared before the connection, so the list is still alive for as long as the listener may
    // write to it.
    List<float> reported;
    const Connection ear =
        get<TimeClick>("Pad").OnEndTimeClickButtonEvent.connect([&](float time) { reported.add(time); });
    // A press shorter than the least lasts until that is reached, even one lifted within the frame it came down in.
    for (const auto& [held, expected] : {std::pair{0.0s, 0.2f}, {0.1s, 0.2f}, {0.35s, 0.35f}, {2.0s, 0.5f}}) {
        touch(centreOf("Pad"));
        run(held);
        lift();
        if (held < 0.2s) {
            EXPECT_TRUE(reported.empty());
            // Brings the time since the press to 0.21 s, just past the least of 0.2 s: a press of
            // 0.1 s waits another 0.11 s. Nothing may be reported before that.
            run(0.21s - held);
        }
        // Exactly one report, also for the press of 2 s, which is cut off at 0.5 s and must not
        // report again on the lift. Taking it out leaves the list empty for the next press.
        ASSERT_EQ(reported.count(), 1);
        EXPECT_NEAR(reported.takeLast(), expected, 0.02f);
    }
}

TEST_F(InventoryTest, AHitSoundComesAfterItsDelayAndAMissingOneIsSkipped) {
    enterRange("  Hit: {AudioSource: , UIHitButton: {audioSource: ., audioClips: [game/sounds/explosion1.wav]}}");
    UIHitButton& button = get<UIHitButton>("Hit");
    // The list holds one clip, so index 5 names none, and the next call passes no clip at all.
    // Neither has a delay, so a sound from them would be heard at the first check.
    button.PlayIndex(0, 5);
    button.Play(0, nullptr);
    button.PlayRandom(0.3f);
    // The valid sound is due at 0.3 s; the checks at 0.25 s and 0.35 s lie on either side of it.
    run(0.25s);
    EXPECT_FALSE(button.audioSource->isPlaying());
    run(0.1s);
    EXPECT_TRUE(button.audioSource->isPlaying());
}

TEST_F(InventoryTest, AnAimMarkSwitchesBetweenItsColourAndInvisible) {
    enterRange("  Mark: {AimHit: {mat: blue}}");
    AimHit& mark = get<AimHit>("Mark");
    mark.SetActive(true);
    // The mark sets the colour itself, whatever the material had: red when on, and white with zero
    // alpha when off.
    EXPECT_EQ(mark.mat->color, Color(1, 0, 0, 1));
    mark.SetActive(false);
    EXPECT_EQ(mark.mat->color, Color(1, 1, 1, 0));
}

TEST_F(InventoryTest, TheAimCameraFollowsThePlayerAndTurnsToTheFirePoint) {
    enterLocation("  Eye: {ActivatorAimCamera: {aimCameraObj: .}}");
    // The point has the same height and forward offset as the eye, so the view should run straight
    // along the x axis. At a distance of 100, a small shift of the player hardly changes the
    // angle.
    player().SetFirePoint({100, 1.65f, 0.5f});
    run(2s);
    const Transform& eye = object("Eye").transform();
    EXPECT_TRUE(isNear(eye.position(), player().transform().pointToWorld({0, 1.65f, 0.5f}), 0.01f));
    EXPECT_TRUE(isNear(eye.forward(), Vec3::right, 0.02f));
}

}  // namespace
