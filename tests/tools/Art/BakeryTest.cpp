/*
 * Runs the whole bake from YAML sources to files on disk and inspects the results. Sources are
 * written to the content folder, bakeAll turns them into .glb models and .png icons in the baked
 * folder, and the checks look at its report, at raw bytes, or at the files as read back by
 * tinygltf and stb_image. Rebaking is checked by calling bake repeatedly on the same folders, so
 * the order of edits and calls within a case matters. The last case leaves the bakery aside and
 * races writeFile against readFile.
 */
#include "tools/Art/Baking/Bakery.h"

#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include <atomic>
#include <thread>

#include "tests/tools/Art/ArtTest.h"

namespace art {
namespace {

class BakeryTest : public ArtTest {
protected:
    BakeReport bake(uint64_t version = 1) const { return bakeAll(content, baked, version); }

    // Reads straight from the start of the accessor's buffer view, with elements packed one after
    // another in buffer 0. An accessor with its own offset or an interleaved view would give wrong
    // values, and so would an Element whose size differs from the stored one.
    template <class Element>
    Element element(int accessor, size_t index) const {
        const size_t offset = gltf.bufferViews.at(gltf.accessors.at(accessor).bufferView).byteOffset;
        Element result;
        std::memcpy(&result, &gltf.buffers.at(0).data.at(offset + index * sizeof(Element)), sizeof(Element));
        return result;
    }

    tinygltf::Model gltf;
};

TEST_F(BakeryTest, BakesOnlyWhatChangedAndAlwaysToTheSameBytes) {
    write("props/rock.yaml", "parts: {lump: {blob: 1~2, jitter: 0.2}}");
    write("props/a.model.yaml", "{include: rock.yaml, models: {rock: {use: lump}}}");
    write("b.model.yaml", "models: {crate: {box: 1}}");
    EXPECT_EQ(bake().baked, 2);
    const std::string first = readFile(baked / "props/rock.glb").value();
    EXPECT_EQ(bake().baked, 0);

    // A missing output is enough to bake its source again, and only that one. The jitter in the
    // shape must come out the same each time, or the bytes would differ from the first bake.
    std::filesystem::remove(baked / "props/rock.glb");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(readFile(baked / "props/rock.glb"), first);
    EXPECT_EQ(bake(2).baked, 2);

    // Only an included file changes here, not the model source that names it, yet rock must be
    // baked again. Deleting a source must also take its old output away.
    write("props/rock.yaml", "parts: {lump: {blob: 3}}");
    std::filesystem::remove(content / "b.model.yaml");
    EXPECT_EQ(bake(2).baked, 1);
    EXPECT_NE(readFile(baked / "props/rock.glb"), first);
    EXPECT_FALSE(exists(baked / "crate.glb"));
}

TEST_F(BakeryTest, ABadSourceKeepsFailingAndDoesNotStopTheOthers) {
    write("a.model.yaml", "models: {../escaped: {box: 1}}");
    write("b.model.yaml", "models: {crate: {box: 1}}");
    write("c.model.yaml", "models: {crate: {box: 2}}");
    // One error is for the name that would climb out of the baked folder, the other for crate,
    // which two sources claim. The second bake must report both again, so a failed source may not
    // be remembered as done.
    EXPECT_EQ(bake().errors.size(), 2u);
    EXPECT_EQ(bake().errors.size(), 2u);
    EXPECT_TRUE(exists(baked / "crate.glb"));
    EXPECT_FALSE(exists(folder / "escaped.glb"));
}

TEST_F(BakeryTest, WritesRightHandedGltfWithSkinAndClipEvents) {
    write("a.model.yaml", R"(
models:
  flag:
    skin: true
    shapes: [{node: Pole, at: [2, 0, 0]}, {plane: 1, at: [2, 0, 0], color: grey, bone: Pole}]
    clips: {Wave: {length: 2, loop: true, pose: {Pole: [0, 90, 0]}, events: [[0.5, Flap, 3]]}})");
    ASSERT_TRUE(bake().errors.empty());
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, baked / "flag.glb")) << error;

