#pragma once

#include "menus/host/Dialogs.h"
#include "menus/toolkit/TextEditor.h"

namespace menus {

// The popup that the host pushes to ask for a text: "popup_text_entry". However it is closed, it answers with the text
// as typed.
//
// Parts (TextEditor.h): the panel "bg", which slides in, and inside it, so that they slide with it, "TitleLabel" and
// "Description", each with its "Text", and "TextEntry" with the text "Text" (the entered text, whose "text" and "size"
// it reads) and the component "Cursor"; beside the panel, on the root, "FadedBG" with its "Sprite", the dimmed
// background. A missing part is logged once, and the popup goes on without it.
// Variables: "choice" on the root, which the popup writes itself ("none" as it opens), so the layout need not set it;
// Enter, the handler "accept" or the layout's own accepting button makes it "true".
// The slide takes a third of a second in, and a third out after a close request (SlideIn.h).
// The host calls `setup` after the push, with the request's id, the title, the description, the default text and the
// character limit; the popup subscribes to the key messages itself ("sys::msg::MsgKeyDown", "MsgKeyUp",
// "MsgKeyRepeat", "MsgKeyChar").
// Of the host: plays "audio/sfx/menu_slide.wav"; counts, checks and removes characters through `Text`, pastes the
// clipboard (`Device::clipboardText`); once it has slid out, answers `Dialogs::answerTextEntry`.
class PopupTextEntry final : public TextEditor {
public:
    using TextEditor::TextEditor;

private:
    void finish(bool accepted) override { host().dialogs.answerTextEntry(messageID(), text(), accepted); }
};

} // namespace menus
