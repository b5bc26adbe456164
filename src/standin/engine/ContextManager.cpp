/*
 * Keeps track of the current menu context and runs the button bar that belongs to it. A switch is
 * only noted by switchTo; applyPendingSwitch carries it out later, which empties the slots and has
 * the bar repopulate itself. The bar reads its buttons through the Source and hands their elements
 * back to takeButton, which fills the slots. The other methods find a button's slot by its id,
 * change variables on the element there and run a handler such as "refresh" to show them. The
 * first filled_ slots hold live buttons, and those behind them hold removed ones that insertButton
 * can use again.
 */
#include "standin/engine/ContextManager.h"

#include "standin/engine/Engine.h"
#include "standin/engine/KeyNames.h"

#include <algorithm>

namespace standin {

namespace {

// In points, from the bar's bottom right corner.
constexpr double barMargin = 4;
constexpr double infoRise = 58;

} // namespace

// --- Contexts ---

std::string_view ContextManager::known(std::string_view context) const
{
    // Returns the key stored in the layouts and not the argument, because current_, pending_ and
    // default_ keep the view after the caller's text may be gone.
    const auto found = engine_.layouts.contexts.find(context);
    if (found != engine_.layouts.contexts.end())
        return found->first;
    engine_.trace.fault("Unknown context " + inQuotes(context));
    return {};
}

const ContextRecord& ContextManager::record() const
{
    // Before the first switch there is no current context, and callers still need a record to
    // refer to, so they get an empty one.
    static const ContextRecord none;
    const auto found = engine_.layouts.contexts.find(current_);
    return found != engine_.layouts.contexts.end() ? found->second : none;
}

void ContextManager::setDefaultContext(std::string_view context)
{
    default_ = known(context);
}

// The switch itself comes once the callback that asked for it is over: the trace shows both.
void ContextManager::switchTo(std::string_view context)
{
    engine_.trace.add("switch", context);
    // The last request wins. An unknown name leaves nothing pending, even if an earlier request
    // was waiting.
    pending_ = known(context);
}

bool ContextManager::applyPendingSwitch()
{
    if (pending_.empty())
        return false;
    switchNow(pending_);
    return true;
}

void ContextManager::switchNow(std::string_view context)
{
    const std::string_view next = known(context);
    // Cleared before any handler runs, so a switch that "repopulate" asks for stays pending for
    // the next round.
    pending_ = {};
    if (next.empty())
        return;

    current_ = next;
    // The old elements are let go before the bar repopulates, so no slot is left over from a
    // context with more buttons.
    slots_.clear();
    filled_ = 0;
    engine_.trace.add("context", current_);

    if (const Element element = bar()) {
        element.setVisible(true);
        engine_.layer().run(element.id(), "repopulate");
        // Laid out once more after the handler, which also covers a context without buttons, where
        // takeButton never arranges anything.
        arrange();
    }
}

std::string_view ContextManager::oninitHandler() const
{
    requireHandler(record().oninit);
    return record().oninit;
}

NodeId ContextManager::hud() const
{
    return engine_.layer().element(screenRoot_).find("HUD").id();
}

// --- The bar ---

Element ContextManager::bar() const
{
    return engine_.layer().element(screenRoot_).find("ContextBar");
}

// That of its tallest button; 0 while it has none.
double ContextManager::barHeight() const
{
    const Element shown = bar();
    double height = 0;
    for (int index = 0, count = shown.getInt("numItems"); index < count; ++index)
        height = std::max(height, shown.child({"barItem", index}).height());
    return height;
}

void ContextManager::setBarVisible(bool visible)
{
    engine_.trace.add("bar", visible ? "shown" : "hidden");
    bar().setVisible(visible);
}

// Called with the root of a new screen: the slots are dropped because their elements belong to the
// bar of the former one.
BarSource& ContextManager::barSource(NodeId root)
{
    screenRoot_ = root;
    slots_.clear();
    filled_ = 0;
    return source_;
}

BarButtonRecord ContextManager::Source::buttonRecord(int index) const
{
    if (index < 0 || index >= buttonCount())
        return {};
    // Scales a copy, so the record in the layouts keeps its unscaled value for the next call.
    BarButtonRecord button = manager_.record().buttons[static_cast<std::size_t>(index)];
    button.scale *= manager_.engine_.metrics.hudScale;
    return button;
}

std::string_view ContextManager::Source::sheetName() const
{
    return manager_.engine_.layouts.barSheet;
}

std::string_view ContextManager::Source::upSpriteName() const
{
    return manager_.engine_.layouts.barUpSprite;
}

void ContextManager::Source::takeButton(int index, NodeId element)
{
    if (index < 0 || index >= buttonCount())
        return;
    // Cuts off this slot and those after it, so buttons must be handed over from index 0 upwards.
    // Taking index 2 again on a bar of five leaves three slots.
    manager_.slots_.resize(static_cast<std::size_t>(index));
    manager_.slots_.push_back(manager_.engine_.layer().element(element));
    manager_.filled_ = manager_.slots_.size();
    manager_.arrange();
}

void ContextManager::requireHandler(const std::string& name) const
{
    // A missing handler is only traced as a fault; the caller goes on.
    if (!name.empty() && !bar().hasHandler(name))
        engine_.trace.fault("The bar has no handler " + inQuotes(name));
}

void ContextManager::runBarHandler(const std::string& name)
{
    requireHandler(name);
    const ElementTree::OwnCallback own(engine_.tree, bar().id(), name);
    engine_.layer().run(bar().id(), name);
}

// The first slot is at the right, and the shown buttons close ranks.
void ContextManager::arrange()
{
    const double margin = barMargin * engine_.metrics.hudScale;
    double x = -margin;
    for (const Element& button : slots_) {
        button.setOffset({x, -margin});
        // A hidden button gets an offset but takes no room. At scale 1, a shown button 80 wide, a
        // hidden one and another shown one sit at -4, -84 and -84.
        if (button.isVisible())
            x -= button.width();
    }
    bar().child("InfoElement").setOffset({-margin, -infoRise * engine_.metrics.hudScale});
}

// --- Slots ---

std::size_t ContextManager::slotOf(std::string_view id) const
{
    // An id stands for a position in the context's record, not for a particular element: after a
    // removal, it names whatever has moved into that slot. An unknown id gives the index past the
    // last button.
    const std::vector<BarButtonRecord>& buttons = record().buttons;
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [&](const BarButtonRecord& button) { return button.id == id; });
    return static_cast<std::size_t>(found - buttons.begin());
}

