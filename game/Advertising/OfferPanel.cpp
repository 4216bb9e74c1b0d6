#include "game/Advertising/OfferPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"

using namespace engine;

namespace Quillmark {

void OfferPanel::Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<AdvertisingModule> advertisingModule) {
    _analyticsProvider = analyticsProvider;
    _advertisingModule = advertisingModule;
}

void OfferPanel::onStart() {
    cancelButton->onClick.subscribe(this, &OfferPanel::OnClickCancelButton);
    applyButton->onClick.subscribe(this, &OfferPanel::OnClickApplyButton);
}

void OfferPanel::OnClickCancelButton() {
    object().setActive(false);
}

}  // namespace Quillmark
