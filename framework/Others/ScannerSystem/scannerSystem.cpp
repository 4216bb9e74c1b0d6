#include "framework/Others/ScannerSystem/scannerSystem.h"

#include "engine/Core/Log.h"

namespace Velmora {

using namespace engine;

void scannerSystem::disableScanner() {
    notBuilt();
}

}  // namespace Velmora
