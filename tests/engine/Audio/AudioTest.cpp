/*
 * Plays generated tones through the engine and measures them in the captured mix. Sounds that are
 * compared have different frequencies, so one recording tells how loud each of them is. A test
 * starts the capture, sets up its sources and calls listen, which runs frames and collects the
 * samples mixed meanwhile. Playing time and file reading are checked as well, and the last test
 * opens the default device in a separate process.
 */
#include "engine/Audio/Audio.h"
#include "engine/Audio/Private/SoundDevice.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

constexpr int rate = 48000;

// Makes a 16-bit sine with one channel. `level` is its peak, so 0.25 reaches about 8191. The clip
// loops without a click when it holds whole waves: 400 Hz over 0.1 s makes 40.
Shared<AudioClip> tone(float hertz, float seconds, float level = 0.25f) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < seconds * rate; ++frame)
        samples.push_back(static_cast<std::int16_t>(std::sin(2 * pi * hertz * frame / rate) * level * 32767));
    return makeShared<AudioClip>(std::move(samples), 1, rate);
}

/// A stretch of the real mix.
struct Recording {
    std::vector<float> samples;

    /// The amplitude of one frequency in one ear.
    float level(float hertz, int ear = 0) const {
        const std::size_t frames = samples.size() / 2;
        // Weighs one ear's samples with a cosine and a sine and takes the length of both sums, so
        // the tone's phase does not matter. An amplitude of 0.2 sums to 0.1 per frame, which the
        // factor 2 makes good. Other tones cancel out when the stretch holds whole waves of both,
        // as 0.1 s does for multiples of 10 Hz.
        Vec2 sum;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float phase = 2 * pi * hertz * frame / rate;
            sum += Vec2(std::cos(phase), std::sin(phase)) * samples[frame * 2 + ear];
        }
        return 2 * sum.length() / frames;
    }
};

class AudioTest : public EngineTest {
protected:
    /// Runs a tenth of a second, after a moment in which changes settle.
    static Recording listen() {
        // Six frames of 48000 / 60 = 800 samples per ear make 4800, a tenth of a second. The
        // settling frames are captured too and thrown away, so the mix moves on with the game.
        constexpr int settling = 2, frames = 6;
        Recording recording;
        for (int frame = 0; frame < settling + frames; ++frame) {
            runFrames();
            const std::vector<float> piece = Audio::capture(rate / 60);
            if (frame >= settling) recording.samples.insert(recording.samples.end(), piece.begin(), piece.end());
        }
        return recording;
    }

    static AudioSource& hum(float hertz, Vec3 position = {}) {
        AudioSource& source = make<AudioSource>();
        source.transform().setPosition(position);
        source.clip = tone(hertz, 0.1f);
        source.loop = true;
        source.play();
        return source;
    }

    static constexpr float silence = 1e-3f;
    AudioListener& ears = make<AudioListener>();
};

TEST_F(AudioTest, VolumePitchPauseAndOneShotsReachTheMix) {
    Audio::startCapture(rate);
    AudioSource& source = hum(400);
    const float full = listen().level(400);
    EXPECT_GT(full, 0.1f);

    source.volume = 0.5f;
    Audio::setVolume(0.5f);
    source.pitch = 2;
    source.playOneShot(tone(500, 2), 0.5f);
    // Pitch 2 raises the hum to 800 Hz and the one-shot to 1000. The source's and the global
    // volume give 0.5 * 0.5 = 1/4, and the one-shot's own 0.5 makes it 1/8.
    const Recording changed = listen();
    EXPECT_LT(changed.level(400), silence);
    EXPECT_NEAR(changed.level(800), full / 4, 0.003f);
    EXPECT_NEAR(changed.level(1000), full / 8, 0.003f);

    hum(300).ignoreListenerPause = true;
    Audio::setPaused(true);
    const Recording paused = listen();
    EXPECT_LT(paused.level(800), silence);
    EXPECT_NEAR(paused.level(300), full / 2, 0.003f);
    Audio::setPaused(false);
    // The one-shot goes on after the pause. Its 2 s last 1 s at pitch 2, longer than the
    // recordings so far.
    EXPECT_NEAR(listen().level(1000), full / 8, 0.003f);

    destroy(source.object());
    EXPECT_LT(listen().level(800), silence);
}

