/*
 * Holds the chosen index as it was given and limits it whenever it is read. Opening copies the
 * template once for each option, and closing destroys those copies. A click on a row goes through
 * `choose`, which closes the list before it sets the value.
 */
#include "engine/Ui/Dropdown.h"

#include <algorithm>

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"

namespace engine {

int Dropdown::value() const {
    if (options.empty()) return 0;
    return std::clamp(chosen, 0, options.count() - 1);
}

void Dropdown::setValue(int index) {
    // Compares limited values, not stored ones. With three options and the last chosen, setting 9
    // still reads as 2 and raises nothing.
    const int before = value();
    setValueSilently(index);
    if (value() != before && object().isActiveInHierarchy()) onChanged(value());
}

void Dropdown::setValueSilently(int index) {
    chosen = index;
    showValue();
}

std::string Dropdown::optionText(int index) const {
    return options.hasIndex(index) ? options[index] : std::string();
}

void Dropdown::clearOptions() {
    options.clear();
    showValue();
}

void Dropdown::addOptions(const List<std::string>& texts) {
    for (const std::string& text : texts) options.add(text);
    showValue();
}

void Dropdown::show() {
    if (open || !list) return;
    open = true;
    list->setActive(true);
    if (!itemTemplate) return;
    itemTemplate->setActive(false);
    // Rows are made only here, so options that change while the list is open show up at the next
    // opening.
    for (int index = 0; index < options.count(); ++index) {
        const Ref<SceneObject> row = instantiate(itemTemplate, {.parent = list->transform()});
        row->setName(itemTemplate->name() + " " + std::to_string(index));
        row->setActive(true);
        if (const Ref<Label> text = row->getComponentInChildren<Label>()) text->text = options[index];
        if (const Ref<Button> button = row->getComponent<Button>())
            button->onClick.subscribe(this, [this, index] { choose(index); });
        rows.add(row);
    }
}

void Dropdown::hide() {
    if (!open) return;
    open = false;
    removeRows();
    if (list) list->setActive(false);
}

void Dropdown::choose(int index) {
    // Closed first, so that a listener of `onChanged` finds the list shut and may open it again.
    hide();
    setValue(index);
}

void Dropdown::removeRows() {
    // A row may already be gone, for instance destroyed along with the list.
    for (const Ref<SceneObject>& row : rows)
        if (row) destroy(row);
    rows.clear();
}

void Dropdown::showValue() {
    if (caption) caption->text = optionText(value());
}

void Dropdown::onEnable() {
    Control::onEnable();
    if (list && !open) list->setActive(false);
    showValue();
}

void Dropdown::onDisable() {
    hide();
}

void Dropdown::onPointerClick(PointerEvent& event) {
    if (!accepts(event)) return;
    if (open)
        hide();
    else
        show();
}

}  // namespace engine
