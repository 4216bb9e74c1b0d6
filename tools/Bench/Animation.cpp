/*
 * Times whole frames of 200 animated characters against a loop that only writes a local pose to
 * each of their bones. All characters share one animator graph and take their skeletons from its
 * first model, while one list gathers the bones of all of them for the baseline.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Content/Content.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"

namespace bench {
namespace {

using namespace engine;

constexpr int characterCount = 200;

// Appends the new bones to those of earlier characters, so a node's parent index counts from
// `first`: if 60 bones are there already, parent 3 is bones[63]. A negative parent means the
// character itself. Parents have to come before their children in the model's nodes, or the lookup
// would reach past the list.
SceneObject& makeCharacter(const Model& model, std::vector<Transform*>& bones) {
    SceneObject& character = SceneObject::create("Character");
    const std::size_t first = bones.size();
    for (const ModelNode& node : model.nodes) {
        Transform& parent = node.parent < 0 ? character.transform() : *bones[first + node.parent];
        bones.push_back(&SceneObject::create(node.name, parent).transform());
        bones.back()->setLocalPose(node.position, node.rotation);
    }
    return character;
}

double animation() {
    const Shared<AnimatorGraph> graph = loadAsset<AnimatorGraph>("game/animators/player.yaml");
    std::vector<Transform*> bones;
    for (int index = 0; index < characterCount; ++index) {
        Animator& animator = makeCharacter(*graph->models.front(), bones).addComponent<Animator>();
        animator.setGraph(graph);
        animator.setBool("IsGrounded", true);
        animator.setInt("WeaponMode", 0);
        animator.setFloat("Forward", Random::range(-1.0f, 1.0f));
        animator.setFloat("Strafe", Random::range(-1.0f, 1.0f));
        animator.advance(Random::value());
    }

    const auto rewriteBones = [&] {
        // Inverting turns the rotation back and forth from call to call, while the position stays.
        for (Transform* bone : bones) bone->setLocalPose(bone->localPosition(), bone->localRotation().inverse());
    };
    return compare({"frame", [] { Application::runFrame(); }}, {"writing the bones", rewriteBones}, 1000);
}

const Benchmark benchmark("animation", "A frame of 200 running, armed characters, against only writing their bones",
                          animation);

}  // namespace
}  // namespace bench