// Gives an empty element for an id without a live button. Setters such as setButtonEnabled use the
// result unchecked and rely on an empty element accepting calls.
Element ContextManager::content(std::string_view id) const
{
    const std::size_t slot = slotOf(id);
    return slot < filled_ ? slots_[slot] : Element();
}

NodeId ContextManager::button(std::string_view id) const
{
    return content(id).id();
}

void ContextManager::setButtonVisible(std::string_view id, bool visible)
{
    // Asking for the state that the button already has leaves no trace line and no new layout.
    if (const Element button = content(id); button && button.isVisible() != visible) {
        engine_.trace.add("button", id, visible ? "shown" : "hidden");
        button.setVisible(visible);
        arrange();
    }
}

void ContextManager::setButtonEnabled(std::string_view id, bool enabled)
{
    engine_.trace.add("button", id, enabled ? "enabled" : "disabled");
    content(id).run(enabled ? Name("enable") : Name("disable"));
}

void ContextManager::setButtonImage(std::string_view id, std::string_view image, std::string_view sheet)
{
    const Element button = content(id);
    button.setString("ButtonImageName", image);
    // An empty sheet name means that the button keeps its present sheet.
    if (!sheet.empty())
        button.setString("ButtonSheetName", sheet);
    button.run("refresh");
}

void ContextManager::setButtonLabel(std::string_view id, std::string_view key)
{
    content(id).setString("ButtonLabelText", key);
    content(id).run("refresh");
}

void ContextManager::setButtonHandler(std::string_view id, std::string_view handler)
{
    content(id).setString("FunctionName", handler);
}

void ContextManager::setButtonAttachedTemplate(std::string_view id, std::string_view templateName)
{
    content(id).setString("AttachedTemplate", templateName);
    content(id).run("attachTemplate");
}

void ContextManager::setButtonFlipped(std::string_view id, bool flipped)
{
    content(id).setInt("ButtonHFlip", flipped);
    content(id).run("refresh");
}

