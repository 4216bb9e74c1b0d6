#pragma once

#include "framework/Camera/externalShakeInfo.h"

namespace Velmora {

/// The scene's catalogue of named camera shakes, which every head bob keeps a copy of and plays by name. Made on
/// demand as the main manager "External Shake List Manager".
class externalShakeListManager : public engine::Component {
public:
    List<externalShakeInfoListElement> externalShakeInfoList;

    // Scene setup
    /// Writes `element` over the catalogue entry at `index`.
    void setShakeInManagerList(const externalShakeInfoListElement& element, int index);
    /// Gives every head bob in the scene the catalogue as it stands.
    void udpateAllHeadbobShakeList();
    /// Plays one entry's record of that view on every head bob in the scene.
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
};

}  // namespace Velmora
