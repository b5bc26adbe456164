#pragma once

#include "menus/script/Element.h"
#include "standin/engine/Layouts.h"

namespace standin {

// The island screen's contexts, and the slots of the context bar. A slot is an id and the element that is in it now;
// shifting moves whole elements, so a button's content, lock, visibility and indicator all go with it.
class ContextManager final : public Contexts {
public:
    explicit ContextManager(Engine& engine) : engine_(engine), source_(*this) {}

    void setDefaultContext(std::string_view);
    // Carries out a plain switch. False when none was pending.
    bool applyPendingSwitch();

    Element bar() const;
    // The ids of the buttons that are shown, in slot order.
    std::vector<std::string> shownButtons() const;
    NodeId buttonOfKey(Key) const;
    // Runs a button's handler on the bar, and reports one that does not exist.
    void runBarHandler(const std::string& name);

    std::string_view current() const override { return current_; }
    std::string_view defaultContext() const override { return default_; }
    std::string_view returnContext() const override { return return_.empty() ? default_ : return_; }
    void setReturnContext(std::string_view context) override { return_ = known(context); }
    // Reports a name that the bar lacks, also for the first context, which the bar builds before any switch.
    std::string_view oninitHandler() const override;
    bool isIdle() const override { return current_ == default_; }

    void switchTo(std::string_view context) override;
    void switchNow(std::string_view) override;
    void switchNowFromTap(std::string_view context) override { switchNow(context); }
    NodeId hud() const override;
    void setBarVisible(bool) override;
    double barHeight() const override;
    BarSource& barSource(NodeId root) override;

    void setButtonVisible(std::string_view id, bool) override;
    void setButtonEnabled(std::string_view id, bool) override;
    void setButtonImage(std::string_view id, std::string_view image, std::string_view sheet) override;
    void setButtonLabel(std::string_view id, std::string_view key) override;
    void setButtonHandler(std::string_view id, std::string_view handler) override;
    void setButtonAttachedTemplate(std::string_view id, std::string_view templateName) override;
    void setButtonFlipped(std::string_view id, bool) override;
    void setButtonKey(std::string_view id, Key) override;
    void changeButton(std::string_view id, const ButtonLook&) override;
    void removeButton(std::string_view id) override;
    void insertButton(std::string_view id, const ButtonLook&) override;
    NodeId button(std::string_view id) const override;
    ButtonLook buttonLook(std::string_view id) const override;
    bool isButtonEnabled(std::string_view id) const override { return content(id).isEnabled(); }
    std::string_view findButtonByImage(std::string_view image) const override;

    void setInfoVisible(bool) override;
    void setProgress(std::string_view bar, double fill) override;
    void setProgressLabel(std::string_view bar, std::string_view text) override;

private:
    class Source final : public BarSource {
    public:
        explicit Source(ContextManager& manager) : manager_(manager) {}

        int buttonCount() const override { return static_cast<int>(manager_.record().buttons.size()); }
        BarButtonRecord buttonRecord(int index) const override;
        std::string_view sheetName() const override;
        std::string_view upSpriteName() const override;
        Anchors anchors() const override { return anchor::bottomRight; }
        void takeButton(int index, NodeId element) override;

    private:
        ContextManager& manager_;
    };

    // The table's own copy of the name, which lasts; empty, and reported, for an unknown context.
    std::string_view known(std::string_view context) const;
    const ContextRecord& record() const;
    // At or past `filled_` for an emptied slot and for an id that the context lacks.
    std::size_t slotOf(std::string_view id) const;
    Element content(std::string_view id) const;
    void requireHandler(const std::string& name) const;
    void arrange();

    Engine& engine_;
    Source source_;
    std::string_view current_;
    std::string_view default_;
    std::string_view return_;
    std::string_view pending_;
    NodeId screenRoot_ = NodeId::None;
    std::vector<Element> slots_;
    std::size_t filled_ = 0; // the slots from here on have been emptied
};

} // namespace standin
