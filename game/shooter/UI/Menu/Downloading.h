#pragma once

#include "engine/Ui/Slider.h"
#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI::Menu {

/// Covers the main menu, and loads the location that was chosen.
class Downloading : public CanvasElement {
public:
    Ref<engine::Slider> progressBar;  ///< From 0 to 100.
    Ref<engine::Label> progressText;

    void Subscribe() override { listen(Events::RequestMenuDownloading, &Downloading::load); }

private:
    void load(int buildIndex);
    void showProgress(float progress);
};

}  // namespace Brackwater::UI::Menu