    const tinygltf::Primitive& primitive = gltf.meshes.at(0).primitives.at(0);
    const auto corner = [&](int i) {
        return element<vec3>(primitive.attributes.at("POSITION"), element<uint32_t>(primitive.indices, i));
    };
    // The x axis is mirrored on export, so the plane around x = 2 lands around -2. Mirroring alone
    // would turn the triangles inside out; the next check shows that their corner order is
    // reversed as well.
    EXPECT_LT(corner(0).x, -1);
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);
    // Vertex colours are stored linear: grey is 128/255 = 0.502 in sRGB, which is about 0.216 in
    // linear light.
    EXPECT_NEAR(element<vec4>(primitive.attributes.at("COLOR_0"), 0).r, 0.216f, 0.001f);
    EXPECT_EQ(gltf.nodes.at(gltf.skins.at(0).joints.at(0)).translation.at(0), -2);
    EXPECT_EQ(element<glm::mat4>(gltf.skins[0].inverseBindMatrices, 0)[3].x, 2);

    const tinygltf::Animation& clip = gltf.animations.at(0);
    EXPECT_NEAR(element<vec4>(clip.samplers.at(0).output, 0).y, -std::sqrt(0.5f), 1e-5f);
    // The pose never changes, so the second key already stands at the end of the clip, at 2 s,
    // with no sampled keys in between.
    EXPECT_EQ(element<float>(clip.samplers[0].input, 1), 2);
    EXPECT_TRUE(clip.extras.Get("loop").Get<bool>());
    const tinygltf::Value& event = clip.extras.Get("events").Get(0);
    EXPECT_EQ(event.Get("name").Get<std::string>(), "Flap");
    EXPECT_EQ(event.Get("time").GetNumberAsDouble(), 0.5);
    EXPECT_EQ(event.Get("argument").GetNumberAsInt(), 3);
}

TEST_F(BakeryTest, AnIconShowsTheNearestShapeOnATransparentGround) {
    write("a.model.yaml", R"(
models:
  sign:
    icon: {size: 32, yaw: 0, pitch: 0, outline: 0}
    material: glow
    shapes: [{plane: 0.5, at: [0.4, 0, 1], color: red}, {disc: 1, color: blue}])");
    ASSERT_TRUE(bake().errors.empty());
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load((baked / "sign.png").c_str(), &width, &height, nullptr, 4), stbi_image_free);
    // If the image fails to load, width stays 0 and the test stops here, before pixel reads
    // through a null pointer.
    ASSERT_EQ(width, 32);
    const auto pixel = [&](int x, int y) { return reinterpret_cast<const glm::u8vec4*>(bytes.get())[y * width + x]; };
    // Red lies at positive x but shows left of the centre, and it covers the disc: at yaw 0 the
    // icon is seen from the positive z side.
    EXPECT_EQ(pixel(10, 16), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(22, 16), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(pixel(2, 2).a, 0);

    int partlyCovered = 0;
    // The remainder is 0 for alpha 0 and 255 only, so this counts the blended pixels where the row
    // crosses the disc's edge.
    for (int i = 0; i < 16; ++i) partlyCovered += pixel(i, 6).a % 255 != 0;
    EXPECT_GT(partlyCovered, 0);
}

// Two builds of one folder, or two games started at once, bake side by side.
TEST_F(BakeryTest, WritersOfOneFileAtOnceEachLeaveItWhole) {
    const std::filesystem::path file = baked / "shared.bin";
    // The two contents differ in both letter and length, so a mixture or a cut-off file equals
    // neither. A missing or empty file is not counted as torn, because the writers keep removing
    // it.
    const std::array<std::string, 2> versions = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    std::atomic<int> failures = 0;
    std::atomic<bool> writing = true;
    int torn = 0;
    {
        std::vector<std::jthread> writers;
        for (const std::string& bytes : versions)
            writers.emplace_back([&, bytes] {
                for (int round = 0; round < 200; ++round) {
                    std::filesystem::remove(file);
                    try {
                        writeFile(file, bytes);
                    } catch (const std::exception&) {
                        ++failures;
                    }
                }
            });
        const std::jthread reader([&] {
            while (writing)
                if (const auto seen = readFile(file);
                    seen && !seen->empty() && *seen != versions[0] && *seen != versions[1])
                    ++torn;
        });
        for (std::jthread& writer : writers) writer.join();
        // Must come before the block ends: the reader's destructor joins its thread, which would
        // otherwise loop forever. After that join the plain counter torn can be read without a
        // lock.
        writing = false;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(readFile(file) == versions[0] || readFile(file) == versions[1]);
}

}  // namespace
}  // namespace art
