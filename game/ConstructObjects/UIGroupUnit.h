#pragma once

#include "game/ConstructObjects/SettingColors.h"

namespace Quillmark {

/// The card of one group of the construct catalogue.
class UIGroupUnit : public engine::Component {
public:
    Shared<SettingColors> settingColors;
    Ref<engine::RawPicture> rawImage;
    Ref<engine::Picture> background;
    Ref<engine::Label> text;
    Ref<engine::Button> button;

    static inline Event<int> OnActiveGroupEvent;

    int IdIndex() const { return idIndex; }
    void SetIdIndex(int group) { idIndex = group; }
    /// Whether the card is shown, not whether it is chosen.
    bool IsActiveConstructUnit() const { return isActiveAndEnabled(); }
    void SetIsActiveConstructUnit(bool chosen);
    void OnClickButton();

protected:
    void onCreate() override;
    void onStart() override;

private:
    int idIndex = 0;
    bool isActiveConstructUnit = false;

    static inline Ref<UIGroupUnit> uIGroupUnit;  ///< The one whose state was set last.
};

}  // namespace Quillmark
