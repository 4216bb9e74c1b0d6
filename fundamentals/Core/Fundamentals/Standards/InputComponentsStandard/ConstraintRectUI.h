#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Widget;
}

namespace Fundamentals {

/// Keeps a widget's rectangle in step with another one's, every frame: place, anchors, size and turn.
class ConstraintRectUI : public engine::Component {
public:
    Ref<engine::Widget> Source;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Ref<engine::Widget> target;
};

}  // namespace Fundamentals