TEST_F(AudioTest, SoundsComeFromTheirSideAndFadeWithDistance) {
    Audio::startCapture(rate);
    // The ears look along x, so the first two sounds are straight ahead, 5 and 20 away: four times
    // as far is a quarter as loud. The sound at z -4 is on the right, which is ear 1.
    ears.transform().setPose({100, 0, 0}, Quat::euler(0, 90, 0));
    hum(400, {105, 0, 0});
    hum(500, {120, 0, 0});
    hum(600, {300, 0, 0});
    hum(700, {300, 0, 0}).spatialBlend = 0;
    Audio::playAt(tone(800, 1), {100, 0, -4});
    const Recording heard = listen();
    EXPECT_NEAR(heard.level(400, 0), heard.level(400, 1), silence);
    EXPECT_NEAR(heard.level(500), heard.level(400) / 4, silence);
    EXPECT_LT(heard.level(600), silence);
    EXPECT_NEAR(heard.level(700), heard.level(400), silence);
    EXPECT_GT(heard.level(800, 1), heard.level(800, 0) * 3);
}

TEST_F(AudioTest, TheQuietestSoundWaitsForAVoice) {
    Audio::startCapture(rate);
    const AudioSource& far = hum(100, {0, 0, 20});
    // The crowd's samples are fainter than the distant hum's, yet it must take the hum's voice:
    // the ranking goes by volume and distance, not by what a clip holds.
    const auto crowd = [] {
        for (int index = 0; index < Audio::voiceLimit; ++index) Audio::playAt(tone(1000 + 50 * index, 0.2f, 0.01f), {});
    };
    EXPECT_GT(listen().level(100), 0.02f);
    crowd();
    EXPECT_LT(listen().level(100), silence);
    EXPECT_TRUE(far.isPlaying());
    // The crowd's 0.2 s are 12 frames and a recording runs 8, so it ends within this second one.
    listen();
    EXPECT_GT(listen().level(100), 0.02f);
    EXPECT_EQ(Audio::playingCount(), 1);
}

TEST_F(AudioTest, PlayingFollowsRealTimeWithOrWithoutADevice) {
    Time::setScale(0);
    for (const bool hasDevice : {false, true}) {
        if (hasDevice) Audio::startCapture(rate);
        AudioSource& source = make<AudioSource>();
        // One second at pitch 2 lasts 30 frames. After 15 the clip stands at 0.5 s and the pause
        // adds nothing; 14 more leave it one frame short, and another 2 take it past the end.
        source.clip = tone(400, 1);
        source.pitch = 2;
        source.play();
        runFrames(15);
        source.pause();
        runFrames(60);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
        source.play();
        runFrames(14);
        EXPECT_TRUE(source.isPlaying());
        runFrames(2);
        EXPECT_FALSE(source.isPlaying());

        source.playOneShot(source.clip);
        EXPECT_TRUE(source.isPlaying());
        source.object().setActive(false);
        source.play();
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioTest, ReadsAWavFileAndKeepsSilentForADamagedOne) {
    using namespace std::string_literals;
    // The s suffix keeps the whole text; without it the string would end at the first zero byte.
    const std::string wav =
        "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1f\0\0\0\x7d\0\0\x04\0\x10\0"
        "data\x08\0\0\0\x01\0\xff\x7f\0\x80\xfe\xff"s;
    ContentFiles::provide("good.wav", wav);
    const Shared<AudioClip> clip = loadAsset<AudioClip>("good.wav");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_TRUE(std::ranges::equal(clip->samples(), std::array{1, 32767, -32768, -2}));

    ContentFiles::provide("bad.wav", wav.substr(0, 20));
    expectError("bad.wav");
    Audio::startCapture(rate);
    spawnFromText("AudioSource: {clip: bad.wav, loop: true, playOnEnable: true}");
    EXPECT_LT(listen().level(400), silence);
    EXPECT_EQ(Audio::playingCount(), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// On a machine without a sound device the libraries print several lines of their own; the log says it in one. In a
// process of its own, since the sound library reads its log level at its first call.
TEST(SoundDeviceReports, AreKeptFromTheTerminalUnlessAskedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child passes what it caught to stdout and tells by its exit code whether there was
    // anything. The inner braces close the device before the text is read, so lines printed on
    // closing count too.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStderr();
            { const std::unique_ptr<SoundDevice> device = SoundDevice::openDefault(2, false); }
            const std::string printed = testing::internal::GetCapturedStderr();
            std::fputs(printed.c_str(), stdout);
            std::exit(printed.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
