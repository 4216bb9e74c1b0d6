#pragma once

#include "game/Core/Meta/MetaModuleBase.h"
#include "game/Modules/States.h"

namespace Quillmark {

/// The player's coins.
class CashCoinsModule : public MetaModuleBase<CashCoinsState> {
public:
    explicit CashCoinsModule(Shared<StatesSerializer> statesSerializer);

    Event<> CashCoinsCountChanged;

    int CashCount() const { return state.CoinsCount; }
    /// The balance stops at the largest integer.
    void AddCoins(int count);
    /// Spends, and saves at once, if the balance allows. `count` must be above 0.
    bool TrySpend(int count);
};

}  // namespace Quillmark
