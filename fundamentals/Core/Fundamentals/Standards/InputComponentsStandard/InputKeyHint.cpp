#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputKeyHint.h"

#include "engine/Reflection/TypeOf.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/KeyBinding.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"

using namespace engine;

namespace Fundamentals {

namespace {

/// A key's name as the game's own buttons show it ("Shift", "LMB"); a name that is no key stays as it is.
std::string hintOf(const std::string& deviceName) {
    if (deviceName == "None") return {};
    const reflection::Enumerator* key = reflection::typeOf<Key>().findEnumerator(deviceName);
    return key ? shortName(static_cast<Key>(key->value)) : deviceName;
}

}  // namespace

void InputKeyHint::onStart() {
    hub = transform().parent()->getComponent<InputHubController>();
    keyPress = getComponent<KeyPress>();
}

void InputKeyHint::onUpdate() {
    // A key bound in play, as a rebinding does, shows at once: the binding is read again every frame.
    const Ref<MechanicalButtonController> key = hub ? hub->Keyboard.as<MechanicalButtonController>() : nullptr;
    keyPress->hint = key ? hintOf(key->Name) : "";
}

}  // namespace Fundamentals
