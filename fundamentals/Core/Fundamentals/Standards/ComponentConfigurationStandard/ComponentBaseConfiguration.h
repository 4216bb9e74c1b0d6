#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

/// Called with the name of the mode switched to.
using ModeSwitchedEvent = CallbackList<std::string>;

/// The base of components that carry several named modes of settings and switch them by name.
class ComponentBaseConfiguration : public engine::Component {
public:
    ModeSwitchedEvent OnActiveModeSwitched;  ///< Raised by whoever switches modes.

    /// The active mode's name. Derived configurations keep it in `ActiveMode` and switch their settings with it.
    virtual std::string activeMode() const;
    virtual void setActiveMode(std::string mode);

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"ActiveMode", {false}}};

protected:
    std::string ActiveMode;  ///< The active mode, as derived configurations store it.

private:
    std::string activeModeStorage;
};

}  // namespace Fundamentals
