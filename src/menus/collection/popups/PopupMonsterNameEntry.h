#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Keys.h"
#include "menus/toolkit/TextEditor.h"

namespace menus {

// The popup in which the player names the selected monster, by typing or by rolling a random name. The name is given
// to the monster only once a confirmed popup has slid out; a close request cancels.
//
// The popup "popup_monster_name". Parts: the text entry's (PopupTextEntry.h): "bg", "FadedBG" with "Sprite",
// "TitleLabel" and "Description" with "Text", and "TextEntry" with "Text" and "Cursor". The host calls `setup` after
// the push; the layout's random-name button runs "getRandomName". It subscribes itself to the key messages,
// "sys::msg::MsgKeyboardEntryResult" and "game::msg::MsgTextEntrySubmission" (id "MONSTER_NAME").
// Of the host: `Text` for counting, checking and removing characters, the clipboard, a random name
// (`Selection::randomName`) and the rename (`Selection::rename`); plays "audio/sfx/menu_slide.wav".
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
