#include "framework/Others/hudBars.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void parkHudBar(Transform& bar, Ref<Transform> parent) {
    bar.setParent(parent);
    bar.setLocalPose({}, Quat());
}

Routine hideHudBarLater(std::function<void(bool shown)> place, std::function<bool()> menuOpen, float shownAt,
                        float delay) {
    place(true);
    // The first look is in the frame that showed the bar, so that an open menu hides it on the very next frame.
    while (Time::now() <= shownAt + delay && !menuOpen()) co_await nextFrame();
    co_await nextFrame();
    place(false);
}

bool locateHudPanel(Ref<SceneObject> player, const std::string& panelName, Ref<Transform>& panel, bool& searched,
                    bool& located) {
    if (searched) return located;

    searched = true;
    if (!panel) {
        if (const Ref<SceneObject> found = VLM_Utils::getHudElementParent(player, panelName)) {
            panel = Ref(found->transform());
            VLM_Utils::updateCanvasValuesByPlayer(player, nullptr, found);
        }
    }
    located = bool(panel);
    return located;
}

std::string withActionKey(std::string text, const std::string& placeholder, const Ref<playerInputManager>& input,
                          const std::string& actionName) {
    if (placeholder.empty() || !input || text.find(placeholder) == std::string::npos) return text;

    // On the touch controls the hint names the button to tap, which is what the player has.
    std::string key = input->isUsingTouchControls() ? input->getTouchButtonCaption(actionName) : std::string();
    if (key.empty()) key = input->getButtonKey(actionName);
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + key.size()))
        text.replace(at, placeholder.size(), key);
    return text;
}

}  // namespace Velmora
