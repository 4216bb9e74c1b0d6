/*
 * Writes the balance once at the start and again on each change event, so it never polls. The
 * module must be handed over before `onStart`, which uses it at once.
 */
#include "game/UI/UICashCoins.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/Modules/CashCoinsModule.h"

using namespace engine;

namespace Quillmark {

void UICashCoins::onStart() {
    ShowCoinsCount();
    _cashCoinsModule->CashCoinsCountChanged.subscribe(this, &UICashCoins::ShowCoinsCount);
}

void UICashCoins::ShowCoinsCount() {
    cashCoinsText->text = fmt::format("{0}", _cashCoinsModule->CashCount());
}

}  // namespace Quillmark
