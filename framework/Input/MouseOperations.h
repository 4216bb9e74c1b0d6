#pragma once

namespace Velmora {

/// The desktop's cursor and mouse buttons. Points are whole pixels from the upper left of the picture. On a phone or a
/// tablet there is no cursor, and these do nothing.
class MouseOperations {
public:
    /// The system's values for a mouse event.
    enum class MouseEventFlags : int {
        LeftDown = 2,
        LeftUp = 4,
        MiddleDown = 32,
        MiddleUp = 64,
        Move = 1,
        Absolute = 32768,
        RightDown = 8,
        RightUp = 16,
    };

    struct MousePoint {
        int X = 0;
        int Y = 0;
    };

    static bool SetCursorPosition(int x, int y);
    static bool SetCursorPosition(MousePoint point);
    /// (0, 0) when it cannot be read.
    static MousePoint GetCursorPosition();
    /// At the cursor, or at (0, 0) when its place cannot be read.
    static void MouseEvent(MouseEventFlags value);
};

}  // namespace Velmora
