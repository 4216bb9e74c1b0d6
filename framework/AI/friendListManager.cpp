#include "framework/AI/friendListManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void friendListManager::removeAllFriends() {
    notBuilt();
}

}  // namespace Velmora
