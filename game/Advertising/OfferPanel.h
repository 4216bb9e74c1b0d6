#pragma once

#include "game/Game.h"

namespace Quillmark {

/// A dialog that offers something for watching an advertisement. Whoever opens it adds a listener of its own to
/// `ApplyButton`, which says what the reward is to be.
class OfferPanel : public engine::Component {
public:
    Ref<engine::Button> applyButton;
    Ref<engine::Button> cancelButton;
    Ref<engine::Label> dialogText;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<AdvertisingModule> advertisingModule);
    Ref<engine::Button> ApplyButton() const { return applyButton; }

protected:
    void onStart() override;
    virtual void OnClickApplyButton() = 0;
    void OnClickCancelButton();

    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<AdvertisingModule> _advertisingModule;
};

}  // namespace Quillmark
