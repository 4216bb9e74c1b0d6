#pragma once

#include <string_view>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class InputComponentController;

/// Holds each player's settings for the input devices, as template components in a tree of objects below it:
/// "Player0", "Player1"... then the input's name, then the device's name. Layouts take them when they start.
class ManagerInputController : public engine::Component {
public:
    /// The manager created last.
    static Ref<ManagerInputController> Instance();

    /// Copies every public field of the template for that player, input and device onto `target`, the record of its
    /// virtual input by reference. False when there is no such template, or it is of another class.
    bool ApplyInputConfiguration(InputComponentController& target, int playerIndex, std::string_view inputName,
                                 std::string_view deviceName) const;

protected:
    void onCreate() override;
};

}  // namespace Fundamentals
