#pragma once

// The keys that the menus tell apart, and the keyboard's messages.

#include "menus/host/Name.h"

#include <string>

namespace menus {

// A letter or a digit is the code of its upper-case character.
enum class Key { None = 0, Backspace = 8, Enter = 13, Escape = 27, Space = ' ', M = 'M', V = 'V' };

enum class Modifier { None, Shift, Control, Alt };

namespace msg {

struct MsgKeyDown {
    static constexpr Name type = "sys::msg::MsgKeyDown";
    Key key = Key::None;
    Modifier modKey = Modifier::None;
};

struct MsgKeyRepeat {
    static constexpr Name type = "sys::msg::MsgKeyRepeat";
    Key key = Key::None;
    Modifier modKey = Modifier::None;
};

struct MsgKeyUp {
    static constexpr Name type = "sys::msg::MsgKeyUp";
    Key key = Key::None;
    Modifier modKey = Modifier::None;
};

struct MsgKeyChar {
    static constexpr Name type = "sys::msg::MsgKeyChar";
    char32_t inputChar = 0;
};

// The answer of the platform's on-screen keyboard.
struct MsgKeyboardEntryResult {
    static constexpr Name type = "sys::msg::MsgKeyboardEntryResult";
    bool cancelled = false;
    std::string text;
};

} // namespace msg

} // namespace menus
