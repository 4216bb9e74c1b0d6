/*
 * Keeps a reference to the current manager and copies settings out of the templates below it.
 * onCreate sets the reference, Instance hands it out, and ApplyInputConfiguration finds a template
 * by its path and copies it by reflection.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputConfigurationStandard/ManagerInputController.h"

#include "engine/Reflection/View.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

using namespace engine;

namespace Fundamentals {

namespace {

Ref<ManagerInputController> instance;
const StateReset reset([] { instance = nullptr; });

}  // namespace

// Null until a manager's onCreate has run, so callers must check it.
Ref<ManagerInputController> ManagerInputController::Instance() {
    return instance;
}

void ManagerInputController::onCreate() {
    instance = *this;
}

bool ManagerInputController::ApplyInputConfiguration(InputComponentController& target, int playerIndex,
                                                     std::string_view inputName, std::string_view deviceName) const {
    // Each step down is taken only if the one before found its object: player 0, "Look" and
    // "Mouse" lead through "Player0" and "Look" to "Mouse".
    Ref<Transform> place = transform().find(fmt::format("Player{}", playerIndex));
    if (place) place = place->find(inputName);
    if (place) place = place->find(deviceName);
    const Ref<InputComponentController> model = place ? place->getComponent<InputComponentController>() : nullptr;
    if (!model) return false;

    const reflection::View to = reflection::View::of(target);
    const reflection::View from = reflection::View::of(*model);
    // Copying the fields of one class onto another would write past them.
    if (&to.type() != &from.type()) return false;
    for (const reflection::Field& field : to.type().fields())
        if (field.isPublic) to.field(field).assign(from.field(field));
    return true;
}

}  // namespace Fundamentals
