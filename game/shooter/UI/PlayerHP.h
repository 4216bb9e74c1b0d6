#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// The player's health bar.
class PlayerHP : public CanvasElement {
public:
    Ref<engine::Picture> healthBar;
    Ref<engine::Label> percentText;
    std::string prefix = "HP";  ///< Follows the number.

    void Subscribe() override;

protected:
    void onStart() override;

private:
    void refresh();

    Ref<ProgressBar> _progressBar;  ///< Pulses the text.
    Vec3 _startScaleText;
};

}  // namespace Brackwater::UI
