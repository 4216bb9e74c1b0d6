#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AIPowersSystemBrain.h"
#include "framework/Powers/otherPowers.h"
#include "tests/framework/AI/aiFighters.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::AIFighterTest;

// The powers mode itself is not built yet: every input that the caster presses reaches it and says so, which is how
// these tests see the presses.
constexpr const char* aimInput = "otherPowers::inputSetAimPowerState";
constexpr const char* pressOrRelease = "otherPowers::inputHoldOrReleaseShootPower";
constexpr const char* hold = "otherPowers::inputHoldShootPower";

/// A caster of the guards at the origin facing +z: it aims within 8 m, fires within 6 m at the default rate and
/// keeps 5 m from its target, walking up to it from where it stands
/// (at 5 m or nearer from the start it has no path, and attacks from where it stands).
class PowersBrainTest : public AIFighterTest {
protected:
    Ref<AIPowersSystemBrain> brain;
    Ref<findObjectivesSystem> loop;

    void spawnCaster(const std::string& loopLines = "") {
        findObjectivesSystem& caster =
            spawnFighter("Caster", {0, 0, 0}, R"(
        powersAIBehavior: {mainAIPowersSystemBrain: .}
        otherPowers: {}
        dashSystem: {}
        AIPowersSystemBrain: {mainOtherPowers: ., mainDashSystem: ., mainFindObjectivesSystem: ., mainAINavmeshManager: .,
                              attackEnabled: true}
)",
                         "attackType: powers, mainPowerAIBehavior: .:powersAIBehavior, minDistanceToDraw: 10, "
                         "minDistanceToAim: 8, minDistanceToShoot: 6, "
                         "minDistanceToEnemyUsingPowers: 5" +
                             loopLines);
        loop = Ref(caster);
        brain = caster.getComponent<AIPowersSystemBrain>();
        runFrames(1);
        caster.setPowersAttackMode();
        loop->mainPowerAIBehavior->setSystemActiveState(true);
        expectError(aimInput);
        expectError(pressOrRelease);
        expectError(hold);
    }
    int shots() const { return timesLogged(hold); }
};

TEST_F(PowersBrainTest, InRangeItAimsAndFiresAtItsRateOnlyWhileThePowersCanBeUsed) {
    spawnCaster();
    Transform& intruder = spawnIntruder({0, 0, 7});
    run(1s);
    ASSERT_TRUE(loop->onSpotted);
    ASSERT_TRUE(brain->aimingPower);
    const int aimPresses = timesLogged(aimInput);
    const int releases = timesLogged(pressOrRelease) - shots();

    const int before = shots();
    run(2s);
    const int fired = shots() - before;
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 12) << "no oftener than every 0.17 s";
    EXPECT_EQ(timesLogged(pressOrRelease) - shots(), releases) << "each shot is a press and a hold";

    brain->mainOtherPowers->canMove = false;
    const int stopped = shots();
    run(1s);
    EXPECT_EQ(shots(), stopped);
    brain->mainOtherPowers->canMove = true;
    runFrames(2);
    EXPECT_EQ(shots(), stopped + 1) << "the interval had passed: the shot comes at once";

    // Beyond the aim distance by more than 1.5 m both the aim and the shoot input are let go.
    intruder.setPosition({0, 0, 9.6f});
    runFrames(3);
    EXPECT_FALSE(brain->aimingPower);
    EXPECT_EQ(timesLogged(aimInput), aimPresses + 1);
    EXPECT_EQ(timesLogged(pressOrRelease) - shots(), releases + 1);
}

TEST_F(PowersBrainTest, WhileWaitingForItsTurnToAttackItDoesNotFire) {
    spawnCaster();
    spawnIntruder({0, 0, 7});
    run(1s);
    ASSERT_GT(shots(), 0);
    loop->setWaitToActivateAttackActiveState(true);
    const int waiting = shots();
    run(1s);
    EXPECT_EQ(shots(), waiting);
    loop->setWaitToActivateAttackActiveState(false);
    run(0.5s);
    EXPECT_GT(shots(), waiting);
}

TEST_F(PowersBrainTest, AttackingFromWhereItStandsItFiresEveryFrameThatItFacesTheTarget) {
    spawnCaster(", attackAlwaysOnPlace: true");
    spawnIntruder({0, 0, 5});
    run(0.5s);
    ASSERT_TRUE(loop->attackTargetDirectly);
    const int before = shots();
    runFrames(30);
    EXPECT_GE(shots() - before, 30) << "without the rate";
}

}  // namespace
}  // namespace Velmora
