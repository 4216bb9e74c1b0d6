/*
 * Compiles an `AnimatorGraph` and its chain of bases into the index-based `CompiledGraph` that
 * playback reads. The compiler first gathers parameters and the root bone from the whole chain,
 * then turns the layers of the nearest graph that has some into states, and the states into trees
 * of motion nodes. Clips, bones and behaviours are collected in shared lists along the way, and
 * nodes and states refer to them by index. An unknown name or a malformed blend ends the
 * compilation with an error, to which each enclosing level adds its own name.
 */
#include "engine/Animation/Private/CompiledGraph.h"

#include <fmt/core.h>

#include "engine/Animation/Private/PackedKeys.h"
#include "engine/Core/Format.h"

namespace engine {
namespace {

using Condition = CompiledGraph::Condition;
using Node = CompiledGraph::Node;

// Strips spaces but not tabs. The result is a view into the caller's text, which has to outlive
// it.
std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Yields at least one part, even for an empty text, so "a or b" split at " or " gives "a" and "b",
// and "a" alone gives "a". The parts are views into `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        parts.push_back(trimmed(text.substr(0, end)));
    parts.push_back(trimmed(text));
    return parts;
}

// Runs the step and puts the kind and name in front of its error. Nested calls build a path, such
// as: Layer "Base": State "Run": There is no clip "Run".
template <class Step>
void within(std::string_view kind, std::string_view name, Step step) {
    try {
        step();
    } catch (const Error& failure) {
        throw Error(fmt::format("{} \"{}\": {}", kind, name, failure.what()));
    }
}

class GraphCompiler {
public:
    // Lists the graph first and its remotest base last, so that a search from the front finds the
    // nearest definition. A chain that returns to a graph already listed would never end, hence
    // the check.
    explicit GraphCompiler(const AnimatorGraph& graph) {
        for (const AnimatorGraph* link = &graph; link; link = link->base.get()) {
            if (lineage.contains(link)) throw Error("A graph cannot be its own base.");
            lineage.add(link);
        }
    }

    // Moves the result out at the end, so a compiler serves for one call. The root bone must be
    // known before the layers are compiled, because `clipIndex` compares the tracks with it.
    CompiledGraph compile() {
        result.boneNames = CompiledGraph::standardBoneNames();
        for (const AnimatorGraph* graph : lineage) {
            addParameters(*graph);
            if (result.rootBone < 0 && !graph->rootBone.empty()) result.rootBone = boneIndex(graph->rootBone);
        }
        // Looks up the clips that this graph's replacements lead to, so that a missing one is
        // reported even when no state plays it.
        for (const auto& replacement : lineage.front()->replace) requireClip(replacement.first);

        // Layers are taken whole from one graph and never merged with those of its bases.
        const auto* const layered = lineage.find([](const AnimatorGraph* graph) { return !graph->layers.empty(); });
        if (!layered) throw Error("The graph has no layers.");
        for (const AnimatorLayer& layer : (*layered)->layers) within("Layer", layer.name, [&] { addLayer(layer); });
        // When no layer asks for IK, the first one gets it.
        if (std::ranges::none_of(result.layers, &CompiledGraph::Layer::ik)) result.layers.front().ik = true;
        return std::move(result);
    }

private:
    void addParameters(const AnimatorGraph& graph) {
        const auto add = [&](const std::string& name, double initial, bool isTrigger = false) {
            // The first entry of a name wins. As the nearest graph is added first, its initial
            // value overrides that of a base.
            if (result.parameterIndex(name) < 0) result.parameters.add({nameId(name), initial, isTrigger});
        };
        for (const auto& [name, value] : graph.floats) add(name, value);
        for (const auto& [name, value] : graph.ints) add(name, value);
        for (const std::string& name : graph.bools) add(name, 0);
        for (const std::string& name : graph.triggers) add(name, 0, true);
    }

    int parameter(std::string_view name) const {
        const int index = result.parameterIndex(name);
        if (index < 0) throw Error(fmt::format("There is no parameter \"{}\".", name));
        return index;
    }

    // Appends a name not seen before and never reorders the list, so indices already handed out
    // stay valid and the standard bones keep their `HumanBone` values.
    int boneIndex(const std::string& name) {
        if (!result.boneNames.contains(name)) result.boneNames.add(name);
        return result.boneNames.indexOf(name);
    }

