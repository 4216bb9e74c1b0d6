/*
 * Tests adverts, the analytics log and device calls by acting, letting time pass with run,
 * runFrames or runUntil where an effect needs it, and then checking what was signalled or stored.
 * The advert tests gather three signals in one string, so that their order and number are compared
 * at once.
 */
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Services/AdCard.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/Device.h"
#include "engine/Storage/Files.h"
#include "engine/Ui/Pointers.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

class AdvertisingTest : public EngineTest {
protected:
    Shared<Advertising> ads = Advertising::create();
    std::string heard;
    // Each handler adds a word and a space to heard. Members are destroyed in reverse order, so
    // the connections go before the string that their handlers write to.
    Connection connections[3] = {ads->rewardEarned.connect([this] { heard += "reward "; }),
                                 ads->closed.connect([this] { heard += "closed "; }),
                                 ads->failed.connect([this] { heard += "failed "; })};
};

TEST_F(AdvertisingTest, RunsOnRealTimeAndRewardsOnlyARewardedOne) {
    // Scaled time stands still here, so the advert must count real seconds. The two runs below end
    // 0.1 s before and 0.1 s after rewardedSeconds.
    Time::setScale(0);
    ads->show(AdKind::Rewarded);
    run(std::chrono::duration<double>(AdCard::rewardedSeconds - 0.1));
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(Pointers::isOverWidget({3, 3}));
    run(0.2s);
    EXPECT_EQ(heard, "reward closed ");
    EXPECT_FALSE(Pointers::isOverWidget({3, 3}));

    ads->show(AdKind::Interstitial);
    EXPECT_TRUE(runUntil([&] { return !ads->isShowing(); }));
    EXPECT_EQ(heard, "reward closed closed ");
}

TEST_F(AdvertisingTest, ASecondOneFailsAndSkippingForfeitsTheReward) {
    ads->show(AdKind::Rewarded);
    ads->show(AdKind::Interstitial);
    // The refusal is not signalled within show but in a later frame.
    EXPECT_EQ(heard, "");
    runFrames();
    EXPECT_EQ(heard, "failed ");

    InputFeed::tap(Key::Escape);
    run(10s);
    EXPECT_EQ(heard, "failed closed ");
}

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AnalyticsHoldsEventsUntilAllowedAndWritesOneLineForEach) {
    Analytics::logEvent("Take\ncoin", {{"Value", 2.7f}, {"Count", 3}, {"Name", "a\"\xff"}});
    EXPECT_FALSE(Files::exists(Analytics::file()));
    Analytics::setCollectionEnabled(true);
    // Off after a choice is not the same as no choice yet: the first event was held until
    // collection was allowed, but one logged now is lost.
    Analytics::setCollectionEnabled(false);
    Analytics::logEvent("Dropped");
    Analytics::setCollectionEnabled(true);

    const std::string text = Files::read(Analytics::file());
    EXPECT_EQ(text.substr(text.find("\"event\"")),
              R"("event":"Take\ncoin","parameters":{"Value":2.7,"Count":3,"Name":"a\"�"}})"
              "\n");
}

TEST_F(ServicesTest, AnalyticsStaysWithinItsBoundAndKeepsTheNewest) {
    Analytics::setCollectionEnabled(true);
    for (int index = 0; index < 200; ++index) Analytics::logEvent("Filler", {{"Text", std::string(10000, 'x')}});
    Analytics::logEvent("Newest");

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) total += entry.file_size();
    EXPECT_LE(total, 2 * Analytics::largestFileBytes);
    EXPECT_NE(Files::read(Analytics::file()).find("Newest"), std::string::npos);
}

TEST_F(ServicesTest, TheIdentifierOutlastsTheRun) {
    const std::string first = Device::identifier();
    restart();
    // An identifier derived from the seed would change here, so an equal one must have been
    // stored.
    ++options().seed;
    EXPECT_EQ(Device::identifier(), first);
    --options().seed;
    EXPECT_EQ(first.size(), 32u);
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Device::openWebAddress("https://example.org/a?b=c"));
    EXPECT_TRUE(Device::openWebAddress("HTTP://example.org"));
    expectError("no http or https address");
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "https://", "http:///x", "http://a b", "http://a\nb"})
        EXPECT_FALSE(Device::openWebAddress(address)) << address;
}

TEST_F(ServicesTest, AVibrationPatternRestsShakesAndRepeatsUntilStopped) {
    Device::vibratePattern({100, 100}, 0);
    // Rest and shake last 100 ms each, so the checks fall in mid-step, at 50, 150, 250 and 350 ms.
    run(50ms);
    for (const bool shaking : {false, true, false, true}) {
        EXPECT_EQ(Device::isVibrating(), shaking);
        run(100ms);
    }
    // At 450 ms the pattern rests, so shaking now shows that the single vibration has replaced it.
    Device::vibrate(50);
    EXPECT_TRUE(Device::isVibrating());
    run(250ms);
    EXPECT_FALSE(Device::isVibrating());

    // Steps of 0 ms use up no time, so a loop that steps on until it catches up with the clock
    // would not end.
    Device::vibratePattern({0, 0}, 0);
    runFrames();  // Must not spin.
    Device::stopVibrating();
    EXPECT_FALSE(Device::isVibrating());
    EXPECT_FALSE(Device::hasVibrator()) << "nothing shakes without a window";
}

}  // namespace
}  // namespace engine
