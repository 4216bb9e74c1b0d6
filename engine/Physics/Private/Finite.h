#pragma once

#include "engine/Core/Log.h"
#include "engine/Scene/Component.h"

namespace engine::simulation {

/// Answers `finite`, and logs the refusal when it is false.
inline bool accepts(const Component& component, std::string_view what, bool finite) {
    if (!finite) Log::error("{} refuses a {} that is not finite", component.describe(), what);
    return finite;
}

}  // namespace engine::simulation
