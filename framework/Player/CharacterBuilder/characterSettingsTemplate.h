#pragma once

#include <string>

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// One named setting that pushes its values into a component through the callback lists bound to it.
struct settingsInfo {
    std::string Name;
    bool settingEnabled = true;  ///< Disabled settings are skipped when applied.

    bool useBoolState = false;
    bool boolState = false;
    CallbackList<bool> eventToSetBoolState;

    bool useFloatValue = false;
    float floatValue = 0;
    CallbackList<float> eventToSetFloatValue;

    bool useStringValue = false;
    std::string stringValue;
    CallbackList<std::string> eventToSetStringValue;

    bool useVector3Value = false;
    Vec3 vector3Value;
    CallbackList<Vec3> eventToSetVector3Value;

    bool useRegularValue = false;
    bool regularValue = false;
    CallbackList<> eventToEnableActiveValue;
    CallbackList<> eventToDisableActiveValue;

    bool useFieldExplanation = false;
    std::string fieldExplanation;

    /// Takes the enabled flag and the value pairs of another setting; name, callbacks and explanation stay.
    void copyValuesFrom(const settingsInfo& other);
};

struct settingsInfoCategory {
    std::string Name;
    List<settingsInfo> settingsInfoList;
};

/// A character's settings list kept as a data asset, to be loaded into characters of the same template.
class characterSettingsTemplate : public engine::Asset {
public:
    int characterTemplateID = 0;
    List<settingsInfoCategory> settingsInfoCategoryList;
};

namespace characterSettings {

/// Invokes, for each enabled setting in order, the callback lists of the value kinds it uses, in the order bool,
/// float, string, vector3, on/off, and logs what it set.
void applyList(const List<settingsInfo>& list);

}  // namespace characterSettings

}  // namespace Velmora
