#include "engine/Ui/ImmediateGui.h"

#include "engine/Core/Event.h"
#include "engine/Scene/FrameStage.h"

namespace engine {
namespace {

Event<>& passes() {
    static Event<> event;
    return event;
}

// Before the layout, so that a text written in the pass is measured and drawn in the same frame.
const FrameStage beforeLayout(
    FramePhase::Layout, [] { passes()(); }, -1);

}  // namespace

Connection ImmediateGui::subscribe(std::function<void()> pass) {
    return passes().connect(std::move(pass));
}

}  // namespace engine
