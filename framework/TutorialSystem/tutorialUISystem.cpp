/*
 * Copies each tutorial's own opening sound, where it has one, into its audio element at start.
 * Openings by name go on to the player's tutorial system, which is first told that the request is
 * an editor one.
 */
#include "framework/TutorialSystem/tutorialUISystem.h"

#include "engine/Scene/Scene.h"
#include "framework/TutorialSystem/playerTutorialSystem.h"

namespace Velmora {

using namespace engine;

void tutorialUISystem::onStart() {
    for (const Shared<tutorialInfo>& tutorial : tutorialInfoList)
        if (tutorial->soundOnTutorialOpen) tutorial->onTutorialOpenAudioElement.clip = tutorial->soundOnTutorialOpen;
}

void tutorialUISystem::activateTutorialByName(const std::string& tutorialName) {
    if (!mainPlayerTutorialSystem) return;
    mainPlayerTutorialSystem->activatingTutorialByNameFromEditor();
    mainPlayerTutorialSystem->activateTutorialByName(tutorialName);
}

void tutorialUISystem::searchPlayerTutorialSystem() {
    // A system that is already set is kept; in both cases it receives a reference back to this
    // screen.
    if (!mainPlayerTutorialSystem) mainPlayerTutorialSystem = findComponent<playerTutorialSystem>();
    if (mainPlayerTutorialSystem) mainPlayerTutorialSystem->setTutorialUISystem(Ref<tutorialUISystem>(this));
}

}  // namespace Velmora
