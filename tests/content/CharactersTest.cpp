/*
 * Plays the game's own animator graphs on the player's skeleton and measures the resulting bones:
 * foot speed against ground speed, the hold on the gun, and the clip events that come out. `spawn`
 * builds a character from the model's nodes and points `animator` and `log` at it; the tests then
 * set parameters, run frames and read bones by name. A later `spawn` in the same test leaves the
 * earlier character in the scene but moves both references to the new one. The object itself stays
 * in place, so a walking foot slides backwards under it.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Content/Content.h"
#include "tests/Support/EngineTest.h"
#include "tests/content/ClipEventLog.h"

namespace engine {
namespace {

// Must equal the step of `runFrames`, or `footSlip` turns distances into wrong speeds.
constexpr float frameTime = 1.0f / 60;

class CharactersTest : public EngineTest {
protected:
    /// The bones of the player's model, played by one of the game's graphs.
    void spawn(std::string_view graph, float scale = 1) {
        SceneObject& root = SceneObject::create("Character");
        root.transform().setLocalScale(Vec3::one * scale);
        List<Ref<Transform>> made;
        // A node refers to its parent by index into the bones made so far, so parents must come
        // before their children. A negative index hangs the node on the root.
        for (const ModelNode& node : loadAsset<Model>("game/art/characters/player.glb")->nodes) {
            const Ref<Transform> parent = node.parent < 0 ? Ref<Transform>(root.transform()) : made[node.parent];
            made.add(SceneObject::create(node.name, parent).transform());
            made.back()->setLocalPose(node.position, node.rotation);
        }
        log = root.addComponent<ClipEventLog>();
        animator = root.addComponent<Animator>();
        animator->setGraph(loadAsset<AnimatorGraph>(fmt::format("game/animators/{}.yaml", graph)));
        animator->setBool("IsGrounded", true);
    }

    // The name must exist in the skeleton, since the result is dereferenced unchecked.
    Transform& bone(std::string_view name) const { return *animator->transform().findDescendant(name); }

    /// How far the median velocity of the left toes, while they are on the ground, is from that of the ground.
    float footSlip(Vec3 velocity, float scale = 1) {
        // Lets the fade into the gait end before anything is measured.
        run(1s);
        std::vector<float> slips;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = bone("LeftToes").position();
            runFrames();
            const Vec3 after = bone("LeftToes").position();
            // Both ends of the step must be low, which drops the frames where the foot lands or
            // lifts. The limit grows with the character: 0.018 at scale 1, 0.0324 at 1.8. A
            // planted foot that moves back at 4 m/s plus a ground velocity of 4 m/s gives a slip
            // of 0.
            if (std::max(before.y, after.y) < 0.018f * scale)
                slips.push_back(((after - before) / frameTime + velocity).length());
        }
        // A foot that stays off the ground has to fail the comparison, and the median needs at
        // least one value.
        if (slips.empty()) return infinity;
        std::ranges::sort(slips);
        // The median keeps a few uneven frames at the edges of a step from deciding the result.
        return slips[slips.size() / 2];
    }

    Ref<Animator> animator;
    Ref<ClipEventLog> log;
};

TEST_F(CharactersTest, ThePlayersFeetKeepPaceWithTheGroundHoweverFarTheStickIsPushed) {
    // Stick, flag and expected velocity. A stick pushed by 0.1 still means the full 4 m/s.
    // Diagonals share the speeds out: 4 × 0.707 = 2.83 sideways and, when running, 7 × 0.707 =
    // 4.95 forward.
    const std::tuple<Vec2, const char*, Vec3> cases[] = {
        {{0, 1}, "", {0, 0, 4}},           {{0, 0.1f}, "", {0, 0, 4}},         {{-0.3f, 0}, "", {-4, 0, 0}},
        {{1, -1}, "", {2.83f, 0, -2.83f}}, {{0, 1}, "IsRun", {0, 0, 7}},       {{1, 1}, "IsRun", {2.83f, 0, 4.95f}},
        {{0, -1}, "IsRun", {0, 0, -7}},    {{1, 0}, "IsCrouch", {2.5f, 0, 0}},
    };
    for (const auto& [stick, flag, velocity] : cases) {
        spawn("player");
        animator->setFloat("Strafe", stick.x);
        animator->setFloat("Forward", stick.y);
        animator->setBool(flag, true);
        EXPECT_LT(footSlip(velocity), 0.15f) << stick.x << ", " << stick.y << " " << flag;
    }
}

TEST_F(CharactersTest, EveryKindWalksAndRunsAtItsUsualSpeed) {
    for (const std::string_view kind : {"human", "humanWithClub", "zombie", "soldier", "soldierWithPistol",
                                        "soldierWithFlamethrower", "mutant", "bigMutant", "dummy"}) {
        // The model is enlarged but the expected speeds are not, so the longer legs must still
        // match 1.5 and 2.5 m/s.
        const float scale = kind == "bigMutant" ? 1.8f : 1;
        spawn(kind, scale);
        animator->setBool("Walk", true);
        EXPECT_LT(footSlip({0, 0, 1.5f}, scale), 0.15f) << kind;
        // `Walk` stays set, so running has to win over it.
        animator->setBool("Run", true);
        EXPECT_LT(footSlip({0, 0, 2.5f}, scale), 0.15f) << kind;
    }
}

TEST_F(CharactersTest, TheGunPointsAheadInBothHandsWhileStrafingToShootOrAim) {
    // A shot every 0.2 s, or aiming: either keeps the gun at the shoulder.
    for (const bool scoped : {false, true}) {
        spawn("player");
        animator->setInt("WeaponMode", 0);
        animator->setFloat("Strafe", 1);
        animator->setBool("InScope", scoped);
        run(1s);
        for (int look = 0; look < 6; ++look) {
            if (!scoped) animator->setTrigger("Fire");
            run(0.2s);
            const Transform& grip = bone("RightGrip");
            // On a unit vector 0.07 is a deviation of roughly 4 degrees.
            EXPECT_TRUE(isNear(grip.forward(), Vec3::forward, 0.07f)) << scoped;
            EXPECT_TRUE(isNear(grip.up(), Vec3::up, 0.07f)) << scoped;
            // Taken in the grip's own axes, so the left hand is checked against the gun wherever
            // the gun is.
            const Vec3 wrist = grip.directionToLocal(bone("LeftHand").position() - grip.position());
            EXPECT_TRUE(isNear(wrist, {-0.053f, -0.01f, 0.188f}, 0.005f)) << scoped;
        }
    }
}

TEST_F(CharactersTest, TheGunIsCarriedOffTheLineOfFireUntilAShotBringsItUp) {
    // From a camera behind the shoulder, a gun along the line of fire is seen end on, as short as a pistol. The
    // player's code turns the Spine to the target, so its forward is the line of fire.
    const auto offTheLine = [&] { return angle(bone("RightGrip").forward(), bone("Spine").forward()); };
    for (const float forward : {0.0f, 1.0f}) {
        spawn("player");
        animator->setInt("WeaponMode", 0);
        animator->setFloat("Forward", forward);
        run(1s);
        EXPECT_GT(offTheLine(), 25) << forward;
        EXPECT_GT(bone("RightGrip").position().x, bone("RightShoulder").position().x) << forward;

        animator->setTrigger("Fire");
        // After one shot the gun must be up at 0.15 s, still up at 0.65 s and lowered again at
        // 1.65 s.
        run(0.15s);
        EXPECT_LT(offTheLine(), 5) << forward;
        run(0.5s);
        EXPECT_LT(offTheLine(), 5) << forward;
        run(1s);
        EXPECT_GT(offTheLine(), 25) << forward;
    }
}

TEST_F(CharactersTest, ThePlayerHearsTheEndOfEveryActionEvenWhenItIsCutShort) {
    spawn("player");
    animator->setInt("WeaponMode", 0);
    // Pulls the triggers 0.1 s apart, so that each later one interrupts the action before it, then
    // waits for the rest and returns a copy of the events heard.
    const auto hear = [&](std::initializer_list<const char*> triggers) {
        log->heard.clear();
        for (const char* trigger : triggers) {
            animator->setTrigger(trigger);
            run(0.1s);
        }
        run(2s);
        return log->heard;
    };
    // The weapon change cuts the reload short after 0.1 s, and "reloaded" must come all the same,
    // before the change begins.
    EXPECT_EQ(hear({"Reload", "ChangeWeapon"}), "reloaded change unequip changed ");
    EXPECT_EQ(hear({"StandGrenade", "ThrowGrenade", "ThrowGrenade"}), "fly thrown ");
    EXPECT_EQ(hear({"StandGrenade", "ChangeWeapon"}), "change unequip changed ");
    EXPECT_EQ(hear({"Died", "ThrowGrenade"}), "fly thrown ");
    EXPECT_LT(bone("Head").position().y, 0.4f);

    // The previous character lies dead, so the jumps need a new one.
    spawn("player");
    // Each state lasts a single frame, and its event must still be heard.
    for (const bool grounded : {false, true, false, true}) {
        animator->setBool("IsGrounded", grounded);
        runFrames();
    }
    EXPECT_EQ(log->heard, "jump landed jump landed ");
}

TEST_F(CharactersTest, NpcsFinishAJumpOrGettingUpBeforeTheyRunOn) {
    spawn("bigMutant");
    // The flag is up for one frame only; the jump has to carry on without it although `Run` is now
    // set.
    animator->setBool("AttackSuperJump", true);
    runFrames();
    animator->setBool("AttackSuperJump", false);
    animator->setBool("Run", true);
    run(1.05s);
    EXPECT_GT(bone("LeftFoot").position().y, 1);
    run(0.5s);
    EXPECT_LT(bone("LeftFoot").position().y, 0.15f);

    // `Run` is still set here, so the character may run on only once it has got up.
    animator->play("GetUpProne", 0, 0.0f);
    run(0.3s);
    EXPECT_LT(bone("Hips").position().y, 0.4f);
    run(1.6s);
    EXPECT_TRUE(animator->currentState().is("Run"));
}

}  // namespace
}  // namespace engine
