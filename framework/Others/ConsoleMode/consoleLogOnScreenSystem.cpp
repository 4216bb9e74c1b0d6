#include "framework/Others/ConsoleMode/consoleLogOnScreenSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/ImmediateGui.h"
#include "engine/Ui/Label.h"

namespace Velmora {

using namespace engine;

namespace {

const StateReset reset([] { consoleLogOnScreenSystem::clearLog(); });

/// A cut at `length` bytes, moved back so that it does not split a character of several bytes.
std::size_t characterBoundary(const std::string& text, std::size_t length) {
    length = std::min(length, text.size());
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

}  // namespace

void consoleLogOnScreenSystem::onEnable() {
    // The stack trace and the kind of message are not shown.
    logSubscription = Log::subscribe([this](LogLevel, std::string_view message) { addMessage(message); });
    guiPass = ImmediateGui::subscribe([this] { showLog(); });
}

void consoleLogOnScreenSystem::onDisable() {
    logSubscription.disconnect();
    guiPass.disconnect();
}

void consoleLogOnScreenSystem::addMessage(std::string_view message) {
    myLog = std::string(message) + "\n" + myLog;
    if (static_cast<int>(myLog.size()) > maxTextLength)
        myLog.resize(characterBoundary(myLog, static_cast<std::size_t>(std::max(textLenghtToRemoveOnMaxAmount, 0))));
}

void consoleLogOnScreenSystem::showLog() {
    consoleLogText->text = myLog;
}

}  // namespace Velmora
