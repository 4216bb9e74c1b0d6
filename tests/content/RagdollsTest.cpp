/*
 * Puts the shipped skeleton and clips on the shipped physics puppet and checks that the bodies
 * follow the animation, fall when hit and get up again. The fixture registers a template with a
 * character and its puppet side by side and lays a floor; `spawn` instantiates it, starts a clip
 * and hands back references to the parts that the tests steer. Losing balance switches the
 * navigation agent off and regaining it switches it on, so an agent that moves again also shows
 * that recovery has finished.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Puppet/PuppetBalance.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

// The two getting-up states lead on to `ZombieRun`, so a walker that has risen runs again without
// help from the test. `Character` and `Puppet` are siblings, and the events reach across from one
// to the other by name.
constexpr const char* walkerTemplate = R"(
children:
  Character:
    from: game/art/characters/player.glb
    NavigationAgent: {speed: 2.5}
    CharacterController: {center: [0, 0.9, 0], height: 1.8, radius: 0.35}
    Animator:
      graph:
        models: [game/art/characters/humanoid.glb]
        layers:
          - states: [{name: Idle}, {name: Walk}, {name: Jog}, {name: ZombieRun}, {name: ZombieAttack}, {name: MutantRun},
                     {name: RifleJog}, {name: Kick}, {name: Joy}, {name: Pray}, {name: GetUpProne}, {name: GetUpSupine}]
            transitions: [{from: [GetUpProne, GetUpSupine], to: ZombieRun}]
  Puppet:
    from: common/puppet.yaml
    PuppetBalance:
      normalMode: Unmapped
      onLoseBalance: {"Character:NavigationAgent.setEnabled": false}
      onRegainBalance: {"Character:NavigationAgent.setEnabled": true}
)";

/// The shipped skeleton and clips on the shipped puppet.
class RagdollsTest : public EngineTest {
protected:
    struct Walker {
        Ref<NavigationAgent> agent;
        Ref<Animator> animator;
        Ref<Puppet> puppet;
        Ref<PuppetBalance> balance;
    };

    // The template must be known before the first `spawn`. The box is 1 m high with its centre at
    // -0.5, which puts its top at height 0, where the walkers are placed.
    RagdollsTest() {
        ContentFiles::provide("walker.yaml", walkerTemplate);
        spawnFromText("{NavigationSurface: , BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}");
    }

    static Walker spawn(Vec3 position, std::string_view state) {
        // The components sit in different branches of the instance, so each is looked up from the
        // root.
        const Ref<SceneObject> root = instantiate(loadTemplate("walker.yaml"), position, Quat::identity);
        const Walker walker{root->getComponentInChildren<NavigationAgent>(), root->getComponentInChildren<Animator>(),
                            root->getComponentInChildren<Puppet>(), root->getComponentInChildren<PuppetBalance>()};
        walker.animator->play(state);
        return walker;
    }
};

TEST_F(RagdollsTest, ALoosePinCarriesEveryClip) {
    // Metres that head, forearm and shin may trail; sudden moves outrun a loose pin.
    const std::pair<const char*, float> cases[] = {
        {"Idle", 0.1f},      {"Pray", 0.1f},     {"Walk", 0.3f}, {"Jog", 0.3f},          {"ZombieRun", 0.3f},
        {"MutantRun", 0.3f}, {"RifleJog", 0.3f}, {"Kick", 0.5f}, {"ZombieAttack", 0.5f}, {"Joy", 1}};
    for (const auto& [state, allowed] : cases) {
        // The same clip runs twice, 10 m apart: the firm walker is the measure for the loose one,
        // whose positions are moved by those 10 m before they are compared.
        const Walker loose = spawn({0, 0, 0}, state);
        const Walker firm = spawn({10, 0, 0}, state);
        runFrames(5);
        loose.puppet->setPinWeight(0.6f);
        for (const Walker& walker : {loose, firm})
            walker.agent->setDestination(walker.agent->transform().position().withZ(30));

        float farthest = 0;
        // Over 180 frames, or 3 s, the largest gap of the three parts counts, so one late swing is
        // enough to fail.
        for (int frame = 0; frame < 180; ++frame) {
            runFrames();
            for (const PuppetPart part : {PuppetPart::Head, PuppetPart::LeftLowerArm, PuppetPart::RightLowerLeg})
                farthest = std::max(farthest, distance(loose.puppet->bone(part)->position() + Vec3{10, 0, 0},
                                                       firm.puppet->bone(part)->position()));
        }
        EXPECT_TRUE(loose.balance->isStanding()) << state;
        EXPECT_LT(farthest, allowed) << state;
        // The next clip starts at the same two places, which must be empty by then.
        for (const Walker& walker : {loose, firm}) destroyNow(walker.agent->transform().root().object());
    }
}

TEST_F(RagdollsTest, GetsUpWithTheClipThatFitsHowItLies) {
    // The push also chooses the place: 250 / 25 = 10 and -250 / 25 = -10, so the second walker
    // does not meet the first, which is left standing. A push forward ends face down, one backward
    // on the back.
    for (const auto& [push, state] : {std::pair(250.0f, "GetUpProne"), std::pair(-250.0f, "GetUpSupine")}) {
        const Walker walker = spawn({push / 25, 0, 0}, "Idle");
        runFrames(5);
        walker.puppet->body(PuppetPart::Chest)->addForce({0, 0, push}, ForceMode::Impulse);
        ASSERT_TRUE(runUntil([&] { return walker.balance->state() == BalanceState::GettingUp; }));
        const Transform& head = *walker.puppet->bone(PuppetPart::Head);
        // A copy, while `head` goes on following the bone. The clip has to begin about where the
        // body lies, without a jump.
        const Vec3 lying = head.position();
        run(0.2s);
        EXPECT_TRUE(walker.animator->currentState().is(state));
        EXPECT_TRUE(isNear(head.position(), lying, 0.3f));
        run(1.5s);
        EXPECT_GT(head.position().y, 1.1f);
        EXPECT_TRUE(walker.agent->isOnMesh());
    }
}

TEST_F(RagdollsTest, ARunningCrowdRecoversFromAGrenade) {
    std::vector<Walker> crowd;
    int falls = 0;
    for (int index = 0; index < 60; ++index) {
        // Ten rows of six, 1 m apart. Index 13 stands at x = 13 % 6 - 2.5 = -1.5 and, by integer
        // division, at z = -2.
        crowd.push_back(spawn({index % 6 * 1.0f - 2.5f, 0, -index / 6 * 1.0f}, "ZombieRun"));
        crowd.back().balance->onLoseBalance.subscribe(crowd.back().puppet.get(), [&] { ++falls; });
    }
    // Returns false so that `runUntil` uses its whole time, and renews the destinations at each
    // check, which also sends on those who have just got up.
    const auto runOn = [&] {
        for (const Walker& walker : crowd) walker.agent->setDestination({0, 0, 45});
        return false;
    };
    runUntil(runOn, 1s);
    // Running shoulder to shoulder alone must not bring anyone down.
    EXPECT_EQ(falls, 0);

    for (const Walker& walker : crowd)
        for (const Ref<Rigidbody> body : walker.puppet->getComponentsInChildren<Rigidbody>())
            body->addExplosionForce(2500, {0, 0, 3}, 3.5f);
    runUntil(runOn, 20s);
    // This counts falls and not walkers: whoever goes down twice adds two.
    EXPECT_GT(falls, 5);
    EXPECT_LT(falls, 30) << "they do not go on tripping over each other";
    for (const Walker& walker : crowd) {
        EXPECT_FALSE(walker.puppet->isSimulated());
        EXPECT_GT(walker.agent->transform().position().z, 15);
    }
}

TEST_F(RagdollsTest, ACopyOfAFallenCharacterGetsUpToo) {
    const Walker walker = spawn({}, "Idle");
    walker.balance->loseBalance();
    // After 0.7 s the walker is still down. The puppet's parent is the instance's root, so the
    // copy takes character and puppet together.
    run(0.7s);
    const Ref<Transform> copy = instantiate(walker.puppet->transform().parent(), {20, 0, 0}, Quat::identity);
    ASSERT_TRUE(runUntil([&] { return copy->getComponentInChildren<PuppetBalance>()->isStanding(); }));
    // The copy must have one body for each part, none lost and none doubled.
    EXPECT_EQ(copy->getComponentsInChildren<Rigidbody>().count(), puppetPartCount);
    EXPECT_TRUE(isNear(copy->getComponentInChildren<Puppet>()->body(PuppetPart::Head)->position(), {20, 1.4f, 0}, 1));
    EXPECT_GT(copy->getComponentInChildren<Puppet>()->body(PuppetPart::Head)->position().y, 1.1f);
}

}  // namespace
}  // namespace engine
