#include "engine/Animation/Private/ClipEvents.h"

#include "engine/Scene/Messages.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// With the argument as the number or switch that it spells; false when it is neither, or nothing takes it.
bool callWithValue(Component& component, const ClipEvent& event) {
    if (const std::optional<int> whole = parseInt(event.argument)) return callByName(component, event.name, *whole);
    if (const std::optional<float> real = parseFloat(event.argument)) return callByName(component, event.name, *real);
    const bool isOn = equalIgnoringCase(event.argument, "true");
    return (isOn || equalIgnoringCase(event.argument, "false")) && callByName(component, event.name, isOn);
}

}  // namespace

void collectEvents(const AnimationClip& clip, const ClipStretch& stretch, std::vector<const ClipEvent*>& events) {
    constexpr int mostRounds = 100;
    if (clip.events.empty()) return;

    // Backwards is forwards through the mirrored clip.
    const bool backwards = stretch.to == stretch.from ? stretch.facesBackwards : stretch.to < stretch.from;
    const double from = backwards ? 1 - stretch.from : stretch.from, to = backwards ? 1 - stretch.to : stretch.to;
    const double firstRound = stretch.loops ? std::floor(from) : 0;
    const double lastRound = stretch.loops ? std::min(std::floor(to), firstRound + mostRounds) : 0;

    for (int round = 0; firstRound + round <= lastRound; ++round) {
        for (int index = 0; index < clip.events.count(); ++index) {
            const ClipEvent& event = clip.events[backwards ? clip.events.count() - 1 - index : index];
            const double phase = clamp01(event.time / clip.length);
            const double place = firstRound + round + (backwards ? 1 - phase : phase);
            if ((place > from || (place == from && stretch.includesStart)) && place <= to) events.push_back(&event);
        }
    }
}

void raiseClipEvent(SceneObject& object, const ClipEvent& event) {
    List<Ref<Component>> components;
    for (const auto& component : object.componentsView()) components.add(component.get());
    for (const Ref<Component> component : components) {
        if (!component || callWithValue(*component, event)) continue;
        if (!event.argument.empty() || !callByName(*component, event.name))
            callByName(*component, event.name, event.argument);
    }
}

}  // namespace engine
