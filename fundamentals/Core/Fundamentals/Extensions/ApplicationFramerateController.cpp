/*
 * Passes the component's frame cap to the application once, at creation, so changing `MaxFPS`
 * afterwards does nothing by itself.
 */
#include "fundamentals/Core/Fundamentals/Extensions/ApplicationFramerateController.h"

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"

namespace Fundamentals {

void ApplicationFramerateController::onCreate() {
    engine::Application::setTargetFrameRate(MaxFPS);
}

}  // namespace Fundamentals
