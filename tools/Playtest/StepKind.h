#pragma once

#include "engine/Content/Authored.h"

namespace playtest {

using engine::Authored;

class Run;

/// One step of a script, as it is being played.
struct Step {
    Run& run;
    Authored whole;
    Authored value;  ///< Of its first key.

    double numberOr(std::string_view option, double fallback) const;
};

/// A kind of step. Define each as a static object.
class StepKind {
public:
    /// `options` are the keys that may stand beside `name`. `play` throws when the step fails.
    StepKind(std::string_view name, std::vector<std::string_view> options, void (*play)(const Step&));

    /// Throws for an unknown kind or option.
    static const StepKind& of(const Authored& step);

    const std::vector<std::string_view> options;
    void (*const play)(const Step&);
};

}  // namespace playtest
