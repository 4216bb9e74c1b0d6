#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// Shows the rounds in the magazine and in reserve.
class PlayerBulletsCount : public CanvasElement {
public:
    Ref<engine::Label> bulletsCountText;

    void Subscribe() override;
    /// Shows while the player is on foot with a weapon, and hides otherwise.
    void TryShow();

protected:
    void OnStartShowing() override { refresh(); }

private:
    void refresh();
};

}  // namespace Brackwater::UI
