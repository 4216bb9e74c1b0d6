#pragma once

#include "game/Game.h"

namespace Brackwater {

class InfoReader;

/// One page of an `InfoReader`. It goes on an object that stays active, above or beside the page itself.
class BasePageReader : public engine::Component {
public:
    float timeWaitStart = 0;  ///< Seconds from its turn until it shows.
    float timeWaitClose = 0.5f;  ///< Seconds from the press of the button until it goes.
    Ref<SceneObject> pageObj;
    Ref<engine::Button> buttonNextPage;

    Ref<Brackwater::InfoReader> InfoReader() const { return infoReader; }
    void SetInfoReader(Ref<Brackwater::InfoReader> reader) { infoReader = reader; }

    /// It is this page's turn.
    void begin();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void ShowPage();
    void closeSoon();
    void HidePage();
    /// Whether the key of the button turns this page.
    void setKeyTaken(bool taken);

    Ref<Brackwater::InfoReader> infoReader;
    bool shown = false;
};

}  // namespace Brackwater
