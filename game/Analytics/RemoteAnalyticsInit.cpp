/*
 * Turns on the collection of analytics as the component starts in its scene.
 */
#include "game/Analytics/RemoteAnalyticsInit.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/Analytics.h"

using namespace engine;

namespace Quillmark {

void RemoteAnalyticsInit::onStart() {
    Analytics::setCollectionEnabled(true);
}

}  // namespace Quillmark
