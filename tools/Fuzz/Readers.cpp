// The libFuzzer target for the readers of stored files. FUZZ_READER in the environment chooses one, and samples of its
// input are written to the folder FUZZ_CORPUS. Bad input may only throw an `Error`, what is accepted must survive being
// written and read again, and it must be something that its format allows.

#include <fmt/format.h>
#include <iconv.h>

#include <cstdlib>
#include <fstream>

#include "engine/Storage/Json.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Storage/Preferences.h"
#include "tests/engine/Storage/SampleRecords.h"

namespace {

using namespace engine;
using Slots = List<samples::Save::Slot>;

/// The C library's own judgement, strict where ours may not be: it refuses overlong forms, surrogates, cut sequences
/// and code points above U+10FFFF on the way to UTF-32.
bool isUtf8(std::string text) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
    std::string wide(text.size() * 4 + 4, '\0');
    char* in = text.data();
    char* out = wide.data();
    std::size_t inLeft = text.size(), outLeft = wide.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                           iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return converted && inLeft == 0;
}

/// What is read from MS-NRBF holds only UTF-8 texts.
std::string rewriteSlots(std::string_view bytes) {
    const auto slots = Nrbf::decode<Slots>(bytes);
    if (!isUtf8(reflection::View::of(slots).toText())) std::abort();
    return Nrbf::encode(slots);
}

/// JSON allows only blanks after its value, so the text that was accepted must be refused with a stray letter after it.
template <std::string (*rewrite)(std::string_view)>
std::string rewriteWholeText(std::string_view text) {
    std::string written = rewrite(text);
    try {
        rewrite(std::string(text) + "x");
    } catch (const Error&) {
        return written;
    }
    std::abort();
}

std::string rewriteProgress(std::string_view text) {
    return Json::encode(Json::decode<samples::Progress>(text));
}

std::string rewritePreferences(std::string_view bytes) {
    return Preferences::encode(Preferences::decode(bytes));
}

/// Texts of every length of character, for the mutations to break.
Slots makeWideSlots() {
    Slots slots = samples::makeSlots();
    slots[0].name = "Åke";
    slots[0].places = {"€ 5", "😀", "\uD7FF\uE000\U0010FFFF"};
    return slots;
}

struct Reader {
    std::vector<std::string> samples;
    std::string (*rewrite)(std::string_view bytes);
};

Reader readerNamed(std::string_view name) {
    if (name == "preferences")
        return {{Preferences::encode({{"count", 1}, {"volume", 0.5f}, {"name", "text"}}),
                 Preferences::encode({{"name", "Åke 😀"}}) + std::string(1, '\0') + "{}"},
                rewriteWholeText<rewritePreferences>};
    if (name == "json")
        return {{Json::encode(samples::makeProgress()), Json::encode(samples::makeProgress()) + '\0' + "{}"},
                rewriteWholeText<rewriteProgress>};
    if (name == "nrbf") return {{Nrbf::encode(samples::makeSlots()), Nrbf::encode(makeWideSlots())}, rewriteSlots};
    throw Error("FUZZ_READER must be preferences, json or nrbf");
}

Reader reader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_READER");
    reader = readerNamed(name ? name : "");
    if (const char* corpus = std::getenv("FUZZ_CORPUS"))
        for (std::size_t index = 0; index < reader.samples.size(); ++index)
            std::ofstream(fmt::format("{}/sample{}", corpus, index + 1)) << reader.samples[index];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    std::string written;
    try {
        written = reader.rewrite({data, size});
    } catch (const Error&) {
        return 0;
    }
    if (reader.rewrite(written) != written) std::abort();
    return 0;
}
