/*
 * Shows itself on request, then starts the loading bar and the loading of the scene as two
 * separate routines.
 */
#include "game/shooter/UI/Menu/Downloading.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/Framework/SceneChange.h"

using namespace engine;

namespace Brackwater::UI::Menu {

void Downloading::load(int buildIndex) {
    Show();
    start(runLoadingBar([this](float progress) { showProgress(progress); }));
    start(loadSceneSoon(buildIndex));
}

void Downloading::showProgress(float progress) {
    // One whole number feeds both, so the text and the bar agree: 0.5 gives 50.
    const int percent = toInt(progress * 100);
    progressText->text = fmt::format("{0}%", percent);
    progressBar->setValue(static_cast<float>(percent));
}

}  // namespace Brackwater::UI::Menu
