#include "framework/PanelInfoSystem/sliderInfoSystem.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Slider.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

sliderInfoSystem::sliderInfo* sliderInfoSystem::usableSlider(const std::string& sliderName) {
    if (!sliderInfoSystemEnabled) return nullptr;
    sliderInfo* entry = findByName(sliderInfoList, sliderName);
    return entry && entry->sliderInfoEnable ? entry : nullptr;
}

void sliderInfoSystem::activateSliderByName(const std::string& sliderName) {
    sliderInfo* entry = usableSlider(sliderName);
    if (!entry) return;

    entry->sliderActive = true;
    if (entry->sliderGameObject && !entry->sliderGameObject->active()) entry->sliderGameObject->setActive(true);
    entry->mainSlider->maxValue = entry->sliderMaxValue;
    entry->mainSlider->setValue(entry->decreaseSliderValue ? entry->sliderMaxValue : 0);
    entry->sliderCoroutine.stop();
    entry->sliderCoroutine = start(moveSlider(sliderName));
}

void sliderInfoSystem::deactivateSliderByName(const std::string& sliderName) {
    sliderInfo* entry = usableSlider(sliderName);
    if (!entry) return;

    if (entry->sliderGameObject && entry->sliderGameObject->active()) entry->sliderGameObject->setActive(false);
    entry->sliderCoroutine.stop();
    entry->sliderActive = false;
}

Routine sliderInfoSystem::moveSlider(std::string sliderName) {
    for (;;) {
        co_await afterPhysicsStep();
        // Found again after each step: the list may have changed meanwhile.
        const sliderInfo* entry = findByName(sliderInfoList, sliderName);
        if (!entry) co_return;
        // The real time of the step is its game time undone by the scale, not the frame's real time, which would
        // be counted once for every step of a frame.
        const float elapsed =
            entry->useUnscaledTime ? (Time::scale() > 0 ? Time::delta() / Time::scale() : 0) : Time::delta();
        const float change = entry->useSliderValueRate * elapsed;
        Slider& slider = *entry->mainSlider;
        // The slider keeps its value within its range.
        slider.setValue(slider.value() + (entry->decreaseSliderValue ? -change : change));
    }
}

}  // namespace Velmora
