#pragma once

#include <map>
#include <optional>

#include "engine/Animation/StateBehaviour.h"
#include "engine/Assets/Model.h"

namespace engine {

struct CompiledGraph;

/// A clip, or a blend of other motions. With neither it is empty, and the layers below show through.
struct AnimatorMotion {
    std::string clip;  ///< The name of a clip in the graph's `models` or `clips`.
    List<std::string> blend;  ///< The one or two parameters that choose among `motions`.
    List<AnimatorMotion> motions;
    List<float> at;  ///< Within a blend: the parameter values at which this motion plays alone.
    float speed = 1;  ///< Negative plays backwards.
    Vec3 velocity;  ///< Root motion for a clip that stays in place, in metres a second at speed 1.
    float turn = 0;  ///< The same in degrees a second about y.
};

/// A state without `clip` and `motions` plays the clip of its own name, if there is one.
struct AnimatorState : AnimatorMotion {
    std::string name;
    std::string tag;
    std::string speedParameter;  ///< A float that multiplies the speed.
    std::optional<bool> loop;  ///< Left out, the clips decide.
    /// Above 0, the two parameters of the state's blend give only a direction, however small they are. The blend takes
    /// about these seconds to follow it, and keeps it while both are 0.
    float steerTime = 0;
    bool finishEvents = false;  ///< When the state is cut short, its remaining clip events still fire.
    List<Shared<StateBehaviour>> behaviours;
};

struct AnimatorTransition {
    List<std::string> from;  ///< Empty for any state.
    std::string to;
    std::string when;  ///< Such as "Run and not Attack or Forward > 0.1". The triggers that it uses are cleared.
    std::optional<float> after;  ///< The normalised time to wait for. 1 when there is no `when`.
    float fade = 0.15f;  ///< Seconds.
    float offset = 0;  ///< The normalised time at which the new state starts.
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    bool additive = false;  ///< Adds how each clip differs from its own first frame.
    List<std::string> mask;  ///< The bones, each with all below it, that the layer moves. Empty for all.
    List<std::string> except;  ///< Bones, each with all below it, that it leaves alone.
    bool ik = false;  ///< Gets an IK pass. When no layer asks for one, the first does.
    List<AnimatorState> states;  ///< It starts in the first.
    List<AnimatorTransition> transitions;  ///< The first that applies is taken.
};

/// What an `Animator` plays, and when. See docs/animation.md.
class AnimatorGraph : public Asset {
public:
    List<Shared<Model>> models;  ///< Whose clips the states name. Of two clips of one name, the earlier counts.
    List<Shared<AnimationClip>> clips;  ///< Single clips; these come before those of the models.
    Shared<AnimatorGraph> base;  ///< Lends its parameters, its clips and, if this graph has none, its layers.
    std::map<std::string, std::string> replace;  ///< Clips to play in place of others, by name.
    std::string rootBone;  ///< The bone whose travel in the clips becomes root motion.

    // Parameters, with their first values.
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    List<std::string> bools;
    List<std::string> triggers;

    List<AnimatorLayer> layers;

    /// Checks the graph and resolves its names. Call it again after changing a field.
    void onLoaded() override;

private:
    friend class GraphPlayback;

    std::shared_ptr<const CompiledGraph> compiled;
};

}  // namespace engine
