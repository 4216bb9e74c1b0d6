/*
 * Checks that Json turns records into compact text and back without loss, and that it refuses bad
 * text with a reason that names the spot or the rule broken. The records come from
 * SampleRecords.h, and refusalOf turns a thrown Error into text that a table of cases can search.
 */
#include "engine/Storage/Json.h"

#include "engine/Storage/Files.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Storage/SampleRecords.h"

namespace engine {
namespace {

using namespace samples;
using JsonTest = EngineTest;

// Gives "none" when decoding succeeds. No reason in the table occurs in that word, so text that is
// wrongly accepted fails its case.
std::string refusalOf(const std::string& text) {
    try {
        Json::decode<Progress>(text);
    } catch (const Error& error) {
        return error.what();
    }
    return "none";
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(JsonTest, WritesPublicFieldsCompactlyAndReadsThemBack) {
    // An item of a derived class carries "$type", whole floats keep their .0, and 0.1f is written
    // as 0.1 rather than with the digits of a double.
    const std::string text =
        R"({"started":true,"held":1,"ammunition":{"Rifle":-30},"built":{"Old \"Town\"":[{"x":1.0,"y":2.5,"z":1e+20}]},)"
        R"("turn":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
        R"("items":[{"count":0},{"$type":"samples.Potion","count":2,"strength":0.1},null],)"
        R"("level":null,"chain":{"number":0,"next":null,"branches":[]}})";
    EXPECT_EQ(Json::encode(makeProgress()), text);
    EXPECT_EQ(Json::encode(Json::decode<Progress>(text)), text);
}

TEST_F(JsonTest, KeepsEveryFloat) {
    using Limits = std::numeric_limits<float>;
    const List<float> numbers{Limits::max(), Limits::denorm_min(), -Limits::infinity(), 1.0f / 3};
    EXPECT_EQ(Json::decode<List<float>>(Json::encode(numbers)), numbers);
    // NaN does not equal itself, so it cannot join the list compared above.
    EXPECT_TRUE(std::isnan(Json::decode<float>(Json::encode(Limits::quiet_NaN()))));
}

TEST_F(JsonTest, IgnoresUnknownMembersAndKeepsDefaultsForMissingOnes) {
    // An enum key may be a number, here 1 for Rifle, though encoding writes the name. A turn that
    // gives only y keeps its default w of 1.
    const auto progress =
        Json::decode<Progress>(R"({"turn":{"y":1,"eulerAngles":{"x":5}},"ammunition":{"1":4},"items":null,"new":[]})");
    EXPECT_EQ(progress.turn.y, 1);
    EXPECT_EQ(progress.turn.w, 1);
    EXPECT_EQ(progress.ammunition.at(Weapon::Rifle), 4);
}

TEST_F(JsonTest, LeavesOutReferencesBack) {
    const auto link = makeShared<Link>();
    link->next = link;
    // The member that points back is left out altogether, not written as null.
    EXPECT_EQ(Json::encode(link), R"({"number":0,"branches":[]})");
    // Shared ownership would keep a link that holds itself alive for ever.
    link->next = nullptr;
}

TEST_F(JsonTest, SaysWhatIsWrongWithBadInput) {
    // Byte positions count from 0: {"held":1} fills bytes 0 to 9, so a NUL after it is byte 10,
    // and it is refused even as the last byte. 1e999 is too large for a double and fails as JSON,
    // while 1e39 fits a double but not a float and fails as out of range.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not JSON"},
        {R"({"started":tr)", "not JSON"},
        {R"({"turn":{"x":1e999}})", "not JSON"},
        {R"({"held":1} garbage)", "not JSON"},
        {std::string(R"({"held":1})") + '\0' + "garbage", "byte 10 is a NUL"},
        {std::string(R"({"held":1})") + '\0', "byte 10 is a NUL"},
        {std::string(R"({"held":1)") + '\0' + "}", "byte 9 is a NUL"},
        {"null", "an object is expected"},
        {R"({"started":1})", "at started: true or false"},
        {R"({"built":{"a":[{"x":"1"}]}})", "at built/a/0/x: a number"},
        {R"({"turn":{"x":1e39}})", "out of the range"},
        {R"({"level":256})", "out of the range"},
        {R"({"held":18446744073709551615})", "not a whole number"},
        {R"({"ammunition":{"Bow":1}})", "no value \"Bow\""},
        {R"({"items":[{"$type":"samples.Link"}]})", "no kind of samples::Item"},
        {repeated("[", 1'000'000), "nested too deeply"},
        {R"({"chain":)" + repeated(R"({"next":)", 100) + "null" + repeated("}", 101), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_NE(refusalOf(text).find(reason), std::string::npos) << text.substr(0, 60) << ": " << refusalOf(text);
}

TEST_F(JsonTest, ADamagedFileIsReportedAndKept) {
    const auto path = dataFolder() / "state.bin";
    Files::write(path, Json::encode(makeProgress()).substr(0, 40));
    expectError("not JSON");
    EXPECT_FALSE(Files::load(path, [](std::string_view text) { Json::decode<Progress>(text); }));
    // The file is gone from its path but the folder is not empty, so it was moved aside and not
    // deleted.
    EXPECT_FALSE(Files::exists(path));
    EXPECT_FALSE(std::filesystem::is_empty(dataFolder()));
}

}  // namespace
}  // namespace engine