void ContextManager::setButtonKey(std::string_view id, Key key)
{
    // Stored by name, which buttonOfKey turns back into a key.
    content(id).setString("ButtonMapping", nameOf(key));
}

void ContextManager::changeButton(std::string_view id, const ButtonLook& look)
{
    setButtonImage(id, look.image, {});
    setButtonLabel(id, look.label);
    setButtonHandler(id, look.handler);
    // No value leaves the attached template as it is, while an empty name replaces it.
    if (look.attachedTemplate)
        setButtonAttachedTemplate(id, *look.attachedTemplate);
}

void ContextManager::removeButton(std::string_view id)
{
    const std::size_t slot = slotOf(id);
    if (slot >= filled_)
        return;

    engine_.trace.add("button", id, "removed");
    // Hidden before it moves behind the live slots, where buttonOfKey still looks but skips what
    // is not visible.
    slots_[slot].setVisible(false);
    const auto at = slots_.begin() + static_cast<std::ptrdiff_t>(slot);
    // Removing B from A B C D gives A C D B, with three slots filled and B's element kept for
    // reuse.
    std::rotate(at, at + 1, slots_.end());
    --filled_;
    arrange();
}

// The last slot's element is used again: an emptied one or, on a full bar, the button that is pushed off its end.
void ContextManager::insertButton(std::string_view id, const ButtonLook& look)
{
    const std::size_t slot = slotOf(id);
    // An insertion needs an element to reuse and may not leave a gap between the filled slots and
    // the new one.
    if (slot >= slots_.size() || slot > filled_)
        return;

    engine_.trace.add("button", id, "inserted");
    // Inserting at slot 1 turns A C D B, with three filled, into A B C D. On a full bar, A B C D
    // becomes A D B C: D's element takes the new look and the count stays at four.
    std::rotate(slots_.begin() + static_cast<std::ptrdiff_t>(slot), slots_.end() - 1, slots_.end());
    filled_ = std::min(filled_ + 1, slots_.size());

    const Element button = slots_[slot];
    // Resets what changeButton leaves alone, since the element still carries the sheet, flip and
    // key of its former button.
    button.set(
        {{"visible", 1}, {"ButtonSheetName", engine_.layouts.barSheet}, {"ButtonHFlip", 0}, {"ButtonMapping", ""}});
    button.run("enable");
    // A missing template becomes an empty name here, so that the former button's template does not
    // stay attached.
    changeButton(id, {look.image, look.label, look.handler, look.attachedTemplate.value_or("")});
    arrange();
}

ButtonLook ContextManager::buttonLook(std::string_view id) const
{
    const Element button = content(id);
    // The template is filled in even when its name is empty, so passing this look to changeButton
    // sets it back as well.
    return {button.getString("ButtonImageName"), button.getString("ButtonLabelText"), button.getString("FunctionName"),
            button.getString("AttachedTemplate")};
}

std::string_view ContextManager::findButtonByImage(std::string_view image) const
{
    for (std::size_t slot = 0; slot < filled_; ++slot) {
        if (slots_[slot].getString("ButtonImageName") == image)
            return record().buttons[slot].id;
    }
    return {};
}

std::vector<std::string> ContextManager::shownButtons() const
{
    std::vector<std::string> ids;
    for (std::size_t slot = 0; slot < filled_; ++slot) {
        if (slots_[slot].isVisible())
            ids.push_back(record().buttons[slot].id);
    }
    return ids;
}

NodeId ContextManager::buttonOfKey(Key key) const
{
    for (const Element& button : slots_) {
        // Key::None is ruled out first, so that asking for it cannot match a button without a key.
        // With two shown buttons on one key, the lower slot wins.
        if (key != Key::None && button.isVisible() && keyNamed(button.getString("ButtonMapping")) == key)
            return button.id();
    }
    return NodeId::None;
}

// --- The context info ---

void ContextManager::setInfoVisible(bool visible)
{
    bar().child("InfoElement").setVisible(visible);
}

void ContextManager::setProgress(std::string_view name, double fill)
{
    bar().child("InfoElement")[name].run("setFill", fill);
}

void ContextManager::setProgressLabel(std::string_view name, std::string_view text)
{
    bar().child("InfoElement")[name]["Text"].setText(text);
}

} // namespace standin
