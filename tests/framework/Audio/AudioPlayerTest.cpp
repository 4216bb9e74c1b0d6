/*
 * Checks how a sound described by an AudioElement reaches an engine AudioSource, or an outside
 * audio system when its play method is External. The tests share one source, the object it sits on
 * and a blank element, and pass the last two to the static AudioPlayer calls. The element keeps
 * the source that played it, so the order of calls within a test matters. Later tests cover the
 * single AudioManager and a holder that plays its element from its own object.
 */
#include "framework/Audio/AudioPlayer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "framework/Audio/AudioElementHolder.h"
#include "framework/Audio/AudioManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora::Audio {
namespace {

using namespace engine;

// One value of 1000 per sample, 8000 samples to the second: beep() holds 8000 samples and
// beep(0.5f) 4000.
Shared<AudioClip> beep(float seconds = 1) {
    return makeShared<AudioClip>(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000), 1000), 1, 8000);
}

/// Notes what reaches the outside audio system.
class RecordingPlayer : public Component, public IExternalAudioPlayer {
public:
    std::vector<std::string> calls;

    // Reads the element, so it must not be null here; the other calls ignore theirs.
    void Play(AudioElement* element, Ref<SceneObject>) override { calls.push_back("Play " + element->audioEventName); }
    void PlayOneShot(AudioElement*, Ref<SceneObject>, float volumeScale) override {
        calls.push_back(fmt::format("PlayOneShot {}", volumeScale));
    }
    void Stop(AudioElement*, Ref<SceneObject>) override { calls.push_back("Stop"); }
    void Pause(AudioElement*, Ref<SceneObject>) override { calls.push_back("Pause"); }
    void UnPause(AudioElement*, Ref<SceneObject>) override { calls.push_back("UnPause"); }
};

class AudioPlayerTest : public EngineTest {
protected:
    AudioSource& source = make<AudioSource>();
    Ref<SceneObject> speaker = source.object();
    AudioElement element;
};

TEST_F(AudioPlayerTest, PlaysTheElementsClipOrElseTheSourcesOwn) {
    const Shared<AudioClip> own = beep(), other = beep();
    source.clip = own;
    AudioPlayer::Play(&element, speaker);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip, own);
    EXPECT_EQ(element.audioSource, Ref(source));

    element.clip = other;
    AudioPlayer::Play(&element, speaker);
    EXPECT_EQ(source.clip, other);
    AudioPlayer::Pause(&element, speaker);
    EXPECT_FALSE(source.isPlaying());
    AudioPlayer::UnPause(&element, speaker);
    EXPECT_TRUE(source.isPlaying());
    AudioPlayer::Stop(&element, speaker);
    EXPECT_FALSE(source.isPlaying());
    // A null element must simply be put up with; reaching the end of the test is the check.
    AudioPlayer::Play(nullptr, speaker);
}

TEST_F(AudioPlayerTest, PlaysOneShotsOnlyWithAClipOnAnEnabledSource) {
    AudioPlayer::PlayOneShot(&element, speaker, 1);
    EXPECT_FALSE(source.isPlaying());
    element.clip = beep();
    // The clip is now there, so only the disabled source can keep both calls silent.
    source.setEnabled(false);
    AudioPlayer::PlayOneShot(&element, speaker, 1);
    AudioPlayer::Play(&element, speaker);
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    AudioPlayer::PlayOneShot(&element, speaker, 0.5f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioPlayerTest, KeepsTheFirstSourceItFound) {
    AudioSource& elsewhere = make<AudioSource>();
    element.clip = beep();
    AudioPlayer::Play(&element, speaker);
    AudioPlayer::Stop(&element, speaker);
    // The element still refers to the source from the first Play, and that outweighs the object
    // passed here.
    AudioPlayer::Play(&element, elsewhere.object());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(elsewhere.isPlaying());

    // A new element with no source remembered; it has a clip, so only the method None explains the
    // silence.
    AudioElement silent{AudioPlayMethod::None, "", beep()};
    AudioPlayer::Play(&silent, elsewhere.object());
    EXPECT_FALSE(elsewhere.isPlaying());
}

TEST_F(AudioPlayerTest, RoutesExternalSoundsToTheManagersPlayer) {
    element.audioPlayMethod = AudioPlayMethod::External;
    element.audioEventName = "Footstep";
    element.clip = beep();
    // No manager exists yet: the sound is dropped and does not fall back on the clip.
    AudioPlayer::Play(&element, speaker);
    EXPECT_FALSE(source.isPlaying());

    SceneObject& holder = SceneObject::create("Audio");
    const RecordingPlayer& outside = holder.addComponent<RecordingPlayer>();
    holder.addComponent<AudioManager>();
    AudioPlayer::Play(&element, speaker);
    AudioPlayer::PlayOneShot(&element, speaker, 0.5f);
    AudioPlayer::Stop(&element, speaker);
    AudioPlayer::Pause(&element, speaker);
    AudioPlayer::UnPause(&element, speaker);
    EXPECT_EQ(outside.calls,
              (std::vector<std::string>{"Play Footstep", "PlayOneShot 0.5", "Stop", "Pause", "UnPause"}));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlayerTest, ASecondManagerRemovesItself) {
    AudioManager& first = make<AudioManager>();
    SceneObject& second = SceneObject::create("Second");
    second.addComponent<AudioManager>();
    runFrames(1);
    EXPECT_EQ(AudioManager::Instance(), Ref(first));
    EXPECT_FALSE(second.getComponent<AudioManager>());
    // Only the surplus component goes; its object stays.
    EXPECT_TRUE(Ref(second));
    // Clears the shared instance even though the first manager is still in the scene.
    AudioManager::Init();
    EXPECT_FALSE(AudioManager::Instance());
}

TEST_F(AudioPlayerTest, AHolderPlaysOnBehalfOfItsOwnObject) {
    AudioElementHolder& holder = speaker->addComponent<AudioElementHolder>();
    holder.audioElement.clip = beep();
    AudioElementHolderPlayer& remote = make<AudioElementHolderPlayer>();
    // The remote sits on an object of its own, yet the sound comes from the speaker, where the
    // holder is.
    remote.audioElementHolder = holder;
    remote.PlayOneShot();
    EXPECT_TRUE(source.isPlaying());
    remote.Stop();
    EXPECT_FALSE(source.isPlaying());
    remote.Play();
    EXPECT_EQ(source.clip, holder.audioElement.clip);
}

}  // namespace
}  // namespace Velmora::Audio
