#pragma once

#include "framework/Framework.h"
#include "framework/Player/CharacterBuilder/characterSettingsTemplate.h"

namespace Velmora {

class customCharacterControllerBase;

/// Applies a settings list to the alternative body beside it, through the body's per-setting setters.
class customCharacterControllerBaseBuilder : public engine::Component {
public:
    List<settingsInfoCategory> settingsInfoCategoryList;
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    int currentSettingsInfo = 0;
    int currentSettingsInfoCategory = 0;

    void adjustSettings();
    void adjustSettingsFromEditor() { adjustSettings(); }
};

}  // namespace Velmora
