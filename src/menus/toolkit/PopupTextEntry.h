#pragma once

#include "menus/host/Dialogs.h"
#include "menus/toolkit/TextEditor.h"

namespace menus {

// The popup that the host pushes to ask for a text. However it is closed, it answers with the text as typed.
class PopupTextEntry final : public TextEditor {
public:
    using TextEditor::TextEditor;

private:
    void finish(bool accepted) override { host().dialogs.answerTextEntry(messageID(), text(), accepted); }
};

} // namespace menus
