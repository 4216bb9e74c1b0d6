/*
 * Turns the device names set below a layout into prompt text. onCreate finds the layout among the
 * parents, gathers its postprocessors once and subscribes to two of its device changes. Each
 * change calls UpdatePrompts with the names of the device objects to look for, and that walks the
 * gathered inputs and has promptOf write each device's part of the line. The names are read anew
 * at every change, but an input added to the layout later is not listed.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalPromptsUI.h"

#include <typeinfo>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/LayoutSwitchUI.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalAxisController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalDirection2DController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Postprocessors/InputPostprocessController.h"

using namespace engine;

namespace Fundamentals {

namespace {

/// A device's input as a player calls it: the engine's pointer axes are simply the mouse; keys keep their names.
std::string readable(const std::string& name) {
    if (name == "Mouse X" || name == "Mouse Y") return "mouse";
    return name;
}

/// "A/D" for two names, "E" for one given twice.
std::string pair(const std::string& negative, const std::string& positive) {
    const std::string shownNegative = readable(negative), shownPositive = readable(positive);
    // The names are compared as shown, not as given, so "Mouse X" with "Mouse Y" also gives a
    // single "mouse".
    return shownNegative == shownPositive ? shownPositive : shownNegative + "/" + shownPositive;
}

/// What one device adds to its input's line; only the exact classes of the mechanical devices print anything.
std::string promptOf(const InputComponentController& device) {
    // The casts below rest on this exact match: a class derived from one of the three matches none
    // of them and adds nothing.
    const std::type_info& type = typeid(device);
    if (type == typeid(MechanicalButtonController)) {
        const auto& button = static_cast<const MechanicalButtonController&>(device);
        // The leading space parts the name from the "=" or from the device before it: "Jump ="
        // becomes "Jump = Space".
        return button.Name.empty() ? "" : " " + button.Name;
    }
    if (type == typeid(MechanicalAxisController)) {
        const auto& axis = static_cast<const MechanicalAxisController&>(device);
        // One missing name drops the whole prompt, so that no half such as "A/" is shown.
        if (axis.NegativeName.empty() || axis.PositiveName.empty()) return "";
        return " " + pair(axis.NegativeName, axis.PositiveName);
    }
    if (type == typeid(MechanicalDirection2DController)) {
        const auto& direction = static_cast<const MechanicalDirection2DController&>(device);
        for (const std::string* name : {&direction.HorizontalNegativeName, &direction.HorizontalPositiveName,
                                        &direction.VerticalNegativeName, &direction.VerticalPositiveName})
            if (name->empty()) return "";
        const std::string horizontal = pair(direction.HorizontalNegativeName, direction.HorizontalPositiveName);
        // A, D, S and W make "A/D" and "S/W", which join as "A/D/S/W".
        const std::string vertical = pair(direction.VerticalNegativeName, direction.VerticalPositiveName);
        // Both ways on one device, as the mouse's two axes are, read as that device once: "Look = mouse".
        return " " + (horizontal == vertical ? horizontal : horizontal + "/" + vertical);
    }
    return "";
}

}  // namespace

void MechanicalPromptsUI::onCreate() {
    label = getComponent<Label>();
    const Ref<LayoutSwitchUI> layout = getComponentInParent<LayoutSwitchUI>();
    postprocessors = layout->getComponentsInChildren<InputPostprocessController>();
    layout->OnGamepadInput.subscribe(this, [this] { UpdatePrompts({"Gamepad"}); });
    // An input may have a device under either name, so both go in one call; their order here is
    // their order on the line.
    layout->OnKeyboardMouseInput.subscribe(this, [this] { UpdatePrompts({"Keyboard", "Mouse"}); });
}

void MechanicalPromptsUI::UpdatePrompts(const List<std::string>& filters) {
    // Without any inputs the label keeps the text it has.
    if (postprocessors.empty()) return;

    std::string text;
    for (const Ref<InputPostprocessController>& postprocessor : postprocessors) {
        text += postprocessor->AvatarInputName + " =";
        for (const std::string& filter : filters) {
            // An input need not have a device of every name. A missing one adds nothing, and the
            // line may then end at its "=".
            const Ref<Transform> device = postprocessor->transform().find(filter);
            if (device) text += promptOf(*device->getComponent<InputComponentController>());
        }
        text += "\n";
        label->text = text;
    }
}

}  // namespace Fundamentals
