/*
 * Plays a baked clip of three seconds and checks the time, the frame and the pixels that
 * VideoPlayer shows, along with its sound and its end signal. The fixture makes players on the
 * baked clip and can count how often one reports its end. A test then calls play, pause, stop or
 * setTime, lets the engine's clock run, and compares a few pixels with known colours. The jump
 * button serves as a clock within the picture, since it is lit during only four of the 45 frames.
 */
#include "engine/Assets/Image.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Error.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Texture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Video/VideoClip.h"
#include "engine/Video/VideoPlayer.h"
#include "tests/engine/Ui/UiTest.h"

namespace engine {
namespace {

constexpr std::string_view bakedClip = "framework/art/tutorials/jumpOverCrate.ogv";

// Pixels of the baked clip, from its lower left: open sky, and the jump button, which is lit from 0.75 s to 1.05 s.
constexpr int skyX = 10, skyY = 170, buttonX = 282, buttonY = 22;
const Color sky{0.525f, 0.773f, 0.949f}, lit{0.976f, 0.698f, 0.2f}, unlit{0.22f, 0.235f, 0.29f};

// Compares the three channels and ignores alpha. Theora compresses with loss, so each channel may
// be off by just under 0.06, about 15 steps of 255.
testing::AssertionResult looksLike(Color actual, Color expected) {
    const float tolerance = 0.06f;
    if (std::abs(actual.r - expected.r) < tolerance && std::abs(actual.g - expected.g) < tolerance &&
        std::abs(actual.b - expected.b) < tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.r << ", " << actual.g << ", " << actual.b << " for "
                                       << expected.r << ", " << expected.g << ", " << expected.b;
}

class VideoPlayerTest : public UiTest {
protected:
    VideoPlayer& makePlayer(bool playOnEnable = false) {
        return make<VideoPlayer>([&](VideoPlayer& player) {
            player.clip = loadAsset<VideoClip>(bakedClip);
            player.playOnEnable = playOnEnable;
        });
    }

    // Counts the ends in the fixture's own counter, and keeps the connection in the fixture beside
    // it.
    VideoPlayer& makeCountedPlayer() {
        VideoPlayer& player = makePlayer();
        endedConnections.push_back(player.onEnded.connect([this] { ++endings; }));
        return player;
    }

    // Reads the picture that the texture holds now, so it shows what the last play, stop or
    // setTime led to.
    static Color buttonOf(const VideoPlayer& player) { return player.texture()->image()->pixel(buttonX, buttonY); }

    int endings = 0;
    std::vector<Connection> endedConnections;
};

TEST_F(VideoPlayerTest, TheBakedClipDecodesToItsPictures) {
    const Shared<VideoClip> clip = loadAsset<VideoClip>(bakedClip);
    EXPECT_EQ(clip->width(), 320);
    EXPECT_EQ(clip->height(), 180);
    EXPECT_FLOAT_EQ(clip->frameRate(), 15);
    EXPECT_EQ(clip->frameCount(), 45);
    // 45 frames at 15 a second last 3 seconds.
    EXPECT_FLOAT_EQ(clip->length(), 3);

    VideoPlayer& player = makePlayer();
    // The frames on both sides of each change. Lit from 0.75 s to 1.05 s means 11.25 to 15.75 in
    // frames, so frame 12 at 0.8 s is the first lit one and frame 15 at 1 s the last.
    const struct {
        int frame;
        Color button;
    } frames[] = {{0, unlit}, {11, unlit}, {12, lit}, {15, lit}, {16, unlit}, {44, unlit}};
    for (const auto& expected : frames) {
        // The time lies exactly on the frame's start, and rounding must not drop it to the frame
        // before. The player was never started, so setting the time alone has to bring the
        // picture.
        player.setTime(static_cast<float>(expected.frame) / 15);
        EXPECT_EQ(player.frame(), expected.frame);
        EXPECT_TRUE(looksLike(player.texture()->image()->pixel(skyX, skyY), sky)) << "frame " << expected.frame;
        EXPECT_TRUE(looksLike(buttonOf(player), expected.button)) << "frame " << expected.frame;
    }
    // Going back decodes again from the start.
    player.setTime(0.9f);
    EXPECT_TRUE(looksLike(buttonOf(player), lit));
}

TEST_F(VideoPlayerTest, PlaysOnTheEngineClockAndEndsOnce) {
    VideoPlayer& player = makeCountedPlayer();
    EXPECT_FALSE(player.isPrepared());
    player.play();
    EXPECT_TRUE(player.isPrepared());
    run(1s);
    EXPECT_NEAR(player.time(), 1, 0.02f);
    EXPECT_EQ(player.frame(), 15);
    EXPECT_TRUE(looksLike(buttonOf(player), lit));
    EXPECT_EQ(endings, 0);

    // 3.5 s in all, past the end: the time stays at the clip's length and the picture at the last
    // frame, 44, instead of a frame 45 that does not exist.
    run(2.5s);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 3);
    EXPECT_EQ(player.frame(), 44);
    // A further second at the end must not report the end again.
    run(1s);
    EXPECT_EQ(endings, 1);

    // Playing after the end starts again.
    player.play();
    // The rewind happens within play itself, before the engine runs another frame.
    EXPECT_EQ(player.frame(), 0);
    run(3.1s);
    EXPECT_EQ(endings, 2);
}

TEST_F(VideoPlayerTest, LoopsRoundAndEndsAtEachRound) {
    VideoPlayer& player = makeCountedPlayer();
    player.loop = true;
    player.play();
    // 7 s are two full rounds of 3 s and one second of the third, hence two ends and a time of 1.
    run(7s);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(endings, 2);
    EXPECT_NEAR(player.time(), 1, 0.02f);
    EXPECT_TRUE(looksLike(buttonOf(player), lit));
}

TEST_F(VideoPlayerTest, PausesStopsAndRestarts) {
    VideoPlayer& player = makeCountedPlayer();
    player.play();
    run(0.5s);
    player.pause();
    EXPECT_TRUE(player.isPaused());
    run(1s);
    EXPECT_NEAR(player.time(), 0.5f, 0.02f);

    // Playing after a pause goes on from 0.5 s, so half a second more reaches 1 s, where the
    // button is lit.
    player.play();
    run(0.5s);
    EXPECT_NEAR(player.time(), 1, 0.02f);
    EXPECT_TRUE(looksLike(buttonOf(player), lit));

    // Stopping goes back to the start and shows the first picture at once, unlike a pause.
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0);
    EXPECT_TRUE(looksLike(buttonOf(player), unlit));
    run(1s);
    EXPECT_EQ(player.time(), 0);
    player.play();
    run(0.5s);
    EXPECT_NEAR(player.time(), 0.5f, 0.02f);
    // Neither a pause nor a stop counts as reaching the end.
    EXPECT_EQ(endings, 0);
}

TEST_F(VideoPlayerTest, GameTimeStandsStillAtScaleZeroAndRealTimeGoesOn) {
    // Only the first player is set to game time; the second keeps the default clock, which goes on
    // at scale 0.
    VideoPlayer& game = makePlayer();
    VideoPlayer& real = makePlayer();
    game.clock = VideoClock::GameTime;
    game.play();
    real.play();
    Time::setScale(0);
    run(1s);
    EXPECT_EQ(game.time(), 0);
    EXPECT_NEAR(real.time(), 1, 0.02f);

    // One second at half scale adds half a second to the game clock, which had stood at 0 until
    // now.
    Time::setScale(0.5f);
    run(1s);
    EXPECT_NEAR(game.time(), 0.5f, 0.02f);
    // The scale belongs to the whole engine and not to a player, so it goes back to 1.
    Time::setScale(1);
}

TEST_F(VideoPlayerTest, PlaysOnEnableAndStopsWhenDisabled) {
    VideoPlayer& player = makePlayer(true);
    runFrames();
    EXPECT_TRUE(player.isPlaying());
    run(0.5s);
    // Disabling works like a stop, time included, and a disabled player ignores play.
    player.setEnabled(false);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0);
    player.play();
    EXPECT_FALSE(player.isPlaying());

