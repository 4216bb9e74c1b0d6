#pragma once

#include "game/shooter/UI/Menu/Page.h"

namespace Brackwater::UI::Menu {

/// The page that shows one weapon at a time, and stores the tag of the one on show.
class WeaponChoose : public Page {
public:
    Ref<engine::Label> infoText;
    List<Ref<SceneObject>> weapons;
    int weaponIndex = 0;

    void Subscribe() override { showOn(Events::RequestMenuWeapon); }

    void OnBack() { turnTo(Events::RequestMenu); }
    void OnPlay() { turnTo(Events::RequestMenuLocation); }
    void OnNext() { browse(1); }
    void OnPrevious() { browse(-1); }

protected:
    void OnStartShowing() override { refresh(); }

private:
    void browse(int direction);
    void refresh();
};

}  // namespace Brackwater::UI::Menu
