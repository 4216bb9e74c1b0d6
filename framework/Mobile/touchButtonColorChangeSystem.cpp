#include "framework/Mobile/touchButtonColorChangeSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"

namespace Velmora {

using namespace engine;

void touchButtonColorChangeSystem::setRegularColor() {
    mainImage->color = regularColor;
}

void touchButtonColorChangeSystem::setPressedColor() {
    mainImage->color = pressedColor;
}

}  // namespace Velmora
