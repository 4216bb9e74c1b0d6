#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Video/VideoPlayer.h"
#include "framework/TutorialSystem/playerTutorialSystem.h"
#include "framework/TutorialSystem/tutorialUISystem.h"

namespace Velmora {

using namespace engine;

void playerTutorialSystem::playTutorialVideo(Shared<tutorialInfo> newTutorialInfo) {
    stopTutorialVideo();
    restart(videoCoroutine, tutorialVideoRoutine(std::move(newTutorialInfo)));
}

Ref<VideoPlayer> playerTutorialSystem::videoPlayer() const {
    const Ref<Transform> panel = mainTutorialUISystem ? mainTutorialUISystem->getMainVideoPlayerPanel() : nullptr;
    return panel ? panel->object().getComponent<VideoPlayer>() : nullptr;
}

void playerTutorialSystem::stopTutorialVideo() {
    if (currentTutorialInfo && currentTutorialInfo->containsVideo) {
        const Ref<VideoPlayer> player = videoPlayer();
        if (player && player->isPlaying()) {
            player->stop();
            if (videoAudioSource) videoAudioSource->stop();
        }
    }
    videoCoroutine.stop();
}

/// Plays the current page's video to its end, again while it loops, and turns the page at the end when the tutorial
/// asks for it. The page's own video then takes over.
Routine playerTutorialSystem::tutorialVideoRoutine(Shared<tutorialInfo> tutorial) {
    if (tutorial->currentVideoIndex >= tutorial->videoInfoList.count()) co_return;

    const Ref<VideoPlayer> player = videoPlayer();
    if (!player) {
        co_await nextFrame();
        if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
        co_return;
    }

    const tutorialInfo::videoInfo video = tutorial->videoInfoList[tutorial->currentVideoIndex];
    if (!video.videoFile) {
        Log::error("The video \"{}\" of the tutorial \"{}\" has no file.", video.Name, tutorial->Name);
        co_return;
    }
    // The routine sees the end and starts the video again itself, so that a looping video can still turn the page.
    player->loop = false;
    player->clip = video.videoFile;
    // Without its sound the source is left out, and stays silent.
    player->audioOutput = video.useVideoAudio ? videoAudioSource : nullptr;
    if (videoAudioSource) videoAudioSource->volume = video.useVideoAudio ? video.videoAudioVolume : 0;
    player->prepare();
    while (!player->isPrepared()) co_await nextFrame();

    player->targetPicture = video.videoRawImage;
    if (video.videoRawImage) video.videoRawImage->setTexture(player->texture());
    // With an audio output the player plays the source itself, in step with the picture.
    player->play();

    while (true) {
        do co_await nextFrame();
        while (player->isPlaying());
        if (video.loopVideo) player->play();
        if (tutorial->setNextPanelWhenVideoEnds) {
            setNextPanelOnTutorial();
            co_return;
        }
        if (!video.loopVideo) co_return;
    }
}

}  // namespace Velmora