    player.playOnEnable = false;
    player.setEnabled(true);
    EXPECT_FALSE(player.isPlaying());
    // The component is still enabled here; an inactive object alone is enough to make play do
    // nothing.
    player.object().setActive(false);
    player.play();
    EXPECT_FALSE(player.isPlaying());
}

/// The loudness of a stretch of a sound.
float loudness(const AudioClip& sound, float from, float to) {
    // Root mean square of the samples, scaled so that full level is 1: a steady 16384 gives 0.5.
    // The stretch must lie within the sound and must not be empty, since the sum is divided by its
    // length.
    double sum = 0;
    // Seconds turn straight into sample indices, which holds for one channel only; the test below
    // checks for one first.
    const int first = static_cast<int>(from * sound.sampleRate()), last = static_cast<int>(to * sound.sampleRate());
    for (int index = first; index < last; ++index) sum += std::pow(sound.samples()[index] / 32768.0, 2);
    return static_cast<float>(std::sqrt(sum / (last - first)));
}

TEST_F(VideoPlayerTest, TheBakedClipCarriesItsSound) {
    const Shared<AudioClip> sound = loadAsset<VideoClip>(bakedClip)->sound();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels(), 1);
    EXPECT_NEAR(sound->length(), 3, 1e-3f);
    // Quiet in mid-air, loud at the landing.
    EXPECT_LT(loudness(*sound, 1.5f, 2.0f), 0.003f);
    EXPECT_GT(loudness(*sound, 2.2f, 2.4f), 0.03f);
}

