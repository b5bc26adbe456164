#pragma once

#include "menus/host/Name.h"
#include "menus/host/Service.h"

namespace menus {

struct Confirmation {
    std::string_view id;
    std::string_view text;
    std::string_view icon;
    std::string_view iconSheet;
};

enum class SpeedUpMode { Diamonds, Video };

// An offer to finish a timed process. The host answers it and owns the outcome.
struct SpeedUpPrompt {
    std::string_view id;
    std::string_view textKey;
    double secondsLeft = 0;
    SpeedUpMode mode = SpeedUpMode::Diamonds;
    std::string_view sprite;
    std::string_view spriteSheet;
};

// The host's own dialogs. Wherever one takes a text, that is a localisation key or a built text.
class Dialogs : public Service {
public:
    virtual void notify(std::string_view text) = 0;
    // With a tag whose meaning is the host's.
    virtual void notify(std::string_view text, std::string_view tag) = 0;
    virtual void confirm(const Confirmation&) = 0;
    virtual void promptSpeedUp(const SpeedUpPrompt&) = 0;
    // A spinner that covers the screen while the host is busy, until the host's work is done.
    virtual void showBusy() = 0;

    // How a popup of this layer answers a confirmation that it showed for the host.
    virtual void answerConfirmation(std::string_view id, bool choice) = 0;
    // The same from a popup that showed a text of its own: the text's key, or "" for a built text.
    virtual void answerConfirmation(std::string_view id, bool choice, std::string_view textId) = 0;
    // The same for a request for a text.
    virtual void answerTextEntry(std::string_view id, std::string_view text, bool choice) = 0;
};

namespace msg {

struct MsgConfirmationSubmission {
    static constexpr Name type = "game::msg::MsgConfirmationSubmission";
    std::string messageID;
    bool choice = false;
};

struct MsgTextEntrySubmission {
    static constexpr Name type = "game::msg::MsgTextEntrySubmission";
    std::string messageID;
    std::string text;
    bool choice = false;
};

struct MsgNotificationDismissed {
    static constexpr Name type = "game::msg::MsgNotificationDismissed";
};

} // namespace msg

} // namespace menus
