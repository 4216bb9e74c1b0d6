// The locked views each frame: turning, moving and zooming the locked camera by input, the movement reference of the
// controller, and the aim point with its cursor.
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/playerCamera.h"

namespace Velmora {

using namespace engine;

void playerCamera::placeLockedCursorAt(Vec2 pixel) {
    if (!currentLockedCameraCursor) return;
    currentLockedCameraCursor->transform().setPosition({pixel.x, pixel.y, 0});
}

Vec2 playerCamera::lockedCursorPixel() const {
    const Vec3 position = currentLockedCameraCursor->transform().position();
    return {position.x, position.y};
}

}  // namespace Velmora
