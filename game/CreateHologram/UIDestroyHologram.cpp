#include "game/CreateHologram/UIDestroyHologram.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Quillmark {

void UIDestroyHologram::onEnable() {
    applyButton->onClick.subscribe(this, [] { OnClickApplyButtonEvent(); });
    OnEnableEvent();
}

void UIDestroyHologram::onDisable() {
    applyButton->onClick.unsubscribe(this);
}

void UIDestroyHologram::SetCoins(bool visible, const std::string& text) {
    parentObj->setActive(visible);
    cashCoinsText->text = "+" + text;
}

void UIDestroyHologram::SetCashCoinsPosition(Vec3 position) {
    // On an overlay a position is a pixel, at any scale of the canvas.
    cashCoinsTransform->transform().setPosition(Camera::main()->worldToScreen(position).withZ(0));
}

}  // namespace Quillmark
