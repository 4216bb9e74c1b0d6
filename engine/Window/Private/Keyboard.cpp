/*
 * Translates SDL scancodes into the engine's keys with a constant table of runs, each pairing a
 * first place with a first key and a length. `keyAt` walks the table in order and carries a
 * place's offset within its run over to the key side. Nothing is stored between calls, so any
 * order of calls gives the same answers.
 */
#include "engine/Window/Private/Keyboard.h"

namespace engine {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode firstPlace;
    Key firstKey;
    int count = 1;
};

// A run holds only while its members stay consecutive in both enumerations; inserting a key in the
// middle of one shifts all that follow. SDL counts 0 after 9, so the zeros have entries of their
// own. Several places may give the same key, as Escape shows.
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide, 5},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
};

}  // namespace

Key keyAt(SDL_Scancode place) {
    for (const KeyRun& run : keyRuns) {
        // `SDL_SCANCODE_C` lies 2 past `SDL_SCANCODE_A`, so it gives the key 2 past `Key::A`.
        // Places before the run give a negative offset, hence the lower bound.
        const int offset = place - run.firstPlace;
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    }
    return Key::None;
}

}  // namespace engine
