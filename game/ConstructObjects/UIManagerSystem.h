#pragma once

#include "game/ConstructObjects/ManagerSystem.h"

namespace Quillmark {

/// The button that enters and leaves construct mode.
class UIManagerSystem : public engine::Component {
public:
    Ref<ManagerSystem> managerSystem;
    Ref<engine::Button> switchTypeButton;
    Ref<engine::Picture> targetImage;
    Shared<engine::Texture> spriteA;  ///< Shown in player mode.
    Shared<engine::Texture> spriteB;

    /// With the mode that is being left.
    static inline Event<ManagerSystem::ManagerType> OnClickSwitchTypeButtonEvent;

    void OnClickSwitchTypeButton();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quillmark
