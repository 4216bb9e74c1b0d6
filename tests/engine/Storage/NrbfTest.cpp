/*
 * Checks Nrbf against byte streams put together by hand in the MS-NRBF format. The constants name
 * the format's codes, stream turns them and other values into bytes, and header opens each stream.
 * What encode writes is compared byte for byte, while decode gets streams that are valid, cut
 * short or hostile. For the bad ones, refusalOf returns the reason as text.
 */
#include "engine/Storage/Nrbf.h"

#include "tests/Support/EngineTest.h"
#include "tests/engine/Storage/SampleRecords.h"

namespace engine {
namespace {

using namespace samples;
using NrbfTest = EngineTest;

/// The bytes of a stream: a `char` is one byte, an `int` or `float` four, and a C string has its length before it.
template <class... Parts>
std::string stream(const Parts&... parts) {
    std::string bytes;
    // The type of an argument decides its bytes, so '\0' and 0 are not interchangeable. Numbers
    // are copied as they lie in memory, which fits the format on a little-endian machine. For a
    // literal, sizeof counts the closing zero, so one is taken off; the single length byte is
    // enough for up to 127 characters. A std::string goes in bare, which lets finished pieces such
    // as header be nested.
    const auto append = [&]<class Part>(const Part& part) {
        if constexpr (std::is_arithmetic_v<Part>)
            bytes.append(reinterpret_cast<const char*>(&part), sizeof part);
        else if constexpr (std::is_array_v<Part>)
            bytes += static_cast<char>(sizeof part - 1) + std::string(part);
        else
            bytes += part;
    };
    (append(parts), ...);
    return bytes;
}

// These must stay char: as int, each would take four bytes and shift all that follows.
constexpr char sameClass = 1, systemClass = 4, ownClass = 5, text = 6, array = 7, reference = 9, null = 10, end = 11,
               library = 12, fewNulls = 13, manyNulls = 14, primitiveArray = 15, objectArray = 16;
// The kinds that a member can have. A class record lists them for all its members first and then
// gives the details that some of them need, such as int32 after ofPrimitive or a class name after
// ofClass.
constexpr char ofPrimitive = 0, ofText = 1, ofObject = 2, ofSystemClass = 3, ofClass = 4, ofPrimitiveArray = 7;
constexpr char int32 = 8, single = 11;
// Names object 1 as the root, which is why the streams below number their outermost object 1.
const std::string header = stream('\0', 1, -1, 1, 0);

/// Object 1: a list whose items are object 3.
std::string listOf(int size) {
    // The caller must still add object 3, the array of items. Its length may exceed size, but not
    // fall below it.
    return stream(systemClass, 1, "System.Collections.Generic.List`1[[Any]]", 3, "_items", "_size", "_version",
                  ofObject, ofPrimitive, ofPrimitive, int32, int32, reference, 3, size, 9);
}

/// Library 2, in which classes of the game lie.
const std::string gameLibrary = stream(library, 2, "Brackwater");

/// Object 1: a link whose two members follow.
const std::string link = stream(gameLibrary, ownClass, 1, "Link", 2, "next", "branches", ofObject, ofObject, 2);

// Decodes only to learn the reason for a refusal. A stream that is accepted gives "none", which
// equals no expected reason.
template <class T>
std::string refusalOf(std::string_view bytes) {
    try {
        Nrbf::decode<T>(bytes);
    } catch (const Error& error) {
        return error.what();
    }
    return "none";
}

TEST_F(NrbfTest, WritesListsInThePublishedFormatOneAfterAnother) {
    const std::string first = Nrbf::encode(List<float>{1.5f, -2});
    // Libraries and objects share one series of numbers: the library takes 2, so the array of
    // items is object 3. The array follows the list as a record of its own.
    EXPECT_EQ(first, stream(header, library, 2, "Brackwater", systemClass, 1,
                            "System.Collections.Generic.List`1[[System.Single, mscorlib]]", 3, "_items", "_size",
                            "_version", ofPrimitiveArray, ofPrimitive, ofPrimitive, single, int32, int32, reference, 3,
                            2, 0, primitiveArray, 3, 2, single, 1.5f, -2.0f, end));

    const std::string file = first + Nrbf::encode(List<float>{7});
    // decodeNext moves rest past the stream it has read. Each stream has its own header and end,
    // and numbers its objects from 1 again.
    std::string_view rest = file;
    EXPECT_EQ(Nrbf::decodeNext<List<float>>(rest), (List<float>{1.5f, -2}));
    EXPECT_EQ(Nrbf::decodeNext<List<float>>(rest), List<float>{7});
    EXPECT_TRUE(rest.empty());
}

TEST_F(NrbfTest, WritesNestedClassesAndEnumsUnderTheirNames) {
    // An enum is stored as a small class with one int member, value__, here 1 for Rifle. As a
    // value and not a shared object it gets a negative number, -4, following text 3.
    EXPECT_EQ(
        Nrbf::encode(Save::Key{"Fire", Weapon::Rifle}),
        stream(header, library, 2, "Brackwater", ownClass, 1, "Save+Key", 2, "name", "action", ofText, ofClass,
               "Weapon", 2, 2, text, 3, "Fire", ownClass, -4, "Weapon", 1, "value__", ofPrimitive, int32, 2, 1, end));
}

TEST_F(NrbfTest, WritesTheEnginesTypesUnderTheirNamespaceInALibraryOfTheirOwn) {
    const std::string bytes = Nrbf::encode(Save::Stamp{DateTime::Zone::Utc, {DateTime::Zone::Local}});
    // The zone -4 describes its class in full. The one in the list, -7, is a sameClass record that
    // points back to -4 and adds only its value, 2.
    EXPECT_EQ(bytes, stream(header, library, 2, "Brackwater", library, 3, "Engine", ownClass, 1, "Save+Stamp", 2,
                            "zone", "zones", ofClass, ofSystemClass, "engine.DateTime+Zone", 3,
                            "System.Collections.Generic.List`1[[engine.DateTime+Zone, Engine]]", 2, ownClass, -4,
                            "engine.DateTime+Zone", 1, "value__", ofPrimitive, int32, 3, 1, reference, 5, systemClass,
                            5, "System.Collections.Generic.List`1[[engine.DateTime+Zone, Engine]]", 3, "_items",
                            "_size", "_version", ofClass, ofPrimitive, ofPrimitive, "engine.DateTime+Zone[]", 3, int32,
                            int32, reference, 6, 1, 0, array, 6, '\0', 1, 1, ofClass, "engine.DateTime+Zone", 3,
                            sameClass, -7, -4, 2, end));
    const auto read = Nrbf::decode<Save::Stamp>(bytes);
    EXPECT_EQ(read.zone, DateTime::Zone::Utc);
    EXPECT_EQ(read.zones, List<DateTime::Zone>{DateTime::Zone::Local});
}

TEST_F(NrbfTest, ReadsSpareCapacitySharedTextsAndOtherLibraries) {
    // The array has room for 8: three references and a record that stands for five nulls. The
    // list's size of 3 decides what is read. Neither the namespace Game nor the library Elsewhere
    // prevents a match with Save::Key, and the unknown member dropped is passed over. Keys 4 and 5
    // share text 6, and in key 8 the nulls become an empty name and Melee, the enum's 0.
    const auto keys = Nrbf::decode<List<Save::Key>>(
        stream(header, listOf(3), library, 2, "Elsewhere", array, 3, '\0', 1, 8, ofClass, "Save+Key", 2, reference, 4,
               reference, 5, reference, 8, fewNulls, '\5', ownClass, 4, "Game.Save+Key", 3, "name", "dropped", "action",
               ofText, ofPrimitive, ofClass, single, "Any", 2, 2, text, 6, "Fire", 0.5f, ownClass, -7, "Any", 1,
               "value__", ofPrimitive, int32, 2, 1, sameClass, 5, 4, reference, 6, 0.0f, sameClass, -9, -7, 0,
               sameClass, 8, 4, null, 0.0f, null, end));
    EXPECT_EQ(reflection::View::of(keys).toText(),
              "[{name: Fire, action: Rifle}, {name: Fire, action: Melee}, {name: , action: Melee}]");
}

TEST_F(NrbfTest, ReadsBackWhatItWrites) {
    const List<Save::Slot> slots = makeSlots();
    const auto read = Nrbf::decode<List<Save::Slot>>(Nrbf::encode(slots));
    EXPECT_EQ(reflection::View::of(read).toText(), reflection::View::of(slots).toText());
    // As text, two copies of an item would look like one item held twice, so the handles
    // themselves are compared.
    EXPECT_EQ(read[0].items[0], read[0].items[2]);
    EXPECT_EQ(read[0].items[0].as<Potion>()->strength, 0.1f);
}

TEST_F(NrbfTest, DatesCountFromTheYearOne) {
    // A tick is 100 ns, so a day has 864,000,000,000 of them. The number here is exactly 730,119
    // days, which leads from the first day of year 1 to 1 January 2000.
    const std::tm day = DateTime{630'822'816'000'000'000}.calendar();
    EXPECT_EQ(std::tuple(day.tm_year + 1900, day.tm_yday, day.tm_hour), std::tuple(2000, 0, 0));

    const std::time_t now = std::chrono::system_clock::to_time_t(Time::date());
    // now is expected to count in local time, so its hour must match localtime and not UTC.
    const std::tm local = *std::localtime(&now);
    const std::tm stored = DateTime::now().calendar();
    EXPECT_EQ(std::tie(stored.tm_year, stored.tm_yday, stored.tm_hour),
              std::tie(local.tm_year, local.tm_yday, local.tm_hour));
}

TEST_F(NrbfTest, RefusesToWriteACircle) {
    const auto circle = makeShared<Link>();
    circle->next = circle;
    // The format could express a circle with a reference, but encode throws, and decode refuses
    // one as well.
    EXPECT_THROW(Nrbf::encode(circle), Error);
    circle->next = nullptr;
}

TEST_F(NrbfTest, RefusesEveryTruncation) {
    const std::string whole = Nrbf::encode(makeSlots());
    // Every proper beginning is tried, from the empty one to the one that lacks only the end
    // record, and each must give the same reason.
    for (std::size_t length = 0; length < whole.size(); ++length)
        ASSERT_EQ(refusalOf<List<Save::Slot>>(whole.substr(0, length)), "it ends too early") << length;
}

TEST_F(NrbfTest, SaysWhatIsWrongWithHostileInput) {
    // Two ways to great depth. In nested, each array is written inside the one before. In chained,
    // the links lie side by side and only their references form the chain, so the depth must also
    // be limited while references are followed.
    std::string nested = header, chained = stream(header, link, reference, 2, null);
    for (int id = 1; id < 10'000; ++id) {
        nested += stream(objectArray, id, 1);
        chained += stream(sameClass, id + 1, 1, reference, id + 2, null);
    }
    // Each link has the next one as both its branches: small in the file, and 2^25 links once read.
    std::string doubling = stream(header, link, null, reference, 101);
    // Array 99 + id holds link id twice, and the branches of that link are array 100 + id. So
    // array 101 holds link 2 twice, link 2 leads to array 102, and so on up to link 26, which
    // leads to array 126. The case below adds that one, empty, to close the chain.
    for (int id = 2; id < 27; ++id)
        doubling +=
            stream(objectArray, 99 + id, 2, reference, id, reference, id, sameClass, id, 1, null, reference, 100 + id);

    // Lengths of 0x7fffffff must be refused on their announced size, before memory is set aside.
    // The record manyNulls shows why the length of the file is no measure: five bytes claim over
    // two billion items.
    const std::pair<std::string, const char*> cases[] = {
        {"This is no save file at all.", "not in the MS-NRBF format"},
        {stream(header, end), "missing object 1"},
        {stream(header, link, reference, 5, null, end), "missing object 5"},
        {stream(header, link, reference, 1, null, end), "in a circle"},
        {stream(header, link, text, 1, "twin", null, end), "number 1"},
        {stream(header, link, text, 2, "word", null, end), "something else"},
        {stream(header, sameClass, 1, 1, end), "not described"},
        {stream(header, gameLibrary, ownClass, 1, "Intruder", 0, 2, end), "\"Intruder\" where a samples::Link belongs"},
        {stream(header, ownClass, 1, "Link", 0x7fffffff), "too much memory"},
        {stream(header, objectArray, 1, 0x7fffffff, manyNulls, 0x7fffffff, end), "too much memory"},
        {stream(header, objectArray, 1, -1, end), "negative length"},
        {stream(header, objectArray, 1, 2, fewNulls, '\3', end), "more items"},
        {stream(header, text, 1, -1, -1), "too long"},
        {stream(header, '\x15', 1), "unexpected record"},
        {nested, "nested too deeply"},
        {chained + stream(sameClass, 10'001, 1, null, null, end), "nested too deeply"},
        {doubling + stream(objectArray, 126, 0, end), "too much memory"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_NE(refusalOf<Link>(bytes).find(reason), std::string::npos) << reason << ": " << refusalOf<Link>(bytes);
    // The list claims 2 items, but its array holds 1.
    EXPECT_EQ(refusalOf<List<int>>(stream(header, listOf(2), primitiveArray, 3, 1, int32, 5, end)),
              "the size of a list does not fit its array");
}

TEST_F(NrbfTest, TextsMustBeUtf8) {
    // The text of a single NUL is built by count, since a std::string made from a literal would
    // end at the zero.
    const std::string whole[] = {"",
                                 std::string(1, '\0'),
                                 "Åke",
                                 "\xE2\x82\xAC",
                                 "\xED\x9F\xBF",
                                 "\xEE\x80\x80",
                                 "\xEF\xBF\xBF",
                                 "\xF0\x9F\x98\x80",
                                 "\xF4\x8F\xBF\xBF"};
    // stream adds no length to a std::string, so the length byte is given separately. It is part
    // of the data here, as some texts are not plain ASCII and take more bytes than characters.
    for (const std::string& bytes : whole)
        EXPECT_EQ(Nrbf::decode<std::string>(stream(header, text, 1, static_cast<char>(bytes.size()), bytes, end)),
                  bytes)
            << bytes;

    const std::pair<std::string, const char*> broken[] = {
        {"\xC0\xAF", "overlong"},
        {"\xC1\xBF", "overlong"},
        {"\xE0\x80\xAF", "overlong"},
        {"\xF0\x8F\xBF\xBF", "overlong"},
        {"\xED\xA0\x80", "surrogate"},
        {"\xED\xBF\xBF", "surrogate"},
        {"\xF4\x90\x80\x80", "above U+10FFFF"},
        {"\xF5\x80\x80\x80", "above U+10FFFF"},
        {"\xFF", "never in UTF-8"},
        {"a\x80", "stray continuation"},
        {"ab\xC3", "cut at the end"},
        {"\xE2\x82", "cut at the end"},
        {"\xE2\x82x", "cut by another character"},
        {"\xF0\x9F\x98", "cut at the end"},
    };
    for (const auto& [bytes, flaw] : broken) {
        const std::string named = static_cast<char>(bytes.size()) + bytes;
        // The same broken text is tried as a value, a library name, a class name, a member name
        // and the class name in a member's type. Each must be refused for its encoding first: the
        // text in the first stream is no Link either, yet that is not the reason given.
        const std::string streams[] = {
            stream(header, text, 1, named, end),
            stream(header, library, 2, named, ownClass, 1, "Link", 0, 2, end),
            stream(header, gameLibrary, ownClass, 1, named, 0, 2, end),
            stream(header, gameLibrary, ownClass, 1, "Link", 1, named, ofPrimitive, int32, 2, 0, end),
            stream(header, gameLibrary, ownClass, 1, "Link", 1, "next", ofClass, named, 2, 2, null, end),
        };
        for (const std::string& damaged : streams)
            EXPECT_EQ(refusalOf<Link>(damaged), "a text in it is not UTF-8") << flaw;
    }
}

TEST_F(NrbfTest, WritesTextsThatAreNotUtf8WithReplacementCharacters) {
    // The first literal is split because b is a hexadecimal digit and would be read as part of
    // \xAF. The expected texts show how marks are counted: one for each byte that cannot belong to
    // a character, but a single one for a sequence that began well and was cut off.
    const List<std::string> written{
        "a\xC0\xAF"
        "b",
        "\xED\xA0\x80", "ab\xE2\x82", "Åke"};
    EXPECT_EQ(Nrbf::decode<List<std::string>>(Nrbf::encode(written)),
              (List<std::string>{"a\uFFFD\uFFFDb", "\uFFFD\uFFFD\uFFFD", "ab\uFFFD", "Åke"}));
}

TEST_F(NrbfTest, ClassesMustNameALibraryDeclaredBeforeThem) {
    // A library is needed wherever a number refers to one: in the object's own class, in the type
    // of a member, and in a class nested as a member's value. In the second case the declaration
    // comes, but only after its use.
    const std::pair<std::string, const char*> cases[] = {
        {stream(header, ownClass, 1, "Link", 0, 2, end), "library 2"},
        {stream(header, ownClass, 1, "Link", 0, 2, gameLibrary, end), "library 2"},
        {stream(header, gameLibrary, ownClass, 1, "Link", 0, 3, end), "library 3"},
        {stream(header, gameLibrary, ownClass, 1, "Link", 1, "next", ofClass, "Link", 7, 2, null, end), "library 7"},
        {stream(header, gameLibrary, ownClass, 1, "Link", 1, "next", ofClass, "Link", 2, 2, ownClass, 3, "Link", 0, -1,
                end),
         "library -1"},
    };
    for (const auto& [bytes, library] : cases)
        EXPECT_EQ(refusalOf<Link>(bytes), fmt::format("it names the {} that it has not declared", library));

    // One declared among the members of an earlier record counts.
    const auto key = Nrbf::decode<Save::Key>(stream(header, systemClass, 1, "Save+Key", 2, "name", "action", ofText,
                                                    ofObject, gameLibrary, text, 2, "Fire", ownClass, -3, "Weapon", 1,
                                                    "value__", ofPrimitive, int32, 2, 1, end));
    // The library record stood where the first member's value was due. It was taken in without
    // counting as a member, so Fire still became the name.
    EXPECT_EQ(reflection::View::of(key).toText(), "{name: Fire, action: Rifle}");
}

}  // namespace
}  // namespace engine
