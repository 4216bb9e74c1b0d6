#pragma once

#include "engine/Animation/AnimatorGraph.h"
#include "engine/Animation/Humanoid.h"

namespace engine {

class PackedKeys;

/// An `AnimatorGraph` with its names resolved to indices, shared by all the animators that play it.
struct CompiledGraph {
    struct Parameter {
        int id = 0;
        double initial = 0;
        bool isTrigger = false;
    };

    struct Clip {
        Shared<AnimationClip> source;
        std::shared_ptr<const PackedKeys> keys;
        std::vector<int> boneOfTrack;
        int rootTrack = -1;
    };

    /// A clip, a blend of its children, or nothing.
    struct Node {
        int clip = -1;
        std::vector<int> axes;  ///< The parameters of a blend.
        std::vector<Node> children;
        Vec2 at;
        float speed = 1;  ///< With those of the blends above it.
        Vec3 velocity;
        float turn = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, AtMost, AtLeast, Less, Greater };

        int parameter = 0;
        Test test = Test::Unequal;
        double value = 0;
    };
    using Clause = std::vector<Condition>;

    struct Transition {
        int to = 0;
        bool fromAnyState = false;
        std::vector<Clause> alternatives;  ///< It applies when all the conditions of one of them hold.
        std::optional<float> after;
        float fade = 0;
        float offset = 0;
    };

    struct State {
        StateInfo info;  ///< The part that never changes.
        Node motion;
        int speedParameter = -1;
        float steerTime = 0;
        bool finishEvents = false;
        std::vector<Transition> transitions;
        std::vector<int> behaviours;
    };

    struct Layer {
        int id = 0;
        float weight = 1;
        bool additive = false;
        bool ik = false;
        List<std::string> mask;
        List<std::string> except;
        List<State> states;
    };

    List<Parameter> parameters;
    List<Clip> clips;
    List<Layer> layers;
    List<Shared<StateBehaviour>> behaviours;
    List<std::string> boneNames;  ///< Those of `standardBoneNames`, then whatever else the clips move.
    int rootBone = -1;

    /// Throws an error that names the layer and the state at fault.
    static CompiledGraph from(const AnimatorGraph& graph);
    /// The human bones in their order, then the two eyes.
    static List<std::string> standardBoneNames();

    /// -1 when there is none.
    int parameterIndex(NameId name) const;
};

}  // namespace engine
