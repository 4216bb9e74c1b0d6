#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

/// Selects one of several named states, raising the state's event. The state at the start is not announced.
class ObjectStateController : public engine::Component {
public:
    struct State {
        std::string name;
        CallbackList<> OnSelect;
    };

    CallbackList<> OnBeforeStateChange;
    List<State> States;

    int StateIndex() const { return stateIndex; }
    /// Clamped to the states there are.
    void SetStateIndex(int index);
    /// Empty without states.
    std::string StateName() const;
    /// The first state of exactly that name; an unknown name changes nothing.
    void SetStateName(std::string_view name);
    /// Both wrap around.
    void SelectNext();
    void SelectPrevious();

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"stateIndex", {false}}};

private:
    int stateIndex = 0;
};

}  // namespace Fundamentals
