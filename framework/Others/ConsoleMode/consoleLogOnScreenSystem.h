#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

/// Mirrors every message of the engine's log onto a HUD text, newest first, while it is enabled. The text is one for
/// all such components, and keeps only the newest part once it grows too long.
class consoleLogOnScreenSystem : public engine::Component {
public:
    Ref<engine::Label> consoleLogText;
    int maxTextLength = 3000;  ///< Characters; beyond this the oldest are dropped.
    int textLenghtToRemoveOnMaxAmount = 2500;  ///< Characters of the newest messages that are kept then.

    static const std::string& log() { return myLog; }
    static void clearLog() { myLog.clear(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void addMessage(std::string_view message);
    void showLog();

    static inline std::string myLog;
    engine::Connection logSubscription;
    engine::Connection guiPass;
};

}  // namespace Velmora
