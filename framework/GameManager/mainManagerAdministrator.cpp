#include "framework/GameManager/mainManagerAdministrator.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void mainManagerAdministrator::addMainManagerToSceneWithType(const std::string&, SceneNode::ComponentTest) {
    notBuilt();
}

void mainManagerAdministrator::addAllMainManagersToScene() {
    notBuilt();
}

}  // namespace Velmora
