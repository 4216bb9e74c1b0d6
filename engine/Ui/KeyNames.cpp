/*
 * Turns a key into short display text: a fixed table is asked first, then runs of neighbouring
 * enumerators are computed.
 */
#include "engine/Ui/KeyBinding.h"

namespace engine {

// Names are not unique: left and right Shift both give "Shift", so a key cannot be recovered from
// its text.
std::string shortName(Key key) {
    using enum Key;
    // clang-format off
    static const std::map<Key, std::string_view> names{
        {Backspace, "Bksp"}, {Tab, "Tab"}, {Return, "Enter"}, {Escape, "Esc"}, {Space, "Space"}, {Delete, "Del"},
        {KeypadPeriod, "Num ."}, {KeypadDivide, "Num /"}, {KeypadMultiply, "Num *"}, {KeypadMinus, "Num -"},
        {KeypadPlus, "Num +"}, {KeypadEnter, "Enter"}, {Up, "Up"}, {Down, "Down"}, {Right, "Right"}, {Left, "Left"},
        {Insert, "Ins"}, {Home, "Home"}, {End, "End"}, {PageUp, "PgUp"}, {PageDown, "PgDn"}, {CapsLock, "Caps"},
        {LeftShift, "Shift"}, {RightShift, "Shift"}, {LeftControl, "Ctrl"}, {RightControl, "Ctrl"}, {LeftAlt, "Alt"},
        {RightAlt, "Alt"}, {MouseLeft, "LMB"}, {MouseRight, "RMB"}, {MouseMiddle, "MMB"}, {MouseBack, "Mouse 4"},
        {MouseForward, "Mouse 5"},
    };
    // clang-format on
    if (const auto found = names.find(key); found != names.end()) return std::string(found->second);

    // Counts from the start of a run, so each run below must stay consecutive and ascending in
    // `Key`.
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    // F5 lies 4 after F1, and 4 + 1 gives "F5".
    if (key >= F1 && key <= F12) return "F" + std::to_string(after(F1) + 1);
    if (key >= Keypad0 && key <= Keypad9) return "Num " + std::to_string(after(Keypad0));
    if (key >= A && key <= Z) return {static_cast<char>('A' + after(A))};
    // Here the enumerator's own value is the character, unlike the letters above, which are
    // counted from 'A'.
    if (key > Space && key < Delete) return {static_cast<char>(key)};
    // A key with no name gives an empty string.
    return {};
}

}  // namespace engine
