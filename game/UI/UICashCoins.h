/*
 * Binds a label to the coin module, which it only reads and listens to.
 */
#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Shows the coin balance.
class UICashCoins : public engine::Component {
public:
    Ref<engine::Label> cashCoinsText;

    // Has to come before `onStart`, which reads the balance and subscribes.
    void Construct(Shared<CashCoinsModule> cashCoinsModule) { _cashCoinsModule = cashCoinsModule; }
    void ShowCoinsCount();

protected:
    void onStart() override;

private:
    Shared<CashCoinsModule> _cashCoinsModule;
};

}  // namespace Quillmark
