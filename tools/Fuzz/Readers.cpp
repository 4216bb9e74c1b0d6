// The libFuzzer target for the readers of stored files. FUZZ_READER in the environment chooses one, and a first
// sample of its input is written to the folder FUZZ_CORPUS. Bad input may only throw an `Error`, and what is accepted
// must survive being written and read again.

#include <cstdlib>
#include <fstream>

#include "engine/Storage/Json.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Storage/Preferences.h"
#include "tests/engine/Storage/SampleRecords.h"

namespace {

using namespace engine;
using Slots = List<samples::Save::Slot>;

struct Reader {
    std::string sample;
    std::string (*rewrite)(std::string_view bytes);
};

Reader readerNamed(std::string_view name) {
    if (name == "preferences")
        return {Preferences::encode({{"count", 1}, {"volume", 0.5f}, {"name", "text"}}),
                [](std::string_view bytes) { return Preferences::encode(Preferences::decode(bytes)); }};
    if (name == "json")
        return {Json::encode(samples::makeProgress()),
                [](std::string_view bytes) { return Json::encode(Json::decode<samples::Progress>(bytes)); }};
    if (name == "nrbf")
        return {Nrbf::encode(samples::makeSlots()),
                [](std::string_view bytes) { return Nrbf::encode(Nrbf::decode<Slots>(bytes)); }};
    throw Error("FUZZ_READER must be preferences, json or nrbf");
}

Reader reader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_READER");
    reader = readerNamed(name ? name : "");
    if (const char* corpus = std::getenv("FUZZ_CORPUS"))
        std::ofstream(std::string(corpus) + "/sample") << reader.sample;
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
