/*
 * Builds a pair of legs with a given clip and checks where the joints stand in single frames. The
 * clip text is pasted into a fixed model, the build samples it at 30 frames per second, and
 * frameOf turns a sampled pose into a node's place in model space. A case must call animate before
 * frameOf, since the model is empty until then.
 */
#include "tests/tools/Art/ArtTest.h"

namespace art {
namespace {

class ClipTest : public ArtTest {
protected:
    /// Two legs, each 0.9 m long, that play one clip.
    void animate(const std::string& clip) {
        model = build(R"(
models:
  legs:
    limbs: {LeftFoot: {bend: [0, 0, 1]}, RightFoot: {bend: [0, 0, 1]}}
    node: Hips
    at: [0, 1, 0]
    shapes:
      - {node: RightLeg, at: [0.1, 0, 0], mirror: x, shapes: [{node: RightKnee, at: [0, -0.45, 0], shapes: [
          {node: RightFoot, at: [0, -0.45, 0], shapes: [{node: RightToes, at: [0, -0.1, 0.15]}]}]}]}
    clips:
      only: )" + clip);
    }

    Frame frameOf(std::string_view node, int frame) const {
        return model.frameOf(model.findNode(node).value(), model.clips[0].frames.at(frame));
    }

    Model model;
};

TEST_F(ClipTest, KeysAreEasedAndALoopComesBack) {
    // Frame 6 is 0.2 s into a one-second key: "in" gives 0.2² = 0.04, "out" 1 - 0.8² = 0.36,
    // "smooth" 3 * 0.04 - 2 * 0.008 = 0.104.
    const std::pair<const char*, float> cases[] = {{"linear", 0.2f}, {"in", 0.04f},      {"out", 0.36f},
                                                   {"step", 0},      {"smooth", 0.104f}, {"flow", 0.104f}};
    for (const auto& [ease, share] : cases) {
        animate(
            fmt::format("{{length: 2, loop: true, keys: {{0: {{}}, 1: {{Hips.move: [1, 0, 0], ease: {}}}}}}}", ease));
        EXPECT_TRUE(near(frameOf("Hips", 6).position, {share, 1, 0})) << ease;
        EXPECT_TRUE(near(frameOf("Hips", 30).position, {1, 1, 0})) << ease;
        EXPECT_TRUE(near(frameOf("Hips", 60).position, {0, 1, 0})) << ease;
    }
}

TEST_F(ClipTest, ALimbReachesItsGoalAlsoInTheSpaceOfAnother) {
    animate(R"({length: 1, pose: {Hips: [10, 20, 0], LeftFoot.goal: [-0.2, 0.4, 0.1], LeftFoot.aim: [0, 90, 0],
                                  RightFoot.goal: [0, 0, 0.3, LeftFoot]}})");
    EXPECT_TRUE(near(frameOf("LeftFoot", 0).position, {-0.2f, 0.4f, 0.1f}));
    // The aim turns the toes' offset (0, -0.1, 0.15) to (0.15, -0.1, 0). The right foot's goal is
    // turned likewise, from (0, 0, 0.3) to (0.3, 0, 0) from the left foot. The tilted hips affect
    // neither.
    EXPECT_TRUE(near(frameOf("LeftToes", 0).position, {-0.05f, 0.3f, 0.1f}));
    EXPECT_TRUE(near(frameOf("RightFoot", 0).position, {0.1f, 0.4f, 0.1f}));
    EXPECT_GT(frameOf("LeftKnee", 0).position.z, 0.25f);
}

TEST_F(ClipTest, APlantedFootMovesWithTheGroundOrTheBakeFails) {
    const auto walk = [](float speed) {
        return fmt::format(R"({{length: 1, loop: true, gait: {{feet: [LeftFoot, RightFoot], speed: {}}},
            pose: {{Hips.move: [0, -0.15, 0], BothFoot.goal: [0.1, 0.1, 0], BothFoot.aim: 0}}}})",
                           speed);
    };
    animate(walk(1.5f));
    for (int frame = 5; frame < 17; ++frame) {
        const vec3 step = frameOf("LeftToes", frame + 1).position - frameOf("LeftToes", frame).position;
        EXPECT_TRUE(near(step, {0, 0, -1.5f / 30})) << frame;
    }
    EXPECT_GT(frameOf("RightToes", 9).position.y, 0.03f);
    // Over the 12 frames checked above, this speed would carry the foot 1.2 m, more than a 0.9 m
    // leg can span from hips at 0.85 m.
    EXPECT_THROW(animate(walk(3)), SourceError);
}

}  // namespace
}  // namespace art
