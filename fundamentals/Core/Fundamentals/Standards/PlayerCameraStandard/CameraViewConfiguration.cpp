/*
 * Finds view modes by key, copies the chosen settings into the camera controller below the avatar,
 * and steps through the modes marked for the selection cycle. The cycle keeps an index of its own,
 * which setActiveMode leaves alone, so ReturnToCycle can find its place again.
 */
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewConfiguration.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewController.h"

using namespace engine;

namespace Fundamentals {

void CameraViewConfiguration::setActiveMode(std::string mode) {
    // Looked up on each call, since the rig can move from one avatar to another.
    camController = getComponentInChildren<CameraViewController>(Inactive::Include);
    if (!camController) return;

    if ((*this)[mode])
        ActiveMode = std::move(mode);
    else if (!(*this)[ActiveMode] && !Configurations.empty())
        ActiveMode = Configurations[0].key;

    // The camera gets a copy, so later edits to the entry reach it only through another call.
    if (const CameraConfiguration* settings = (*this)[ActiveMode]) camController->Mode = *settings;
    OnActiveModeSwitched(ActiveMode);
}

const CameraConfiguration* CameraViewConfiguration::operator[](std::string_view key) const {
    for (const Entry& entry : Configurations)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

bool CameraViewConfiguration::isInCycle(int index) const {
    return Configurations.hasIndex(index) && Configurations[index].value.IsInSelectionCycle;
}

void CameraViewConfiguration::SelectInCycle(bool scrollForward) {
    if (!isInCycle(cycleActiveMode)) return;

    const int count = Configurations.count();
    // Adding count - 1 steps back without a negative remainder: with 3 modes, 0 goes to (0 + 2) %
    // 3 = 2. The loop ends because the starting mode is itself in the cycle.
    do cycleActiveMode = (cycleActiveMode + (scrollForward ? 1 : count - 1)) % count;
    while (!isInCycle(cycleActiveMode));
    setActiveMode(Configurations[cycleActiveMode].key);
}

void CameraViewConfiguration::ReturnToCycle() {
    if (isInCycle(cycleActiveMode)) setActiveMode(Configurations[cycleActiveMode].key);
}

}  // namespace Fundamentals
