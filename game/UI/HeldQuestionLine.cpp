#include "game/UI/HeldQuestionLine.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Quillmark {

void HeldQuestionLine::onStart() {
    // A dead player raises no exit from a stand or a point: nothing is held back for him any more.
    Brackwater::Events::PlayerDied.Add(this, &HeldQuestionLine::clear);
    Brackwater::Events::GameFinished.Add(this, &HeldQuestionLine::clear);
}

void HeldQuestionLine::Hold(Component& asker, std::string_view line) {
    if (instance) instance->hold(asker, line, true);
}

void HeldQuestionLine::Tell(Component& asker, std::string_view line) {
    if (instance) instance->hold(asker, line, false);
}

bool HeldQuestionLine::IsHolding() {
    return instance && instance->holders.find([](const Holder& holder) { return holder.holdsQuestion; });
}

void HeldQuestionLine::Release(const Component& asker) {
    if (instance) instance->release(asker);
}

void HeldQuestionLine::hold(Component& asker, std::string_view line, bool holdsQuestion) {
    // A trigger holds in every step that the player stays on it, and a gate at every look: one that holds already
    // keeps its place, or two at once would take turns.
    if (Holder* holder = holders.find([&](const Holder& each) { return each.asker == asker; })) {
        holder->holdsQuestion = holdsQuestion;
        if (holder->line == line) return;
        holder->line = line;
    } else {
        holders.add({Ref<Component>(asker), std::string(line), holdsQuestion});
    }
    show();
}

void HeldQuestionLine::release(const Component& asker) {
    if (holders.removeWhere([&](const Holder& holder) { return holder.asker == asker; }) > 0) show();
}

void HeldQuestionLine::clear() {
    holders.clear();
    show();
}

void HeldQuestionLine::onUpdate() {
    if (holders.removeWhere([](const Holder& holder) { return !holder.asker; }) > 0) show();
}

void HeldQuestionLine::show() {
    if (!holders.empty() && text->text != holders.back().line) text->setText(holders.back().line);
    plate->setActive(!holders.empty());
}

}  // namespace Quillmark
