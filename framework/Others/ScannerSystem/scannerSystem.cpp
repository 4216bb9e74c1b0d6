#include "framework/Others/ScannerSystem/scannerSystem.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void scannerSystem::disableScanner() {
    notBuilt();
}

void scannerSystem::enableOrDisableScannerZoom(bool) {
    notBuilt();
}

}  // namespace Velmora
