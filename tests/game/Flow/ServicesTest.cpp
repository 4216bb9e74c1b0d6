/*
 * Checks analytics, advertisements and the time scale they hold, the object pool and the event
 * hub. The advertising tests resolve the service first, which starts it, then drive frames and
 * look at the outcome from outside: the time scale, the coin count, or whether an object named
 * "Advertisement" exists. An advertisement holds the scale at 0, so that scale also serves as the
 * sign that one is showing.
 */
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Application.h"
#include "engine/Services/Analytics.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Utils/PauseManager.h"
#include "game/Utils/PlayVFX.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/World/InfoReader.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

class ServicesTest : public GameTest {
protected:
    // Overlapping matches count too, as the search goes on one character after the last find.
    static int timesReported(std::string_view text) {
        const std::string file = Files::read(Analytics::file());
        int count = 0;
        for (std::size_t at = file.find(text); at != file.npos; at = file.find(text, at + 1)) ++count;
        return count;
    }
    // Each call is a new start of the game. Collection is switched on before the provider is
    // resolved, so that what it reports as it starts is not missed.
    static void playSession(std::chrono::seconds length) {
        restartGame();
        Analytics::setCollectionEnabled(true);
        service<IAnalyticsProvider>();
        run(length);
        Application::setPaused(true);
    }
};

TEST_F(ServicesTest, TheFirstStartIsReportedOnceAndPlayTimeAddsUpOverSessions) {
    playSession(62s);
    playSession(62s);

    EXPECT_EQ(timesReported("\"First_open\""), 1);
    EXPECT_EQ(timesReported("\"First_start_time\""), 1);
    // Each 62 seconds count as 1 whole minute, so the second session reports 1 of its own and 2 in
    // all.
    EXPECT_EQ(timesReported(R"("Minutes":1,"Fps":60,"CumulativeMinutes":2,"SessionNumber":2)"), 1);
    EXPECT_EQ(timesReported("\"Play_time_onScene_\""), 2);
    EXPECT_EQ(timesReported("DeviceId"), 0);
}

TEST_F(ServicesTest, AnInterstitialComesThreeUnpausedMinutesAfterTheLastAdvertisement) {
    auto& advertising = service<AdvertisingModule>();
    run(120s);
    Time::setScale(0.5f);
    // The fraction is dropped: 1250 + 50 gives the 1300 expected below.
    advertising.SetBonusCashForCoinsReward(50.9f);
    advertising.ShowAd(AdKind::Rewarded, RewardType::Coins);
    EXPECT_EQ(Time::scale(), 0);

    ASSERT_TRUE(runUntil([] { return Time::scale() == 0.5f; }));
    EXPECT_EQ(service<CashCoinsModule>().CashCount(), 1300);

    const float closedAt = Time::now();
    Time::setScale(2);
    // At scale 2 the 180 seconds of game time pass in 90 real ones, within the limit of 100. Had
    // the count run on from the start of the game, the interstitial would come after some 60
    // seconds of game time.
    ASSERT_TRUE(runUntil([] { return Time::scale() == 0; }, 100s));
    EXPECT_NEAR(Time::now() - closedAt, 180, 0.1f);
}

