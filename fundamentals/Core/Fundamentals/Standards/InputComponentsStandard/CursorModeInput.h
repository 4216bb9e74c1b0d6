#pragma once

#include "engine/Input/Input.h"
#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Holds the cursor in the mode that the game asks for, checking every 0.3 s while it is enabled, and shows it
/// exactly while it is not locked.
class CursorModeInput : public engine::Component {
public:
    /// One setting for the whole program, changed by game code.
    static engine::CursorMode lockMode();
    static void setLockMode(engine::CursorMode mode);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine keepCursorMode();

    RoutineHandle refresh;
};

}  // namespace Fundamentals
