#pragma once

#include <string>

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class RawPicture;
class VideoClip;
}  // namespace engine

namespace Velmora {

/// One tutorial: a named run of pages shown over the game, each page with a video if the tutorial has them. The
/// scene's tutorial UI keeps the records, and a player's tutorial system shares them, so a tutorial once played stays
/// played for as long as the UI lives.
struct tutorialInfo {
    /// A page of the tutorial.
    struct panelInfo {
        std::string Name;
        Ref<SceneObject> panelGameObject;
    };

    /// The video of one page.
    struct videoInfo {
        std::string Name = "New Video";
        Ref<engine::RawPicture> videoRawImage;  ///< Shows the video.
        Shared<engine::VideoClip> videoFile;
        bool useVideoAudio = true;  ///< Off, the video plays silent.
        float videoAudioVolume = 1;
        bool loopVideo = true;  ///< Starts again when it ends.
    };

    std::string Name;  ///< Matched exactly.
    Ref<SceneObject> panelGameObject;  ///< Shown while the tutorial is open.
    List<panelInfo> tutorialPanelList;  ///< The pages, in order.
    bool unlockCursorOnTutorialActive = false;  ///< Shows the cursor while open.
    bool useActionButtonToMoveThroughTutorial = false;  ///< `callNextTutorialPanel` turns the pages.
    bool pressAnyButtonToNextTutorial = false;  ///< Any key, mouse button or pad button turns the pages.
    float timeToEnableKeys = 1;  ///< Real seconds after the opening during which presses are ignored.
    float openTutorialDelay = 0;  ///< Game seconds between the request and the opening.
    bool setCustomTimeScale = false;  ///< Runs the game at `customTimeScale` while open.
    float customTimeScale = 0;

    bool useSoundOnTutorialOpen = false;
    Shared<engine::AudioClip> soundOnTutorialOpen;
    Audio::AudioElement onTutorialOpenAudioElement;  ///< What is played; it takes the clip above when that is set.

    bool playTutorialOnlyOnce = false;  ///< Not opened again while the game runs once it has been shown.
    bool tutorialPlayed = false;

    bool containsVideo = false;  ///< The pages have videos.
    List<videoInfo> videoInfoList;  ///< One for each page, in page order.
    bool setNextPanelWhenVideoEnds = false;  ///< The page turns when its video ends.
    int currentVideoIndex = 0;  ///< The video of the page shown.
};

}  // namespace Velmora
