#pragma once

#include "menus/host/Dialogs.h"
#include "standin/engine/Common.h"

#include <deque>

namespace standin {

// The host's own dialogs. They show one at a time, and no touch or key gets past an open one.
class DialogQueue final : public Dialogs {
public:
    struct Dialog {
        std::string id; // empty for a notification
        std::string text;
    };

    explicit DialogQueue(Engine& engine) : engine_(engine) {}

    bool isOpen() const { return !open_.empty(); }
    const Dialog& front() const { return open_.front(); }
    // The player answers the front dialog. A notification is dismissed either way.
    void answer(bool choice);

    void notify(std::string_view text) override;
    void notify(std::string_view text, std::string_view tag) override;
    void showBusy() override;
    void confirm(const Confirmation&) override;
    void promptSpeedUp(const SpeedUpPrompt&) override;
    void answerConfirmation(std::string_view id, bool choice) override;
    void answerConfirmation(std::string_view id, bool choice, std::string_view textId) override;
    void answerTextEntry(std::string_view id, std::string_view text, bool choice) override;

private:
    Engine& engine_;
    std::deque<Dialog> open_;
};

} // namespace standin
