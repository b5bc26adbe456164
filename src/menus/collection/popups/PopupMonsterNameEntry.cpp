/*
 * Brings names from a random roll, the keyboard's result and the host's text entry into the
 * inherited editor, each through updateName, which replaces the whole text. The monster is renamed
 * only in finish, and only when the editor reports acceptance.
 */
#include "menus/collection/popups/PopupMonsterNameEntry.h"

#include "menus/host/Selection.h"

namespace menus {

namespace {

// The entry id of the host's own text entry for a monster's name.
constexpr std::string_view monsterNameEntry = "MONSTER_NAME";

} // namespace

void PopupMonsterNameEntry::describe(HandlerTable& handlers)
{
    // This describe hides the base's static one, so the editor's own handlers must be added here.
    TextEditor::describe(handlers);
    handlers.add("getRandomName", &PopupMonsterNameEntry::getRandomName);
    handlers.add("updateName", &PopupMonsterNameEntry::updateName);
}

void PopupMonsterNameEntry::onInit()
{
    TextEditor::onInit();
    subscribe("gotMsgKeyboardEntryResult", &PopupMonsterNameEntry::gotMsgKeyboardEntryResult);
    subscribe("gotMsgTextEntrySubmission", &PopupMonsterNameEntry::gotMsgTextEntrySubmission);
}

void PopupMonsterNameEntry::getRandomName()
{
    updateName(host().selection.randomName(text()));
}

void PopupMonsterNameEntry::finish(bool accepted)
{
    if (accepted)
        host().selection.rename(text());
}

void PopupMonsterNameEntry::gotMsgKeyboardEntryResult(const msg::MsgKeyboardEntryResult& message)
{
    if (!message.cancelled)
        updateName(message.text);
}

void PopupMonsterNameEntry::gotMsgTextEntrySubmission(const msg::MsgTextEntrySubmission& message)
{
    // The id keeps out answers that belong to other text entries.
    if (message.messageID == monsterNameEntry && message.choice)
        updateName(message.text);
}

} // namespace menus
