#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Renderer;
}

namespace Fundamentals {

enum class OffsetAxis { X = 0, Y = 1 };

/// A flip-book: steps the main texture's offset of its renderer through `Frames` frames along one axis, in real time,
/// so that slow motion and pause do not slow it. It goes on where it stopped when switched on again.
class MaterialOffsetAnimator : public engine::Component {
public:
    int Frames = 5;  ///< At least 1.
    float Framerate = 0.1f;  ///< Seconds a frame.
    OffsetAxis Axis = OffsetAxis::Y;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine flip();

    Ref<engine::Renderer> renderer;
    int currentFrame = 0;
    RoutineHandle flipping;
};

}  // namespace Fundamentals
