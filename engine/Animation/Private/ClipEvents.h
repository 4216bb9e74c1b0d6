#pragma once

#include "engine/Assets/AnimationClip.h"

namespace engine {

class SceneObject;

/// A stretch of playing, in lengths of the clip. It may run backwards, and over many rounds of a loop.
struct ClipStretch {
    double from = 0;
    double to = 0;
    bool loops = false;
    bool includesStart = false;  ///< For the first stretch; each later one starts where the last one ended.
    bool facesBackwards = false;  ///< The direction of a stretch of no length.
};

/// Appends the events that the stretch passes, in the order in which it does.
void collectEvents(const AnimationClip& clip, const ClipStretch& stretch, std::vector<const ClipEvent*>& events);

/// Calls the event's operation on each component of the object that has one.
void raiseClipEvent(SceneObject& object, const ClipEvent& event);

}  // namespace engine