TEST_F(VideoPlayerTest, KeepsTheSoundInStepWithThePicture) {
    VideoPlayer& player = makePlayer();
    AudioSource& output = player.object().addComponent<AudioSource>();
    player.audioOutput = &output;
    // Game time lets the scale stop the picture later on, to see whether the sound stops too.
    player.clock = VideoClock::GameTime;
    player.play();
    // Playing hands the clip's sound to the output, which was given none here.
    EXPECT_EQ(output.clip, player.clip->sound());
    run(1s);
    EXPECT_TRUE(output.isPlaying());
    EXPECT_NEAR(output.time(), player.time(), 0.1f);

    player.pause();
    EXPECT_FALSE(output.isPlaying());
    player.play();
    EXPECT_TRUE(output.isPlaying());

    // The picture stands at scale 0, and so does the sound; a jump in the picture takes the sound along.
    Time::setScale(0);
    run(0.5s);
    EXPECT_FALSE(output.isPlaying());
    Time::setScale(1);
    // The sound stood near 1 s, so within 0.2 s it has to jump along to about 2.2 s.
    player.setTime(2);
    run(0.2s);
    EXPECT_TRUE(output.isPlaying());
    EXPECT_NEAR(output.time(), player.time(), 0.1f);

    player.stop();
    EXPECT_FALSE(output.isPlaying());
    player.play();
    // From the start again and beyond the 3 s of the clip, so both picture and sound have run out.
    run(3.5s);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(output.isPlaying());
}

TEST_F(VideoPlayerTest, APictureWidgetShowsTheFrame) {
    spawnFromText("{tag: MainCamera, Camera: {background: Color, backgroundColor: '#000'}}");
    // Doubled braces come out of fmt as single ones; the one plain pair takes the clip's path.
    show(fmt::format(R"(
  Screen:
    Widget: {{size: [320, 180]}}
    RawPicture:
    VideoPlayer: {{clip: {}, targetPicture: ., playOnEnable: false}})",
                     bakedClip));
    VideoPlayer& player = get<VideoPlayer>("Screen");
    player.setTime(1);
    EXPECT_EQ(get<RawPicture>("Screen").texture, player.texture());

    // The widget lies in the middle of the screen, a pixel of the clip to a pixel of the screen.
    const auto onScreen = [](int x, int y) { return Graphics::screenshot()->pixel(480 + x, 270 + y); };
    EXPECT_TRUE(looksLike(onScreen(buttonX, buttonY), lit));
    EXPECT_TRUE(looksLike(onScreen(skyX, skyY), sky));
    // No new assignment is needed: after the stop the widget shows the first frame by itself.
    player.stop();
    EXPECT_TRUE(looksLike(onScreen(buttonX, buttonY), unlit));
}

}  // namespace
}  // namespace engine
