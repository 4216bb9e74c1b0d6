/*
 * Keeps the coin balance in the saved state and raises an event after each change to it. Spending
 * saves at once, while adding leaves the saving to others.
 */
#include "game/Modules/CashCoinsModule.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr int startingCoins = 1250;

}  // namespace

CashCoinsModule::CashCoinsModule(Shared<StatesSerializer> statesSerializer) : MetaModuleBase(statesSerializer) {
    // The exchange sets the flag and yields its old value, so the grant happens only while the
    // flag was still false.
    if (!std::exchange(state.FirstStart, true)) AddCoins(startingCoins);
}

void CashCoinsModule::AddCoins(int count) {
    if (count < 0) return Log::error("Try add less then zero");

    // Lowering the balance first keeps the sum from overflowing: with room for 10 more coins,
    // adding 25 first takes 15 off and ends exactly at the maximum.
    state.CoinsCount = std::min(state.CoinsCount, std::numeric_limits<int>::max() - count) + count;
    CashCoinsCountChanged();
}

bool CashCoinsModule::TrySpend(int count) {
    if (count <= 0) {
        Log::error("Try spend less then zero");
        return false;
    }
    if (state.CoinsCount < count) return false;

    state.CoinsCount -= count;
    Save();
    CashCoinsCountChanged();
    return true;
}

}  // namespace Quillmark
