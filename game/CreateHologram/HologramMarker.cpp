#include "game/CreateHologram/HologramMarker.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"

using namespace engine;

namespace Quillmark {

void HologramMarker::onLateUpdate() {
    const Ref<Camera> view = Camera::main();
    const Vec3 middle = transform().position() + Vec3::up * markHeight;
    // The hologram may show nothing for a moment, as it does right after a build.
    const bool showsSomething = getComponentInChildren<Renderer>().get() != nullptr;
    const float away = view ? distance(view->transform().position(), middle) : 0;
    const Vec3 pixel = view ? view->worldToScreen(middle) : Vec3::zero;
    const bool far = showsSomething && away > farDistance && pixel.z > 0;
    mark->setActive(far);
    if (!far) return;

    // On an overlay a position is a pixel.
    mark->transform().setPosition(pixel.withZ(0));
    if (distanceText) distanceText->text = fmt::format("{} m", toInt(roundToEven(away)));
}

void HologramMarker::onDisable() {
    if (mark) mark->setActive(false);
}

}  // namespace Quillmark