TEST_F(ServicesTest, ADueInterstitialWaitsUntilTheKeysTheMouseAndTheFingersHaveRestedForASecond) {
    service<AdvertisingModule>();
    const auto shown = [] { return findObject("Advertisement").get() != nullptr; };
    run(179s);

    // A walk that goes on past the three minutes, then a turn of the mouse, then a finger on the screen.
    InputFeed::press(Key::W);
    run(3s);
    EXPECT_FALSE(shown());
    InputFeed::release(Key::W);
    run(0.5s);
    // Sixty frames are a second at 60 a second. With the half second on either side, two seconds
    // pass without a key, but no full second without input.
    for (int frame = 0; frame < 60; ++frame) {
        InputFeed::moveMouseBy({4, 0});
        runFrames();
    }
    EXPECT_FALSE(shown());
    run(0.5s);
    InputFeed::touchDown(1, {300, 300});
    run(2s);
    EXPECT_FALSE(shown());
    InputFeed::touchUp(1);
    run(0.9s);
    EXPECT_FALSE(shown());
    EXPECT_EQ(Time::scale(), 1);

    ASSERT_TRUE(runUntil(shown, 0.3s));
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(ServicesTest, AGreetingReadInAnEarlierRunDoesNotHoldTheInterstitialOfTheNext) {
    // Read late by the clock of its run, the greeting would fall, by the new clock, just before the first interstitial
    // of the next run, and hold it back as though a visit had just begun there.
    enterScene("Lesson", "objects:\ninclude: [game/scenes/range.yaml]\nedit: {Introduction: {active: true}}");
    run(175s);
    findComponent<Brackwater::InfoReader>()->SetCurrentIndex(99);
    ASSERT_TRUE(WorldSystem::currentPlayerSystem()->PlayerData().isStarted);

    restartGame();
    service<AdvertisingModule>();
    ASSERT_TRUE(runUntil([] { return findObject("Advertisement").get() != nullptr; }, 190s));
    EXPECT_NEAR(Time::now(), 180, 1);
}

TEST_F(ServicesTest, AnAdvertisementHoldsTheGameUntilItHasGoneAndThenGoesOnAtTheScaleAskedForMeanwhile) {
    auto& advertising = service<AdvertisingModule>();
    auto& pause = service<PauseManager>();
    const auto advertisementsShown = [] { return findObject("Advertisement") ? 1 : 0; };

    // A replay while it is shown waits for it, and a second one that is refused does not let the first go.
    advertising.ShowAd(AdKind::Interstitial);
    // The request is kept, not applied: the scale stays 0 until the advertisement has gone.
    pause.SetScale(1);
    advertising.ShowAd(AdKind::Interstitial);
    runFrames(3);
    EXPECT_EQ(advertisementsShown(), 1);
    EXPECT_EQ(Time::scale(), 0);
    ASSERT_TRUE(runUntil([&] { return advertisementsShown() == 0; }));
    runFrames();
    EXPECT_EQ(Time::scale(), 1);

    // The pause menu, opened while one is shown, is still there when it goes.
    advertising.ShowAd(AdKind::Interstitial);
    // The latest request wins, so a 0 asked for meanwhile is what the game goes on with.
    pause.SetScale(0);
    ASSERT_TRUE(runUntil([&] { return advertisementsShown() == 0; }));
    runFrames();
    EXPECT_EQ(Time::scale(), 0);
    pause.SetScale(1);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ServicesTest, ARewardAskedForUnderAnotherAdvertisementComesAfterItAndIsPaid) {
    auto& advertising = service<AdvertisingModule>();
    const int coins = service<CashCoinsModule>().CashCount();

    advertising.ShowAd(AdKind::Interstitial);
    runFrames(3);
    // Both advertisements have the same name, so the reference tells them apart: it turns false
    // once the interstitial is destroyed.
    const Ref<SceneObject> interstitial = findObject("Advertisement");
    ASSERT_TRUE(interstitial);
    advertising.SetBonusCashForCoinsReward(150);
    advertising.ShowAd(AdKind::Rewarded, RewardType::Coins);
    ASSERT_TRUE(runUntil([&] { return !interstitial; }));
    // No frame runs between the end of the first and this look, so the second must already be
    // there, with no moment of play between them.
    const Ref<SceneObject> rewarded = findObject("Advertisement");
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(service<CashCoinsModule>().CashCount(), coins);

    ASSERT_TRUE(runUntil([&] { return !rewarded; }));
    runFrames(2);
    EXPECT_FALSE(findObject("Advertisement"));
    EXPECT_EQ(service<CashCoinsModule>().CashCount(), coins + 150);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ServicesTest, ThePoolHandsBackWhatWasReleasedAndReplacesWhatWasDestroyed) {
    enterScene("Pooled", "objects: {Context: {SceneContext: , PoolInstaller: }}");
    auto& pool = service<ObjectPool>();
    const Ref<PlayVFX> prototype = SceneObject::createTemplate("Puff").addComponent<PlayVFX>();
    Transform& hand = SceneObject::create("Hand").transform();
    hand.setPosition({1, 2, 3});

    const Ref<PlayVFX> first = pool.Get(prototype);
    first->transform().setPosition({9, 9, 9});
    pool.Release(first);
    // The released instance comes back, switched off as the last argument asks and moved to the
    // hand instead of {9, 9, 9}.
    EXPECT_EQ(pool.Get(prototype, hand, false), first);
    EXPECT_FALSE(first->object().active());
    EXPECT_EQ(first->transform().position(), hand.position());

    const Ref<SceneObject> whole = pool.Get(prototype->object());
    pool.Release(whole);
    // The pool still holds this one when it is destroyed; the next request has to notice, report
    // it and make another.
    destroyNow(whole);
    expectError("try get empty from pool Puff");
    EXPECT_EQ(pool.Get(prototype->object())->name(), "Puff");

    pool.Release(first);
    // Low memory makes the pool destroy what lies idle in it, including the instance released just
    // above.
    Application::lowMemory();
    runFrames();
    EXPECT_FALSE(first);
}

// Writes what it hears into a string shared by the listeners, so that the order of the calls can
// be read from it. One handler unsubscribes itself while the event is being called.
struct Listener : Component {
    std::string* heard = nullptr;

    void hear(int slot) { *heard += object().name() + toText(slot); }
    void hearOnce() {
        *heard += "once";
        Events::SwapWeaponRequested.Remove(this, &Listener::hearOnce);
    }
};

TEST_F(ServicesTest, TheHubCallsTheLatestSubscriberFirstAndReportsDuplicates) {
    std::string heard;
    const auto listener = [&](std::string name) {
        return &SceneObject::create(name).addComponent<Listener>([&](Listener& added) { added.heard = &heard; });
    };
    Listener* early = listener("early");
    Events::SwapWeaponRequested.Add(early, &Listener::hear);
    Events::SwapWeaponRequested.Add(listener("middle"), &Listener::hearOnce);
    Events::SwapWeaponRequested.Add(listener("late"), &Listener::hear);
    Events::SwapWeaponRequested.Call(1);
    EXPECT_EQ(std::exchange(heard, {}), "late1onceearly1");

    expectError("Event duplicate subscription detected: SwapWeaponRequested");
    Events::SwapWeaponRequested.Add(early, &Listener::hear);
    Events::SwapWeaponRequested.Call(2);
    // The duplicate is reported but still added, so early is called twice, first as the latest
    // subscriber and again in its old place. The one that removed itself is silent.
    EXPECT_EQ(heard, "early2late2early2");
}

TEST_F(ServicesTest, AHandlerThatSubscribesAnotherRunsOnceAlthoughAnEarlierOwnerIsGone) {
    SceneObject& gone = SceneObject::create("Gone");
    SceneObject& owner = SceneObject::create("Owner");
    int calls = 0;
    Events::PlayerFire.Add(&gone, [] {});
    // Adding here changes the list of handlers while it is being called. If that, or the entry of
    // the destroyed owner, shifted the walk, this handler could run twice.
    Events::PlayerFire.Add(&owner, [&] {
        ++calls;
        Events::PlayerFire.Add(&owner, [] {});
    });
    destroyNow(gone);

    Events::PlayerFire.Call();
    EXPECT_EQ(calls, 1);
}

}  // namespace
