#pragma once

#include "framework/Player/playerController.h"

namespace Velmora {

class customCharacterControllerBase;

/// A movement controller whose input is given by code instead of by a player, for a creature ridden like a vehicle.
/// It enters its body by itself shortly after it is first enabled, and stays in it.
class VLMCharacterController : public playerController {
public:
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;  ///< The body it drives.
    bool characterInitialized = false;
    Vec2 customAxisValues;
    Vec2 customRawAxisValues;

    void setMainAxisValues() override;
    void setMainRawAxisValues() override;
    void setCustomAxisValues(Vec2 newValue) override;
    void setAIMainAxisValues() override;
    void setMainAIRawAxisValues() override;
    /// The navigation's input is not handed to the input manager.
    void updateOverrideInputValues(Vec2 inputValues, bool state) override;

protected:
    void onEnable() override;

private:
    Routine enterBodyLater();
};

}  // namespace Velmora
