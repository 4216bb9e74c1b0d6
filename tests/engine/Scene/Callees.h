#pragma once

#include "engine/Scene/Component.h"

// Components that are called by name need reflection, which reads only headers.
namespace callees {

/// Counts the calls that reach it.
class Bell : public engine::Component {
public:
    void ring() { ++rings; }
    void knock() { ++knocks; }

    int rings = 0;
    int knocks = 0;
};

}  // namespace callees
