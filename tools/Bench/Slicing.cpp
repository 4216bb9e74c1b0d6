/*
 * Builds a bent, skinned tube in code and times slicing it in two against baking its pose. The
 * same limb serves every round: each cut starts from it again and destroys just the two pieces it
 * got.
 */
#include <algorithm>
#include <cmath>

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "tools/Bench/Benchmark.h"

namespace bench {
namespace {

using namespace engine;
using Velmora::sliceSystemUtils;

constexpr int sides = 48;
// The sides give 48 * 52 * 2 = 4,992 triangles and the two ends 46 each.
constexpr int rings = 52;  ///< With the two ends: 5,084 triangles.

/// A limb 2 m long of two bones, bent at the elbow, skinned on a closed tube.
SceneObject& limb() {
    SceneObject& object = SceneObject::create("Limb");
    Transform& upper = SceneObject::create("Upper", object.transform()).transform();
    Transform& lower = SceneObject::create("Lower", upper).transform();
    lower.setLocalPose({0, 1, 0}, Quat::euler(0, 0, -30));
    Shared<Mesh> mesh = makeShared<Mesh>();
    for (int ring = 0; ring <= rings; ++ring)
        for (int side = 0; side < sides; ++side) {
            const float turn = 6.2831853f * static_cast<float>(side) / sides;
            const float height = 2.0f * static_cast<float>(ring) / rings;
            mesh->positions.emplace_back(0.1f * std::cos(turn), height, 0.1f * std::sin(turn));
            mesh->normals.emplace_back(std::cos(turn), 0, std::sin(turn));
            // Blends the bones over the metre around the elbow: up to height 0.5 the upper bone
            // has all the weight, from 1.5 the lower one. At 1.3 the lower has 0.8 and the upper
            // 0.2.
            const float share = std::clamp(height - 0.5f, 0.0f, 1.0f);
            mesh->skinWeights.push_back({{0, 1, 0, 0}, {1 - share, share, 0, 0}});
        }
    // The modulo joins the last side to the first, so side 48 is side 0 again and the tube closes
    // without doubled vertices.
    const auto at = [](int ring, int side) { return static_cast<std::uint32_t>(ring * sides + side % sides); };
    for (int ring = 0; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side)
            mesh->indices.insert(mesh->indices.end(), {at(ring, side), at(ring + 1, side), at(ring, side + 1),
                                                       at(ring, side + 1), at(ring + 1, side), at(ring + 1, side + 1)});
    // Each end is a fan around its ring's first vertex. The two are wound in opposite orders so
    // that both face outwards.
    for (int side = 1; side + 1 < sides; ++side) {
        mesh->indices.insert(mesh->indices.end(), {at(0, 0), at(0, side), at(0, side + 1)});
        mesh->indices.insert(mesh->indices.end(), {at(rings, 0), at(rings, side + 1), at(rings, side)});
    }
    // The lower bone binds 1 m up and unturned, so the tube is straight at rest and the 30 degrees
    // of its local pose make the bend.
    mesh->bindPoses = {Affine{}, Affine::from({0, -1, 0}, Quat{})};
    mesh->commit();
    SkinnedMeshRenderer& renderer = object.addComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.bones = {Ref<Transform>(upper), Ref<Transform>(lower)};
    return object;
}

double run() {
    SceneObject& object = limb();
    const Ref<SkinnedMeshRenderer> renderer = object.getComponent<SkinnedMeshRenderer>();
    fmt::print("triangles: {}\n", renderer->mesh->indices.size() / 3);
    const auto cut = [&] {
        bool sliced = false;
        Ref<SceneObject> front;
        Ref<SceneObject> behind;
        sliceSystemUtils::sliceObject({0, 1.3f, 0}, Ref(object), Vec3(0.3f, 1, 0).normalized(), nullptr, sliced, front,
                                      behind);
        // A cut that misses would time next to nothing, so it ends the benchmark instead.
        if (!sliced) throw std::runtime_error("the limb was not cut");
        destroyNow(front);
        destroyNow(behind);
    };
    const auto bake = [&] { keep(renderer->bakeMesh()); };
    fmt::print("one cut: {:.3f} ms\n", secondsOf(cut) * 1000);
    return compare({"cutting a 5,000-triangle skinned limb into two pieces", cut},
                   {"baking its pose into a mesh", bake}, 50);
}

const Benchmark slicing("slicing", "A cut of a 5,000-triangle skinned limb, against baking its pose", run);

}  // namespace
}  // namespace bench
