#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// The buttons for getting in and out that follow the vehicle events of the hub.
class VehicleDetection : public CanvasElement {
public:
    Ref<SceneObject> getInVehichleUI;
    Ref<SceneObject> getOutVehicleUI;

    void Subscribe() override;
    void OnUseVehicleClick() { Events::UseVehicleRequested.Call(); }

protected:
    void OnStartShowing() override;

private:
    void showGetIn();
    void hideGetIn();
    void showGetOut();
    void hideGetOut();
};

}  // namespace Brackwater::UI
