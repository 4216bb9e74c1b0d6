/*
 * Checks who is called when an event or the log speaks, and when a listener stops being called. A
 * subscription ends with its owner, with its Connection or by unsubscribe, and the sums and
 * strings that listeners build show which of them ran.
 */
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

struct Counter : Component {
    int total = 0;
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
};

using EventTest = EngineTest;

TEST_F(EventTest, SubscriptionsEndWithTheirOwnerTheirConnectionOrByOperation) {
    Event<int> event;
    auto& kept = make<Counter>();
    auto& doomed = make<Counter>();
    event.subscribe(&kept, &Counter::add);
    event.subscribe(&kept, &Counter::addOne);
    event.subscribe(&doomed, [&] { kept.total += 100; });
    {
        const Connection connection = event.connect([&] { kept.total += 1000; });
        event(10);
    }
    // One digit for each listener: 10 from add, 1 from addOne, 100 from the lambda owned by doomed
    // and 1000 from the scoped connection.
    EXPECT_EQ(kept.total, 1111);

    destroyNow(doomed);
    event.unsubscribe(&kept, &Counter::addOne);
    event(10);
    // Only add is left, so 1111 grows by 10.
    EXPECT_EQ(kept.total, 1121);
}

TEST_F(EventTest, ListenersMayThrowChangeTheListAndDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string order;
    Connection late;
    Connection dropped;
    // By the time last runs, dropped is cut off, the event object is gone and an error was thrown;
    // late joined during the round and is not called in it.
    const Connection first = event->connect([&] {
        dropped.disconnect();
        late = event->connect([&] { order += "late"; });
        event.reset();
        throw Error("broken listener");
    });
    dropped = event->connect([&] { order += "dropped"; });
    const Connection last = event->connect([&] { order += "last"; });

    expectError("broken listener");
    (*event)();
    EXPECT_EQ(order, "last");
}

}  // namespace

namespace engine {
namespace {

TEST(Log, ReachesSubscribersUntilTheirConnectionEndsAndPrintsFromTheChosenLevel) {
    std::vector<std::pair<LogLevel, std::string>> heard;
    {
        const Connection listening = Log::subscribe([&](LogLevel level, std::string_view text) {
            heard.emplace_back(level, text);
            Log::info("echo");  // Not handed round again.
        });
        // The level governs printing only: the warning stays off stderr and still reaches the
        // subscriber.
        Log::printFrom(LogLevel::Error);
        testing::internal::CaptureStderr();
        Log::warning("low {}", 1);
        const std::string printed = testing::internal::GetCapturedStderr();
        Log::printFrom(LogLevel::Info);
        EXPECT_EQ(printed, "");
    }
    Log::info("unheard");
    EXPECT_EQ(heard, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Warning, "low 1"}}));
}

}  // namespace
}  // namespace engine
