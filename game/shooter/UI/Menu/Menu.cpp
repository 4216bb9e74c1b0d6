#include "game/shooter/UI/Menu/Menu.h"

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"

using namespace engine;

namespace Brackwater::UI::Menu {

namespace {
constexpr float scaleInTime = 0.3f;
constexpr float scaleInStagger = 0.15f;  ///< Seconds from one button to the next.
}  // namespace

void Menu::OnStartShowing() {
    KillAllSequences();
    float delay = 0;
    for (const Ref<Button> button : {playButton, settingsButton, exitButton}) {
        // A click where a button is about to stand works it while it grows.
        button->takesPointerAtFullSize = true;
        button->transform().setLocalScale(Vec3::zero);
        Sequence().wait(delay).then(scaleTo(button->transform(), Vec3::one, scaleInTime, Ease::OutBack));
        delay += scaleInStagger;
    }
}

void Menu::OnExit() {
    Application::quit();
}

}  // namespace Brackwater::UI::Menu
