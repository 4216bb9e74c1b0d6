/*
 * Pushes the values of a settings list into a character by invoking the callback lists bound to
 * each setting. For every value kind in use, applyList calls the callbacks with the stored value,
 * passes the first bound target to VLM_Utils and logs the result. copyValuesFrom moves values
 * between settings without touching the bindings, so one set of values can drive different
 * characters.
 */
#include "framework/Player/CharacterBuilder/characterSettingsTemplate.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Scene/AuthoredCall.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// The use flags travel with their values, so a kind that is off in the source also ends up off
// here.
void settingsInfo::copyValuesFrom(const settingsInfo& other) {
    settingEnabled = other.settingEnabled;
    useBoolState = other.useBoolState;
    boolState = other.boolState;
    useFloatValue = other.useFloatValue;
    floatValue = other.floatValue;
    useStringValue = other.useStringValue;
    stringValue = other.stringValue;
    useVector3Value = other.useVector3Value;
    vector3Value = other.vector3Value;
    useRegularValue = other.useRegularValue;
    regularValue = other.regularValue;
}

namespace characterSettings {
namespace {

// Looks at the first authored call only. A target that is neither a Component nor a SceneObject is
// passed over, as is an empty list.
void markFirstTarget(const AuthoredCalls& list) {
    if (list.authoredCount() == 0) return;
    const Ref<SceneNode>& target = list.authored()[0].target;
    if (const Ref<Component> component = target.as<Component>())
        VLM_Utils::updateComponent(component);
    else if (const Ref<SceneObject> object = target.as<SceneObject>())
        VLM_Utils::updateComponent(object);
}

void report(const settingsInfo& setting, const std::string& value) {
    Log::debug("Setting {} set as {}", setting.Name, value);
}

}  // namespace

void applyList(const List<settingsInfo>& list) {
    Log::debug("\n\nSetting list applied to character: ");
    for (int index = 0; index < list.count(); index++) {
        const settingsInfo& setting = list[index];
        if (!setting.settingEnabled) continue;
        // The kinds are tested independently, not as alternatives, so one setting can push several
        // values in a single pass.
        if (setting.useBoolState) {
            setting.eventToSetBoolState(setting.boolState);
            markFirstTarget(setting.eventToSetBoolState);
            report(setting, toText(setting.boolState));
        }
        if (setting.useFloatValue) {
            setting.eventToSetFloatValue(setting.floatValue);
            markFirstTarget(setting.eventToSetFloatValue);
            report(setting, toText(setting.floatValue));
        }
        if (setting.useStringValue) {
            setting.eventToSetStringValue(setting.stringValue);
            markFirstTarget(setting.eventToSetStringValue);
            report(setting, setting.stringValue);
        }
        if (setting.useVector3Value) {
            setting.eventToSetVector3Value(setting.vector3Value);
            markFirstTarget(setting.eventToSetVector3Value);
            report(setting, toText(setting.vector3Value));
        }
        if (setting.useRegularValue) {
            // An on/off setting passes no argument: the value picks which of the two lists runs,
            // and only that list's target is marked.
            const CallbackList<>& chosen =
                setting.regularValue ? setting.eventToEnableActiveValue : setting.eventToDisableActiveValue;
            chosen();
            markFirstTarget(chosen);
            report(setting, toText(setting.regularValue));
        }
    }
    Log::debug("Character Settings Applied");
    VLM_Utils::updateDirtyScene("Updated Settings", nullptr);
}

}  // namespace characterSettings

}  // namespace Velmora
