/*
 * Keeps the open dialogs in order and turns the player's answers into bus messages, tracing the
 * requests on the way. notify(), confirm() and promptSpeedUp() append a dialog; answer() takes the
 * front one off, posts its result and settles the engine. answerConfirmation() and
 * answerTextEntry() post an answer without touching the queue or settling.
 */
#include "standin/engine/DialogQueue.h"

#include "standin/engine/Engine.h"

namespace standin {

void DialogQueue::notify(std::string_view text)
{
    engine_.trace.add("notify", text);
    open_.push_back({.text = std::string(text)});
}

void DialogQueue::notify(std::string_view text, std::string_view tag)
{
    engine_.trace.add("notify", text, tag);
    open_.push_back({.text = std::string(text)});
}

void DialogQueue::showBusy()
{
    // Only traced: nothing joins the queue, so isOpen() does not change.
    engine_.trace.add("busy");
}

void DialogQueue::confirm(const Confirmation& confirmation)
{
    engine_.trace.add("confirm", confirmation.id, confirmation.text, confirmation.icon, confirmation.iconSheet);
    open_.push_back({std::string(confirmation.id), std::string(confirmation.text)});
}

void DialogQueue::promptSpeedUp(const SpeedUpPrompt& prompt)
{
    engine_.trace.add("speedup", prompt.id, prompt.textKey, prompt.mode == SpeedUpMode::Video ? "video" : "diamonds",
                      prompt.secondsLeft, prompt.sprite, prompt.spriteSheet);
    open_.push_back({std::string(prompt.id), std::string(prompt.textKey)});
}

void DialogQueue::answer(bool choice)
{
    if (open_.empty())
        return;

    // Off the queue before anything is posted, so that a handler that opens a dialog finds this
    // one gone.
    const Dialog dialog = std::move(open_.front());
    open_.pop_front();
    // The empty id is what marks a notification, so a confirmation needs an id for its choice to
    // be posted.
    if (dialog.id.empty())
        engine_.bus.post(msg::MsgNotificationDismissed{});
    else
        answerConfirmation(dialog.id, choice);
    engine_.settle();
}

void DialogQueue::answerConfirmation(std::string_view id, bool choice)
{
    engine_.trace.add("answer", id, choice ? "yes" : "no");
    engine_.bus.post(msg::MsgConfirmationSubmission{std::string(id), choice});
}

void DialogQueue::answerConfirmation(std::string_view id, bool choice, std::string_view textId)
{
    engine_.trace.add("answer", id, choice ? "yes" : "no", textId);
    engine_.bus.post(msg::MsgConfirmationSubmission{std::string(id), choice});
}

void DialogQueue::answerTextEntry(std::string_view id, std::string_view text, bool choice)
{
    engine_.trace.add("answer", id, choice ? "yes" : "no", text);
    engine_.bus.post(msg::MsgTextEntrySubmission{std::string(id), std::string(text), choice});
}

} // namespace standin
