/*
 * Starts the loading bar afresh on each showing, and draws its progress as a fill and a percentage
 * that travels with it.
 */
#include "game/shooter/UI/Downloading.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "game/shooter/Framework/SceneChange.h"

using namespace engine;

namespace Brackwater::UI {

void Downloading::OnStartShowing() {
    restart(filling, runLoadingBar([this](float progress) { showProgress(progress); }));
}

void Downloading::showProgress(float progress) {
    foreground->setFill(progress);
    progressText->text = fmt::format("{}%", toInt(progress * 100));
    Widget& holder = Widget::of(*progressTextHolder);
    // At 0.4 of a width of 550 the text stands at 220; its height is kept.
    holder.setOffset({progress * progressWidth, holder.offset().y});
}

}  // namespace Brackwater::UI
