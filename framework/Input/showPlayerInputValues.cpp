/*
 * Rewrites the label on each update with the movement axes to two decimals, such as "(0.50,
 * -1.00)", once both references are set.
 */
#include "framework/Input/showPlayerInputValues.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Input/playerInputManager.h"

namespace Velmora {

using namespace engine;

void showPlayerInputValues::onUpdate() {
    if (!inputText || !playerInput) return;
    const Vec2 axis = playerInput->getPlayerMovementAxis();
    inputText->text = fmt::format("({:.2f}, {:.2f})", axis.x, axis.y);
}

}  // namespace Velmora