    // Applies the nearest replacement of the name once, without following it further, then
    // searches from the nearest graph outwards, and in each graph its own clips before its models.
    // A missing clip gives null, but a missing replacement throws.
    Shared<AnimationClip> findClip(std::string name) const {
        const auto* const replacing =
            lineage.find([&](const AnimatorGraph* graph) { return graph->replace.contains(name); });
        if (replacing) name = (*replacing)->replace.at(name);

        for (const AnimatorGraph* graph : lineage) {
            for (const Shared<AnimationClip>& clip : graph->clips)
                if (clip->name == name) return clip;
            for (const Shared<Model>& model : graph->models)
                if (const Shared<AnimationClip> clip = model->findClip(name)) return clip;
        }
        if (replacing) throw Error(fmt::format("There is no clip \"{}\".", name));
        return nullptr;
    }

    Shared<AnimationClip> requireClip(const std::string& name) const {
        if (const Shared<AnimationClip> clip = findClip(name)) return clip;
        throw Error(fmt::format("There is no clip \"{}\".", name));
    }

    // States that play the same clip share one entry, and so one set of packed keys.
    int clipIndex(const Shared<AnimationClip>& source) {
        const int known =
            result.clips.indexWhere([&](const CompiledGraph::Clip& clip) { return clip.source == source; });
        if (known >= 0) return known;

        CompiledGraph::Clip clip{source, PackedKeys::of(*source)};
        for (const NodeTrack& track : source->nodeTracks) {
            // The size before the push is the index of this track. Without a root bone `rootBone`
            // is -1, which no index equals, and `rootTrack` stays -1.
            if (boneIndex(track.node) == result.rootBone) clip.rootTrack = static_cast<int>(clip.boneOfTrack.size());
            clip.boneOfTrack.push_back(boneIndex(track.node));
        }
        result.clips.add(std::move(clip));
        return result.clips.count() - 1;
    }

    // Carries the speed down the tree as a product: a part of speed 0.5 in a blend of speed 2 gets
    // 1. A motion with neither clip nor parts becomes an empty node.
    Node compileMotion(const AnimatorMotion& motion, float outerSpeed) {
        Node node{.speed = motion.speed * outerSpeed, .velocity = motion.velocity, .turn = motion.turn};
        if (!motion.clip.empty()) node.clip = clipIndex(requireClip(motion.clip));
        if (motion.blend.empty() && motion.motions.empty()) return node;
        if (node.clip >= 0 || motion.motions.empty() || motion.blend.empty() || motion.blend.count() > 2)
            throw Error("A blend has one or two parameters and some motions, but no clip of its own.");

        for (const std::string& axis : motion.blend) node.axes.push_back(parameter(axis));
        for (const AnimatorMotion& part : motion.motions) {
            if (part.at.count() != motion.blend.count())
                throw Error("Each motion of a blend needs `at`, with a number for each parameter.");
            // A blend of one parameter lies on the line y = 0, so that both kinds are weighed by
            // the same code.
            const Vec2 at{part.at[0], part.at.count() == 2 ? part.at[1] : 0};
            // `influence` divides by the squared distance between two children, which must
            // therefore not be 0.
            if (std::ranges::count(node.children, at, &Node::at) > 0)
                throw Error(fmt::format("Two motions of a blend are at {}.", toText(at)));
            node.children.push_back(compileMotion(part, node.speed));
            node.children.back().at = at;
        }
        return node;
    }

    // One looping clip anywhere in the tree is enough.
    bool hasLoopingClip(const Node& node) const {
        if (node.clip >= 0) return result.clips[node.clip].source->loop;
        return std::ranges::any_of(node.children, [&](const Node& child) { return hasLoopingClip(child); });
    }

    CompiledGraph::State compileState(const AnimatorState& source, const std::string& layerName) {
        CompiledGraph::State state{.motion = compileMotion(source, 1), .finishEvents = source.finishEvents};
        // A state that names no motion plays the clip of its own name, or nothing when there is no
        // such clip.
        if (source.clip.empty() && source.motions.empty()) {
            if (const Shared<AnimationClip> clip = findClip(source.name)) state.motion.clip = clipIndex(clip);
        }
        // `GraphPlayback::steer` reads two axes without checking for them.
        if (source.steerTime > 0 && source.blend.count() != 2)
            throw Error("`steerTime` needs a blend of two parameters.");
        state.steerTime = source.steerTime;
        if (!source.speedParameter.empty()) state.speedParameter = parameter(source.speedParameter);
        for (const Shared<StateBehaviour>& behaviour : source.behaviours) {
            // The index also holds for the list of behaviours that each playback builds in the
            // same order.
            state.behaviours.push_back(result.behaviours.count());
            result.behaviours.add(behaviour);
        }
        // Comes after the clip has been settled, since a state without a `loop` of its own takes
        // it from its clips.
        state.info = {.name = nameId(source.name),
                      .fullName = nameId(layerName + "." + source.name),
                      .tag = nameId(source.tag),
                      .speed = source.speed,
                      .loops = source.loop.value_or(hasLoopingClip(state.motion))};
        return state;
    }

