#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// A readout with a text field and a text property, a number and a nested record, for links to reach.
class Readout : public engine::Component {
public:
    struct Dial {
        float needle = 0;
        int notch = 0;
        Ref<Readout> next;
    };

    std::string text;
    int whole = 0;
    bool lit = false;
    Dial dial;
    Ref<engine::Component> pointer;  ///< Holds a component, whose transform a linker can start from.

    const std::string& Caption() const { return caption; }
    void SetCaption(std::string value) { caption = std::move(value); }
    float Level() const { return level; }
    void SetLevel(float value) { level = value; }

private:
    std::string caption;
    float level = 0;
};

}  // namespace Fundamentals
