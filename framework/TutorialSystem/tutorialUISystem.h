#pragma once

#include "framework/TutorialSystem/tutorialInfo.h"

namespace Velmora {

class playerTutorialSystem;

/// The scene's tutorial screen: the tutorials and their pages, the panel that the pause manager treats as an open
/// player menu, and the video player with its sound. A player's `playerTutorialSystem` finds it and opens its tutorials
/// by name; the screen can also open one itself, again and again, with `activateTutorialByName`.
class tutorialUISystem : public engine::Component {
public:
    List<Shared<tutorialInfo>> tutorialInfoList;
    Ref<Transform> tutorialsPanel;  ///< Handed to the pause manager as the menu's parent, where the blur goes.
    Ref<engine::AudioSource> videoAudioSource;  ///< Plays the videos' sound.
    Ref<Transform> mainVideoPlayerPanel;  ///< Carries the `VideoPlayer`.
    /// The player's, for the screen's own openings: set in the scene, or found when the player makes the screen.
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;

    /// Opens the tutorial as a replay: one shown only once opens again, and it is not marked as played by opening.
    void activateTutorialByName(const std::string& tutorialName);
    /// Takes the scene's first player tutorial system unless one is set, and becomes its tutorial UI.
    void searchPlayerTutorialSystem();

    Ref<Transform> getTutorialsPanel() const { return tutorialsPanel; }
    Ref<engine::AudioSource> getVideoAudioSource() const { return videoAudioSource; }
    Ref<Transform> getMainVideoPlayerPanel() const { return mainVideoPlayerPanel; }
    const List<Shared<tutorialInfo>>& getTutorialInfoList() const { return tutorialInfoList; }

protected:
    void onStart() override;
};

}  // namespace Velmora
