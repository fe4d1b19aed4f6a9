#pragma once

namespace Engine {

/// Keyboard keys. Letters and digits each run in order, so a host can count from `A` or `Digit0`.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Enter, Escape, Backspace, Tab, Shift,
    // clang-format on
};

}  // namespace Engine
