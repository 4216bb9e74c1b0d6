/*
 * Keeps an identifier for this installation and hands web addresses and folders to the desktop
 * through SDL. The identifier comes from memory, else from its file, else it is drawn and saved.
 * Both ways of opening check their argument first, and raise their event only after SDL has
 * accepted the address; in a headless run SDL is passed over and the event is still raised.
 */
#include "engine/Services/Device.h"

#include <SDL.h>

#include <cctype>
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
    // A draw from `entropy` has 32 bits and gives eight digits, padded with zeros, so four draws
    // make the 32 that `adoptIdentifier` insists on.
    while (digits.size() < identifierLength)
        digits += fmt::format("{:08x}", options().headless ? seeded.bits() : entropy());
    return digits;
}

// Throwing makes `Files::load` move the file aside and answer false, upon which `identifier` draws
// a new one. Capital digits or a line break at the end are refused too.
void adoptIdentifier(std::string_view stored) {
    if (stored.size() != identifierLength || stored.find_first_not_of("0123456789abcdef") != stored.npos)
        throw Error("This is no device identifier.");
    knownIdentifier = stored;
}

bool isWebAddress(std::string_view address) {
    // Taken as unsigned, so that bytes above 0x7f pass where `char` is signed; spaces and control
    // characters do not.
    const auto isPrintable = [](unsigned char character) { return character > ' ' && character != 0x7f; };
    const auto hasHostAfter = [&](std::string_view scheme) {
        return address.size() > scheme.size() && equalIgnoringCase(address.substr(0, scheme.size()), scheme) &&
               address[scheme.size()] != '/';
    };
    return (hasHostAfter("http://") || hasHostAfter("https://")) && std::ranges::all_of(address, isPrintable);
}

/// "file://" and the absolute path, each byte that is not plainly safe in an address written as %XX.
std::string fileAddress(const std::filesystem::path& folder) {
    const std::string path = std::filesystem::absolute(folder).lexically_normal().generic_string();
    std::string address = "file://";
    for (const unsigned char character : path) {
        const bool plain = std::isalnum(character) ||
                           std::string_view("/-._~").find(static_cast<char>(character)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(character)) : fmt::format("%{:02X}", character);
    }
    return address;
}

}  // namespace

Event<std::string> webAddressOpened;
Event<std::string> folderOpened;

std::string identifier() {
    if (!knownIdentifier.empty()) return knownIdentifier;

    const std::filesystem::path file = Files::dataFolder() / "device-id";
    if (!Files::load(file, adoptIdentifier)) {
        knownIdentifier = drawIdentifier();
        // If this fails, the identifier still holds for the run, since it is already in memory.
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

bool openFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    // With `failure` passed, a folder that cannot be looked at counts as none instead of throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, failure)) {
        Log::warning("\"{}\" is not opened: it is no folder.", folder.generic_string());
        return false;
    }
    const std::string address = fileAddress(folder);
    if (!options().headless && SDL_OpenURL(address.c_str()) != 0) {
        Log::warning("{} could not be opened: {}", address, SDL_GetError());
        return false;
    }
    folderOpened(address);
    return true;
}

}  // namespace engine::Device
