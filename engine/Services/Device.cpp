#include "engine/Services/Device.h"

#include <SDL.h>

#include <random>

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Core/Options.h"
#include "engine/Core/Random.h"
#include "engine/Core/StateReset.h"
#include "engine/Storage/Files.h"

namespace engine::Device {

namespace {

constexpr std::size_t identifierLength = 32;

std::string knownIdentifier;
const StateReset reset([] { knownIdentifier.clear(); });

std::string drawIdentifier() {
    // A run without a window must come out the same for the same seed.
    RandomStream seeded(options().seed);
    std::random_device entropy;
    std::string digits;
    while (digits.size() < identifierLength)
        digits += fmt::format("{:08x}", options().headless ? seeded.bits() : entropy());
    return digits;
}

void adoptIdentifier(std::string_view stored) {
    if (stored.size() != identifierLength || stored.find_first_not_of("0123456789abcdef") != stored.npos)
        throw Error("This is no device identifier.");
    knownIdentifier = stored;
}

bool isWebAddress(std::string_view address) {
    const auto isPrintable = [](unsigned char character) { return character > ' ' && character != 0x7f; };
    const auto hasHostAfter = [&](std::string_view scheme) {
        return address.size() > scheme.size() && equalIgnoringCase(address.substr(0, scheme.size()), scheme) &&
               address[scheme.size()] != '/';
    };
    return (hasHostAfter("http://") || hasHostAfter("https://")) && std::ranges::all_of(address, isPrintable);
}

}  // namespace

Event<std::string> webAddressOpened;

std::string identifier() {
    if (!knownIdentifier.empty()) return knownIdentifier;

    const std::filesystem::path file = Files::dataFolder() / "device-id";
    if (!Files::load(file, adoptIdentifier)) {
        knownIdentifier = drawIdentifier();
        Files::write(file, knownIdentifier);
    }
    return knownIdentifier;
}

bool openWebAddress(std::string_view address) {
    if (!isWebAddress(address)) {
        Log::error("\"{}\" is not opened: it is no http or https address.", address);
        return false;
    }
    if (!options().headless && SDL_OpenURL(std::string(address).c_str()) != 0) {
        Log::warning("{} could not be opened: {}", address, SDL_GetError());
        return false;
    }
    webAddressOpened(std::string(address));
    return true;
}

}  // namespace engine::Device
