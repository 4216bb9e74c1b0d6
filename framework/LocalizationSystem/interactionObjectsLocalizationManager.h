#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The texts of usable objects in the current language.
class interactionObjectsLocalizationManager : public engine::Component {
public:
    /// The translation of the key, or the key itself when localization is off, the table is missing or lacks it.
    static std::string GetLocalizedValue(const std::string& key);
};

}  // namespace Velmora
