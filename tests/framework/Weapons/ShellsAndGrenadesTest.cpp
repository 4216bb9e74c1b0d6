/*
 * Runs ejected casings, grenade throwing and a weapon fed by a player stat inside a simulated
 * scene. The casing tests build real bodies and colliders and judge the result by motion and
 * contact. The grenade tests write the start and confirm events into a log, then compare their
 * order with the amount on a label. Settings are written in the callback of addComponent, and a
 * frame or more runs before anything that depends on the component's start or on physics is read.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Ui/Label.h"
#include "framework/Audio/AudioElementHolder.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/StatsSystem/playerStatsSystem.h"
#include "framework/Weapons/throwGrenadeSystem.h"
#include "framework/Weapons/weaponAmmoUsingPlayerStat.h"
#include "framework/Weapons/weaponShellSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// The helpers store nothing in the fixture, so one test can put two casings side by side and
// compare them over the same frames.
class ShellsTest : public EngineTest {
protected:
    /// A small casing at `position` with its body, box, sound source and drop-sound holder.
    static weaponShellSystem& makeCasing(Vec3 position, float spin) {
        SceneObject& casing = SceneObject::create("Casing");
        casing.transform().setPosition(position);
        const Ref<Rigidbody> body = casing.addComponent<Rigidbody>();
        const Ref<BoxCollider> box = casing.addComponent<BoxCollider>([](BoxCollider& shape) {
            shape.setSize({0.05f, 0.05f, 0.1f});
        });
        const Ref<AudioSource> source = casing.addComponent<AudioSource>();
        // The holder is added before the shell and is not handed over below. The shell has to find
        // it on its own object, which the drop-sound test checks right after creation.
        casing.addComponent<Audio::AudioElementHolder>();
        return casing.addComponent<weaponShellSystem>([&](weaponShellSystem& shell) {
            shell.mainRigidbody = body;
            shell.mainCollider = box;
            shell.mainAudioSource = source;
            shell.randomRotationMultiplier = spin;
        });
    }

    static Ref<Collider> makeFloor(const std::string& name) {
        SceneObject& floor = SceneObject::create(name);
        // Four wide and one high around the origin, so its top lies at y = 0.5 and two casings at
        // x = -1 and x = 1 both start above it.
        return floor.addComponent<BoxCollider>([](BoxCollider& shape) { shape.setSize({4, 1, 4}); });
    }
};

// Both casings get the same push and differ only in the multiplier, 0 against 1, so a difference
// in spin can come from nothing else. They start five units apart and cannot touch, since a
// collision would also turn the still one.
TEST_F(ShellsTest, ACasingIsPushedAndSpinsOnlyWithAMultiplier) {
    weaponShellSystem& still = makeCasing({0, 10, 0}, 0);
    weaponShellSystem& spinning = makeCasing({5, 10, 0}, 1);
    still.setShellValues({50, 0, 0}, nullptr, {});
    spinning.setShellValues({50, 0, 0}, nullptr, {});
    // Velocities are read only after a few frames, to give physics time to step.
    runFrames(3);
    EXPECT_GT(still.mainRigidbody->velocity().x, 0.1f);
    // An exact comparison works here: nothing may turn this casing at all, so there is no rounding
    // to allow for.
    EXPECT_EQ(still.mainRigidbody->angularVelocity(), Vec3::zero);
    EXPECT_GT(spinning.mainRigidbody->angularVelocity().length(), 0);
}

// The collider passed to setShellValues is the one the casing stops colliding with. A second
// casing that gets none is the control: it shows that the floor does hold casings up.
TEST_F(ShellsTest, ACasingGivenTheShooterFallsThroughIt) {
    const Ref<Collider> shooter = makeFloor("Shooter");
    weaponShellSystem& kept = makeCasing({-1, 1, 0}, 0);
    weaponShellSystem& resting = makeCasing({1, 1, 0}, 0);
    kept.setShellValues(Vec3::zero, shooter, {});
    resting.setShellValues(Vec3::zero, nullptr, {});
    // Long enough to tell the two apart: at ordinary gravity a free fall of 1.5 seconds covers
    // about 11 units, while the resting casing drops less than half a unit onto the floor's top at
    // 0.5.
    run(1.5s);
    EXPECT_LT(kept.transform().position().y, -1);
    EXPECT_GT(resting.transform().position().y, 0.4f);
}

TEST_F(ShellsTest, TheDropSoundGoesToTheHolderOnTheCasingsSource) {
    weaponShellSystem& casing = makeCasing({0, 10, 0}, 0);
    Audio::AudioElementHolder& holder = *casing.object().getComponent<Audio::AudioElementHolder>();
    EXPECT_EQ(casing.audioElementHolder, Ref(holder));

    Audio::AudioElement drop;
    // Only a clip is filled in and no source, so the source found in the holder afterwards must
    // have been put there by the casing.
    drop.clip = makeShared<AudioClip>();
    casing.setShellValues(Vec3::zero, nullptr, drop);
    EXPECT_EQ(holder.audioElement.clip, drop.clip);
    EXPECT_EQ(holder.audioElement.audioSource, casing.mainAudioSource);

    // No sound leaves the last one in place.
    casing.setShellValues(Vec3::zero, nullptr, {});
    EXPECT_EQ(holder.audioElement.clip, drop.clip);
}

class ThrowGrenadeTest : public EngineTest {
protected:
    Recorder& log = make<Recorder>();
    // Members are initialised from top to bottom and the label hangs under the panel's transform,
    // so the panel has to be declared first.
    SceneObject& panel = SceneObject::create("Grenade Panel");
    Label& count = SceneObject::create("Count", Ref(panel.transform())).addComponent<Label>();
    // The handlers capture the fixture to reach its log, so the connections are its members and
    // share its lifetime.
    Connection started;
    Connection confirmed;

    // Meant for one thrower a test: a second call would overwrite both connections with those of
    // the new thrower.
    throwGrenadeSystem& makeThrower(bool checkInventory, bool enabled = true) {
        return SceneObject::create("Thrower").addComponent<throwGrenadeSystem>([&](throwGrenadeSystem& thrower) {
            thrower.checkInventoryInfo = checkInventory;
            thrower.throwGrenadeEnabled = enabled;
            // Two tests count the thrower's printed messages, so printing is switched on.
            thrower.showDebugPrint = true;
            thrower.grenadeInfoPanel = panel;
            thrower.grenadeAmountText = count;
            started = thrower.eventOnStartThrowGrenade.connect([this] { log.note("start"); });
            confirmed = thrower.eventOnConfirmThrowGrenade.connect([this] { log.note("confirm"); });
        });
    }
};

// The thrower checks an inventory it was never given, which counts as zero grenades. The start is
// refused and prints the amount. The confirm is then refused as well, because no accepted start
// came before it, so neither event reaches the log.
TEST_F(ThrowGrenadeTest, WithoutAGrenadeAStartIsRefusedAndNothingIsConfirmed) {
    throwGrenadeSystem& thrower = makeThrower(true);
    runFrames(1);
    EXPECT_EQ(count.text, "0");  // No inventory holds none.
    thrower.inputStartThrowGrenade();
    thrower.inputConfirmThrowGrenade();
    EXPECT_TRUE(log.heard.empty());
    // Exactly once over the frame, the start and the confirm together: the refused confirm does
    // not count the grenades again.
    EXPECT_EQ(timesLogged("Amount found is 0"), 1);
    EXPECT_EQ(timesLogged("Can't confirm to throw grenade"), 1);
}

// Two slots share one name and hold 2 and 1, so the label must show their sum, 3. Stopping at the
// first slot would give 2. One throw then takes the sum to 2.
TEST_F(ThrowGrenadeTest, CountsEveryGrenadeOfTheInventoryAndStartsWhileItHoldsOne) {
    inventoryManager& inventory = make<inventoryManager>();
    for (const int amount : {2, 1}) {
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>();
        slot->Name = "Grenade";
        slot->amount = amount;
        inventory.inventoryList.add(slot);
    }
    throwGrenadeSystem& thrower = makeThrower(true);
    // Assigned after creation but before the first frame, which is when the label gets its first
    // amount.
    thrower.mainInventoryManager = Ref(inventory);
    // Throwing spends a grenade, as the confirm's list in a scene does.
    const Connection spend = thrower.eventOnConfirmThrowGrenade.connect(
        [&] { inventory.removeObjectAmountFromInventoryByName("Grenade", 1); });
    runFrames(1);
    EXPECT_EQ(count.text, "3");
    thrower.inputStartThrowGrenade();
    thrower.inputConfirmThrowGrenade();
    // No frame runs after the confirm. The label can show 2 only if the thrower counts again
    // within the call, after the listeners have spent the grenade.
    EXPECT_EQ(count.text, "2");
    EXPECT_EQ(log.heard, (List<std::string>{"start", "confirm"}));
}

// With the check off, one start is good for two confirms: confirming does not use up the
// permission, and canConfirmThrowGrenade is still true at the end.
TEST_F(ThrowGrenadeTest, WithoutTheInventoryCheckAStartAlwaysGoesAndEachConfirmFires) {
    throwGrenadeSystem& thrower = makeThrower(false);
    runFrames(1);
    thrower.inputStartThrowGrenade();
    thrower.inputConfirmThrowGrenade();
    thrower.inputConfirmThrowGrenade();
    EXPECT_EQ(log.heard, (List<std::string>{"start", "confirm", "confirm"}));
    EXPECT_TRUE(thrower.canConfirmThrowGrenade);
    EXPECT_EQ(timesLogged("Confirm to throw grenade"), 2);
}

// The inventory check is off as well, so the missing grenades cannot be the reason for the
// silence; only the disabled flag is.
TEST_F(ThrowGrenadeTest, SwitchedOffItHidesItsPanelAndDoesNothing) {
    throwGrenadeSystem& thrower = makeThrower(false, false);
    // The panel is created active and is hidden by the thrower's first frame.
    runFrames(1);
    EXPECT_FALSE(panel.active());
    thrower.inputStartThrowGrenade();
    thrower.inputConfirmThrowGrenade();
    EXPECT_TRUE(log.heard.empty());
}

using WeaponAmmoUsingPlayerStatTest = EngineTest;

TEST_F(WeaponAmmoUsingPlayerStatTest, SpendsNothingOnInactiveStats) {
    SceneObject& hero = SceneObject::create("Hero");
    playerStatsSystem& stats = hero.addComponent<playerStatsSystem>();
    stats.playerStatsActive = false;
    weaponAmmoUsingPlayerStat& weapon =
        hero.addComponent<weaponAmmoUsingPlayerStat>([&](weaponAmmoUsingPlayerStat& use) {
            use.mainPlayerStatsSystem = stats;
            // Stat name and amount are both filled in, so the inactive flag is the only thing left
            // to stop the spending.
            use.statToUseName = "Energy";
            use.amountToUsePerShoot = 5;
        });
    weapon.useWeaponAmmo();  // Reaching the unbuilt stats would log an error and fail.
}

}  // namespace
}  // namespace Velmora
