#pragma once

#include <string>

#include "engine/Ui/Control.h"

namespace engine {

class Label;

/// A choice among texts. It shows the chosen one on `caption`; a click opens `list` with one row for each option,
/// copied from `itemTemplate`, and a click on a row chooses that option and closes the list. It needs a picture that
/// takes the pointer, on it or below it.
class Dropdown : public Control {
public:
    List<std::string> options;
    Ref<Label> caption;  ///< Shows the chosen option. Optional.
    Ref<SceneObject> list;  ///< Shown while open; the rows are made below it.
    /// A row: a `Button` with a `Label` on it or below it. It stays hidden; a copy is made for each option.
    Ref<SceneObject> itemTemplate;
    CallbackList<int> onChanged;  ///< Gets the chosen index.

    /// The chosen index, within the options; 0 while there are none.
    int value() const;
    /// Raises `onChanged` when it is a change and the object is active.
    void setValue(int index);
    void setValueSilently(int index);
    /// The text of the option at `index`, or an empty one.
    std::string optionText(int index) const;
    void clearOptions();
    void addOptions(const List<std::string>& texts);

    bool isOpen() const { return open; }
    void show();
    void hide();

protected:
    void onEnable() override;
    void onDisable() override;
    void onPointerClick(PointerEvent& event) override;

private:
    void showValue();
    void removeRows();
    void choose(int index);

    int chosen = 0;  ///< Limited on reading, so that the options and the value can be set in any order.
    bool open = false;
    List<Ref<SceneObject>> rows;
};

}  // namespace engine
