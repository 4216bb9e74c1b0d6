#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Makes a button a switch: each click runs the other of two lists.
class DoubleButton : public engine::Component {
public:
    Ref<engine::Button> button;
    CallbackList<> OnActiveEvent;
    CallbackList<> OffActiveEvent;  ///< Also runs when the component is disabled.

    bool IsActive() const { return isAvtive; }
    /// Runs the list even if nothing changes.
    void SetIsActive(bool active);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void flip() { SetIsActive(!isAvtive); }

    bool isAvtive = false;
};

}  // namespace Brackwater
