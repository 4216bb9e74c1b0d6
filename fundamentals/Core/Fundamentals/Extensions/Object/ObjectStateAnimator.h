#pragma once

#include <map>
#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace Fundamentals {

/// One animator parameter of a state, by name.
struct StateParameter {
    std::string name;

    virtual ~StateParameter() = default;
    virtual void Evaluate(engine::Animator& animator) const;
};

/// Moves a float the part `Lerp` (0 to 1) of the way to `Value` each frame: 1 sets it at once, 0 never moves it.
struct FloatParameter : StateParameter {
    float Value = 0;
    float Lerp = 0;

    void Evaluate(engine::Animator& animator) const override;
};

struct BoolParameter : StateParameter {
    bool Value = false;

    void Evaluate(engine::Animator& animator) const override;
};

struct IntParameter : StateParameter {
    int Value = 0;

    void Evaluate(engine::Animator& animator) const override;
};

/// Pushes the parameter values of a named state into the animator on its object, every frame, over whatever else
/// writes them.
class ObjectStateAnimator : public engine::Component {
public:
    struct State {
        std::string name;
        List<FloatParameter> Floats;
        List<BoolParameter> Booleans;
        List<IntParameter> Integers;

        void Evaluate(engine::Animator& animator) const;
    };

    List<State> States;
    State Default;  ///< Applied while no state is named, or an unknown one, unless `UseDefaultState` is off.
    bool UseDefaultState = true;

    const std::string& ActiveState() const { return activeState; }
    void SetActiveState(std::string state) { activeState = std::move(state); }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    const State* find(const std::string& name) const;

    std::string activeState;
    std::map<std::string, int> statesByName;  ///< Places in `States`.
    Ref<engine::Animator> animator;
};

}  // namespace Fundamentals
