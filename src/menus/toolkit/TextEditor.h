#pragma once

#include "menus/host/Keys.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// The base of the slide-in popups in which the player types one line. It edits the "Text" of "TextEntry" from the
// keyboard's messages, with a blinking "Cursor" behind it. A popup adds what becomes of the text.
class TextEditor : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override { slide_.Close(); }

    // The host calls it after the push.
    void setup(std::string_view entryID, std::string_view titleText, std::string_view descText,
               std::string_view defaultText, std::optional<int> maxChars = {});
    // What Enter does, also for a button: input stops, and the popup slides out accepted.
    void accept();

protected:
    // Runs once the popup has removed itself.
    virtual void finish(bool accepted) = 0;

    const std::string& messageID() const { return messageID_; }
    const std::string& text() const { return text_; }
    // The entry's initialisation reports a missing entry, text or cursor; these look-ups are silent.
    Element entryText() const { return self().find("TextEntry").find("Text"); }
    // Takes the text whole, whatever the limit.
    void replaceText(std::string_view);
    // Whether a text taken whole also marks the entry text as shown untranslated; otherwise its layout decides.
    virtual bool marksTextUntranslated() const { return false; }

private:
    void gotMsgKeyDown(const msg::MsgKeyDown& message) { pressKey(message.key, message.modKey); }
    void gotMsgKeyRepeat(const msg::MsgKeyRepeat& message) { pressKey(message.key, message.modKey); }
    void gotMsgKeyUp(const msg::MsgKeyUp&) { pressKey(Key::None, Modifier::None); }
    void gotMsgKeyChar(const msg::MsgKeyChar&);
    void pressKey(Key, Modifier);
    void doKeyActions();

    Element cursor() const { return self().find("TextEntry").find("Cursor"); }
    void showEdit();
    void startCursorPhase(bool visible);
    void fitCursor();
    void adjustCursorPosition();

    SlideIn slide_{.popup = self(), .afterRemoval = [this] { finish(slide_.isAccepted()); }};
    std::string messageID_;
    std::string text_;
    int charLimit_ = 20; // in characters, as the host counts them
    bool activated_ = true;
    bool cursorVisible_ = true;
    double cursorTime_ = 0; // seconds in the current phase of the blink
    Key lastKey_ = Key::None;
    Modifier lastModKey_ = Modifier::None;
};

} // namespace menus
