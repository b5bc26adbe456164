#include "menus/toolkit/TextEditor.h"

#include "menus/host/Audio.h"
#include "menus/host/Device.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

constexpr double cursorShowTime = 0.5;
constexpr double cursorHideTime = 0.2;

// In menu units. A text's width leaves out the blanks at its end, so a spacer stands in for them.
constexpr double blankWidth = 8;
constexpr double cursorOverlap = 4;

void appendUtf8(std::string& text, char32_t character)
{
    constexpr char32_t leadBytes[] = {0x00, 0xc0, 0xe0, 0xf0};
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(leadBytes[following] | character >> 6 * following);
    for (int index = following - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (character >> 6 * index & 0x3f));
}

} // namespace

void TextEditor::describe(HandlerTable& handlers)
{
    handlers.add("setup", &TextEditor::setup);
    handlers.add("accept", &TextEditor::accept);
    handlers.add("doKeyActions", &TextEditor::doKeyActions);
    handlers.add("adjustCursorPosition", &TextEditor::adjustCursorPosition);
}

void TextEditor::onInit()
{
    slide_.Open();
    host().audio.playSound("audio/sfx/menu_slide.wav");
    self().setPositionBroadcast();
    subscribe("gotMsgKeyDown", &TextEditor::gotMsgKeyDown);
    subscribe("gotMsgKeyUp", &TextEditor::gotMsgKeyUp);
    subscribe("gotMsgKeyRepeat", &TextEditor::gotMsgKeyRepeat);
    subscribe("gotMsgKeyChar", &TextEditor::gotMsgKeyChar);
}

void TextEditor::onPostInit()
{
    // Reported here, once: the blink and every edit then go on without what is missing.
    const Element entry = self()["TextEntry"];
    entry["Text"];
    entry["Cursor"];
    text_ = entryText().getString("text");
    fitCursor();
}

void TextEditor::onTick(double seconds)
{
    if (!slide_.Tick(seconds) || !activated_)
        return;

    cursorTime_ += seconds;
    if (cursorTime_ >= (cursorVisible_ ? cursorShowTime : cursorHideTime))
        startCursorPhase(!cursorVisible_);
}

void TextEditor::setup(std::string_view entryID, std::string_view titleText, std::string_view descText,
                       std::string_view defaultText, std::optional<int> maxChars)
{
    messageID_ = entryID;
    charLimit_ = maxChars.value_or(charLimit_);
    self()["TitleLabel"]["Text"].setText(titleText);
    self()["Description"]["Text"].setText(descText);
    replaceText(defaultText);
}

void TextEditor::accept()
{
    activated_ = false;
    slide_.Accept();
}

void TextEditor::replaceText(std::string_view text)
{
    text_ = text;
    const Element shown = entryText();
    shown.setInt("autoScale", 0);
    if (marksTextUntranslated())
        shown.setInt("noTranslate", 1);
    shown.set({{"text", text_}, {"autoScale", 1}});
    adjustCursorPosition();
}

void TextEditor::gotMsgKeyChar(const msg::MsgKeyChar& message)
{
    if (!activated_ || host().text.countCharacters(text_) >= charLimit_ || !host().text.isValidInput(message.inputChar))
        return;

    appendUtf8(text_, message.inputChar);
    showEdit();
}

void TextEditor::pressKey(Key key, Modifier modifier)
{
    if (!activated_)
        return;

    lastKey_ = key;
    lastModKey_ = modifier;
    doKeyActions();
}

void TextEditor::doKeyActions()
{
    if (lastKey_ == Key::Backspace && !text_.empty()) {
        host().text.removeLastCharacter(text_);
        showEdit();
    } else if (lastKey_ == Key::Enter) {
        accept();
    } else if (lastKey_ == Key::V && lastModKey_ == Modifier::Control) {
        host().text.appendInput(text_, host().device.clipboardText(), charLimit_);
        showEdit();
    }
}

void TextEditor::showEdit()
{
    entryText().setText(text_);
    startCursorPhase(true);
    fitCursor();
}

void TextEditor::startCursorPhase(bool visible)
{
    cursorVisible_ = visible;
    cursorTime_ = 0;
    cursor().setVisible(visible);
}

void TextEditor::fitCursor()
{
    cursor().setFloat("size", entryText().getFloat("size"));
    adjustCursorPosition();
}

void TextEditor::adjustCursorPosition()
{
    const std::size_t last = text_.find_last_not_of(' ');
    const std::size_t blanks = last == std::string::npos ? text_.size() : text_.size() - last - 1;
    MenuHelpers::CenterHorizontally(
        {entryText(), MenuHelpers::CreateSpacer(blankWidth * static_cast<double>(blanks), 0), cursor()});
    cursor().setFloat("xOffset", cursor().getFloat("xOffset") - cursorOverlap);
}

} // namespace menus
