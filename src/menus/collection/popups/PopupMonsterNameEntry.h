#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Keys.h"
#include "menus/toolkit/TextEditor.h"

namespace menus {

// The popup in which the player names the selected monster, by typing or by rolling a random name. The name is given
// to the monster only once a confirmed popup has slid out; a close request cancels.
class PopupMonsterNameEntry final : public TextEditor {
public:
    using TextEditor::TextEditor;

    static void describe(HandlerTable&);

    void onInit() override;

    // For the layout's dice button.
    void getRandomName();
    // Takes a name from outside whole, whatever the limit.
    void updateName(std::string_view name) { replaceText(name); }

private:
    void finish(bool accepted) override;
    // A name is never a key.
    bool marksTextUntranslated() const override { return true; }

    void gotMsgKeyboardEntryResult(const msg::MsgKeyboardEntryResult&);
    void gotMsgTextEntrySubmission(const msg::MsgTextEntrySubmission&);
};

} // namespace menus
