#pragma once

#include "game/Game.h"

namespace Quillmark {

/// The buttons that go with the placement hologram.
class UICreateHologram : public engine::Component {
public:
    Ref<engine::Button> rotateButton;  ///< Turns it.
    Ref<engine::Button> rotate2Button;  ///< Tips it over.
    Ref<engine::Button> applyButton;

    static inline Event<> OnClickRotateButtonEvent;
    static inline Event<> OnClickRotate2ButtonEvent;
    static inline Event<> OnClickApplyButtonEvent;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quillmark