    // Reads "not x" as x == 0 and a bare "x" as x != 0. Otherwise it tries the operators in turn:
    // "speed >= 0.5" first splits at the fourth one, whose index 3 is `AtLeast`.
    Condition parseCondition(std::string_view text) const {
        constexpr std::string_view negation = "not ";
        // Has the order of `Condition::Test`, as the index is cast to it. The longer operators
        // come first, because "<" would also split "a <= 1" and leave "= 1" as the number.
        constexpr std::array<std::string_view, 6> tests{"==", "!=", "<=", ">=", "<", ">"};
        if (text.starts_with(negation))
            return {parameter(trimmed(text.substr(negation.size()))), Condition::Test::Equal};

        for (std::size_t test = 0; test < tests.size(); ++test) {
            const std::vector<std::string_view> sides = split(text, tests[test]);
            if (sides.size() != 2) continue;
            const std::optional<float> value = parseFloat(sides[1]);
            if (!value) throw Error(fmt::format("\"{}\" must compare with a number.", text));
            return {parameter(sides[0]), static_cast<Condition::Test>(test), *value};
        }
        return {parameter(text)};
    }

    static int stateIndex(const CompiledGraph::Layer& layer, const std::string& name) {
        return layer.states.indexWhere([&](const CompiledGraph::State& state) { return state.info.is(name); });
    }

    static int requireState(const CompiledGraph::Layer& layer, const std::string& name) {
        const int index = stateIndex(layer, name);
        if (index < 0) throw Error(fmt::format("There is no state \"{}\".", name));
        return index;
    }

    void addTransition(const AnimatorTransition& source, CompiledGraph::Layer& layer) const {
        CompiledGraph::Transition transition{
            requireState(layer, source.to), source.from.empty(), {}, source.after, source.fade, source.offset};
        // Without a condition the transition waits for the end of the state, unless `after` says
        // otherwise. Its single empty clause always holds.
        if (source.when.empty()) {
            transition.after = source.after.value_or(1);
            transition.alternatives.emplace_back();
        } else {
            // "and" binds tighter than "or": "a and b or c" gives the clauses {a, b} and {c}.
            for (const std::string_view alternative : split(source.when, " or ")) {
                CompiledGraph::Clause& clause = transition.alternatives.emplace_back();
                for (const std::string_view part : split(alternative, " and ")) clause.push_back(parseCondition(part));
            }
        }

        for (const std::string& from : source.from)
            layer.states[requireState(layer, from)].transitions.push_back(transition);
        if (!transition.fromAnyState) return;
        // The target state gets a copy too; `takeTransition` deals with a transition that leads to
        // where it already is.
        for (CompiledGraph::State& state : layer.states) state.transitions.push_back(transition);
    }

    void addLayer(const AnimatorLayer& source) {
        if (source.states.empty()) throw Error("It has no states.");
        CompiledGraph::Layer layer{nameId(source.name), source.weight, source.additive,
                                   source.ik,           source.mask,   source.except};
        // All states are added before any transition, as a transition may lead to a state listed
        // after its source. The layer needs at least one, because playback enters state 0.
        for (const AnimatorState& state : source.states) {
            within("State", state.name, [&] {
                if (state.name.empty() || stateIndex(layer, state.name) >= 0)
                    throw Error("It needs a name of its own.");
                layer.states.add(compileState(state, source.name));
            });
        }
        for (const AnimatorTransition& transition : source.transitions)
            within("Transition to", transition.to, [&] { addTransition(transition, layer); });
        result.layers.add(std::move(layer));
    }

    List<const AnimatorGraph*> lineage;  ///< The graph, its base, and so on.
    CompiledGraph result;
};

}  // namespace

CompiledGraph CompiledGraph::from(const AnimatorGraph& graph) {
    return GraphCompiler(graph).compile();
}

List<std::string> CompiledGraph::standardBoneNames() {
    List<std::string> names;
    // Keeps each bone at the index of its `HumanBone` value.
    for (int bone = 0; bone < humanBoneCount; ++bone) names.emplace_back(boneName(static_cast<HumanBone>(bone)));
    names.insert(names.end(), {"LeftEye", "RightEye"});
    return names;
}

// Compares hashes, not texts.
int CompiledGraph::parameterIndex(NameId name) const {
    return parameters.indexWhere([&](const Parameter& parameter) { return parameter.id == name.value; });
}

}  // namespace engine
