/*
 * Builds models from short YAML texts and checks the geometry, the node tree or the error message.
 * Shapes are judged by their enclosed volume, which catches holes and wrong facing without
 * comparing vertices. Parts and mirroring are judged by node names and places, and mistakes by the
 * start and a fragment of the message.
 */
#include "tests/tools/Art/ArtTest.h"

namespace art {
namespace {

using ModelTest = ArtTest;

/// Negative when the triangles face inwards, and wrong when there is a hole.
float volumeOf(const Mesh& mesh) {
    // Each triangle adds the signed volume of a tetrahedron with its tip here. For a closed mesh
    // the tip's place makes no difference. At the origin, though, a missing face whose plane runs
    // through the origin would add 0 and go unnoticed.
    const vec3 farCorner(3, 5, 7);
    float volume = 0;
    for (const Triangle& triangle : mesh) {
        const auto& [a, b, c] = triangle.corners;
        volume += glm::dot(a.position - farCorner, glm::cross(b.position - a.position, c.position - a.position)) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes are worked out by hand. With four sides a circle of radius 1 becomes a square of
    // area 2, so the cylinder of length 2 gives 4. The fully bevelled box is an octahedron, 4/3.
    // Each mirror axis doubles the count, so xz makes four boxes.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [1, 2, 3], axis: x, scale: [-1, 1, 1]", 6},
        {"box: 2, bevel: 1", 4.0f / 3},
        {"box: 1, taper: 0", 1.0f / 3},
        {"box: 1, at: [2, 0, 0], mirror: xz", 4},
        {"box: 1, repeat: {count: [2, 1, 3], step: 2}", 6},
        {"cylinder: [1, 2], sides: 4, axis: z", 4},
        {"sphere: [1, 2, 1], sides: 32, rings: 32", 8.3f},
        {"blob: 1", 2.536f},
        {"torus: [2, 0.5], sides: 64, rings: 4", 6.273f},
        {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 6},
        {"extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2, axis: x", 6},
        {"lathe: [[1, 3], [1, 0]], sides: 4", 6},
        {"loft: [{at: 0, size: [1, 2]}, {at: [5, 3, 0], size: [1, 2]}]", 6},
        {"tube: [[0, 0, 0], [0, 3, 0]], radius: 1, sides: 4", 6},
    };
    for (const auto& [shape, volume] : cases) {
        const Mesh mesh = build(fmt::format("models: {{m: {{{}}}}}", shape)).nodes[0].mesh;
        EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.01f) << shape;
        for (const Triangle& triangle : mesh) {
            const auto& [a, b, c] = triangle.corners;
            // The stored normal must agree with the corner order. A triangle without area fails
            // too, because its cross product is zero.
            ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0) << shape;
        }
    }
}

TEST_F(ModelTest, IncludedPartsTakeParametersAndMirroredNodesChangeSides) {
    write("common/wheel.yaml", R"(
parts:
  wheel:
    params: {radius: 1, reach: $radius*2, paint: red}
    shapes: [{box: 1, color: $paint}, {node: RightRim, at: [0, 0, $reach]}])");
    const Model model = build(R"(
include: common/wheel.yaml
models:
  cart: {node: RightWheel$i, use: wheel, with: {radius: 1+$i, paint: blue}, at: [1, 0, 0], rotate: [0, 90, 0],
         repeat: {count: 2, step: [0, 0, 10]}, mirror: x})");

    // Copy 1 has radius 2, so the default reach is worked out from the given radius as 4, not from
    // the default radius. The quarter turn points it along x: 1 + 4 = 5, and the mirror makes that
    // -5.
    const int wheel = model.findNode("LeftWheel1").value();
    EXPECT_TRUE(near(model.nodes[wheel].rest.position, {-1, 0, 10}));
    EXPECT_EQ(model.nodes[wheel].mesh[0].corners[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(model.nodes[wheel + 1].name, "LeftRim");
    EXPECT_TRUE(near(model.frameOf(wheel + 1, model.restPose()).position, {-5, 0, 10}));
}

TEST_F(ModelTest, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, bevle: 2}", "'bevle' is none of"},
        {"{box: [1, 2]}", "expected three numbers"},
        {"{box: 1/0}", "not finite"},
        {"{box: $size}", "unknown variable"},
        {"{box: 1, color: rouge}", "unknown colour"},
        {"{box: 1, box: 2}", "given twice"},
        {"{box: 0}", "no surface"},
        {"{use: nothing}", "unknown part"},
        {"{use: m}", "uses itself"},
        {"{box: 1, skin: true, bone: Tail}", "unknown bone"},
        {"{node: A, clips: {c: {length: 1, keys: {0: {B: 0}}}}}", "unknown node"},
        {"{node: A, clips: {c: {length: 1, keys: {2: {A: 0}}}}}", "past the end"},
        {"{box: [1, 2}", "flow"},
    };
    for (const auto& [model, problem] : cases) {
        try {
            build(fmt::format("# A comment\nmodels:\n  m: {}", model));
            ADD_FAILURE() << model;
        } catch (const SourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with((content / "a.model.yaml:3: ").string())) << message;
            EXPECT_NE(message.find(problem), message.npos) << message;
        }
    }
}

}  // namespace
}  // namespace art
