#include "framework/Mobile/touchButtonColorChangeSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"

namespace Velmora {

using namespace engine;

// Without an image there is no colour to change, and a button is no worse for it.
void touchButtonColorChangeSystem::setRegularColor() {
    if (mainImage) mainImage->color = regularColor;
}

void touchButtonColorChangeSystem::setPressedColor() {
    if (mainImage) mainImage->color = pressedColor;
}

}  // namespace Velmora
