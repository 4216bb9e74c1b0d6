#pragma once

#include "engine/Input/Key.h"
#include "engine/Scene/Component.h"

namespace engine {

/// Keeps the cursor locked while it is enabled, except while a `FreeCursor` is or while the player asks for the cursor.
/// The cursor is let go with the last of these.
class CursorLock : public Component {
public:
    Key holdKey = Key::LeftAlt;  ///< Frees the cursor while it is held.
    Key toggleKey = Key::None;  ///< Frees it until it is pressed again.

    /// Locks or frees the cursor as the enabled components ask. Runs by itself, every frame.
    static void applyAll();
    /// Whether an enabled lock or `FreeCursor` locks or frees the cursor by this key.
    static bool isCursorKey(Key key);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool toggledFree = false;
};

/// Put on a dialog or a menu: the cursor is free while it is shown.
class FreeCursor : public Component {
public:
    Key lockWhileHeld = Key::None;  ///< Locks the cursor again while this is held: for a view that turns by dragging.

    /// Whether this one frees the cursor now.
    bool isFreeing() const;
    /// Whether any enabled one does: a dialog or a menu is pointed at with the cursor.
    static bool anyFreeing();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
