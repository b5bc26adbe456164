/*
 * Builds the context bar's buttons from the records of a bar source and offers the helpers that
 * the bar's topics share. describe registers populate and repopulate and lets each topic add its
 * handlers to the same table. populate creates one element for each record, chains their offsets,
 * and finally runs the context's oninit handler. repopulate removes those elements and populates
 * again. Ticks and messages are passed on to the functions in menus::bar.
 */
#include "menus/island/ContextBar.h"

#include "menus/host/CollectAll.h"
#include "menus/host/Islands.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"
#include "menus/script/Runtime.h"

namespace menus {

namespace {

// The first level with the features: a player at level 3 is still below it, one at level 4 is not.
constexpr int featureLevel = 4;

constexpr Point firstButtonOffset{-200, -200};
constexpr double buttonPriority = 5;
constexpr double buttonTextScale = 0.5;

constexpr Point infoOffset{-1000, -600};
constexpr double infoPriority = 2;
constexpr double infoTitleScale = 0.6;

} // namespace

void ContextBar::describe(HandlerTable& handlers)
{
    handlers.add("populate", &ContextBar::populate);
    handlers.add("repopulate", &ContextBar::repopulate);

    bar::addCollectAll(handlers);
    bar::addDefaultBar(handlers);
    bar::addSpeedUps(handlers);
    bar::addRunningProcesses(handlers);
    bar::addLateStructures(handlers);
    bar::addTestActions(handlers);
    bar::addBattleIsland(handlers);
    bar::addMonsterBars(handlers);
    bar::addMonsterActions(handlers);
    bar::addMonsterInfo(handlers);
    bar::addHelp(handlers);
    bar::addIslandBars(handlers);
    bar::addMapButtons(handlers);
    bar::addMenus(handlers);
    bar::addMiniGames(handlers);
    bar::addVisits(handlers);
    bar::addEditModes(handlers);
    bar::addStoredObjects(handlers);
    bar::addFuzer(handlers);
    bar::addStructureBars(handlers);
    bar::addBreeding(handlers);
}

void ContextBar::onInit()
{
    // Must be set before "populate" runs, which does nothing without a source.
    source_ = &contexts().barSource(self().root().id());
    self().setFloat("origTextScale", 1);
    self().run("populate");

    // This overwrites what the first oninit wrote; the first tick in a default context sets the state again.
    self().setInt("allowClick", 1);
    bar::resetCollectAll(*this);

    // Comes after the first populate, so the message handlers set up here cannot run before it.
    bar::subscribeToMessages(*this);

    // A "maxBounceCount" of 0 keeps the bounce from starting even when the event asks for it.
    if (host().collectAll.status().showBounce && self().getInt("maxBounceCount") != 0)
        self().run("startCollectAllEventBounce");
}

void ContextBar::onTick(double seconds)
{
    bar::tickContext(*this, seconds);
}

void ContextBar::populate()
{
    if (!source_)
        return;

    const int count = source_->buttonCount();
    // repopulate relies on this number to find the elements built here.
    self().setInt("numItems", count);

    // Each button starts where the one before it ended up; the template's initialisation moves it on from there.
    Point offset = firstButtonOffset;
    for (int index = 0; index < count; ++index) {
        const Element button = buildButton(index, offset);
        offset = {static_cast<double>(button.getInt("xOffset")), static_cast<double>(button.getInt("yOffset"))};
    }
    // An empty bar gets no info element, though its oninit handler still runs.
    if (count > 0)
        buildContextInfo();

    // A context may name no oninit handler.
    if (const std::string_view oninit = contexts().oninitHandler(); !oninit.empty())
        self().run(oninit);
}

void ContextBar::repopulate()
{
    // Uses the number stored by the last populate and not the source's, which may already describe
    // another context: when a bar of 7 gives way to one of 4, all 7 old elements have to go.
    const int count = self().getInt("numItems");
    for (int index = 0; index < count; ++index)
        self().child({"barItem", index}).remove();
    self().child("InfoElement").remove();

    // A help request whose answer never comes must not lock the help button for good.
    self().setInt("allowClick", 1);
    self().run("populate");
}

Element ContextBar::buildButton(int index, Point offset)
{
    const BarButtonRecord record = source_->buttonRecord(index);
    const Element button = self().create("template_barbutton", {"barItem", index});
    // The variables and the placement are set before init and postInit, so that the template's
    // initialisation works from this record's values.
    button.set({
        {"SheetName", source_->sheetName()},
        {"ButtonSheetName", record.sheet},
        {"UpSpriteName", source_->upSpriteName()},
        {"ButtonImageName", record.image},
        {"ButtonLabelText", record.labelKey},
        {"ButtonScale", record.scale},
        {"ButtonHFlip", record.flipHorizontally},
        {"ButtonVFlip", record.flipVertically},
        {"AttachedTemplate", record.attachedTemplate},
        {"FunctionName", record.handler},
        {"ButtonMapping", record.keyMapping},
        {"ReactToTouches", 1},
        {"TextScale", buttonTextScale},
    });
    button.place({.offset = offset, .priority = buttonPriority, .anchors = source_->anchors()});
    button.init();
    button.postInit();
    button.setPositionBroadcast();

    // The source has to know the new element before the hide below, which goes through the context
    // manager by the slot's id and not through the element at hand.
    source_->takeButton(index, button.id());
    // A slot without a handler is built all the same and then hidden. It keeps its index, and its
    // element still passes an offset on to the next button.
    if (button.getString("FunctionName").empty())
        (*this)[record.id].hide();
    return button;
}

void ContextBar::buildContextInfo()
{
    const Element info = self().create("template_contextinfo", "InfoElement");
    info.setFloat("titleScale", infoTitleScale);
    info.place({.offset = infoOffset, .priority = infoPriority, .anchors = source_->anchors()});
    info.init();
    info.setPositionBroadcast();
}

const Island& ContextBar::island() const
{
    return host().islands.current();
}

void ContextBar::hide(std::span<const std::string_view> ids) const
{
    // Empty ids are skipped, so a caller's list may have blank entries.
    for (const std::string_view id : ids) {
        if (!id.empty())
            (*this)[id].hide();
    }
}

Element ContextBar::push(std::string_view popup) const
{
    return pushPopup(self().runtime(), popup);
}

Element ContextBar::pushOnce(std::string_view popup) const
{
    return pushPopupOnce(self().runtime(), popup);
}

bool ContextBar::isOnTop(std::string_view popup) const
{
    return host().popups.topName() == popup;
}

Element ContextBar::topPopup() const
{
    return menus::topPopup(self().runtime());
}

void ContextBar::closeTopPopup() const
{
    host().popups.closeTop();
}

void ContextBar::openWithReturn(std::string_view context) const
{
    // Has to come before the switch, after which the current context is already the new one.
    rememberContext();
    switchTo(context);
}

bool ContextBar::isBelowFeatureLevel() const
{
    return host().player.level() < featureLevel;
}

bool ContextBar::lacksExtraFeatures() const
{
    // Either reason is enough: a player at level 4 or above still lacks the features while the
    // tutorial disables them.
    return isBelowFeatureLevel() || host().player.tutorial().disablesExtraFeatures;
}

bool ContextBar::isPlacementAvailable(std::string_view placement) const
{
    // Without a placement check on the host, every placement counts as available.
    return !host().placementCheck || host().placementCheck->isAvailable(placement);
}

std::string_view ContextBar::sellImage(Selling selling) const
{
    // On an ethereal island the kind of thing sold makes no difference, while on an amber one only
    // monsters get their own image: a structure sold there falls through to "button_sell".
    if (island().is(IslandKind::Ethereal))
        return "button_sell_shard";
    if (island().is(IslandKind::Amber) && selling == Selling::Monster)
        return "button_sell_relics";
    return "button_sell";
}

} // namespace menus

namespace menus::bar {

void hideFreeUpgrade(ContextBar& bar)
{
    // Null when no structure is selected, in which case the upgrade button is left alone.
    const Structure* structure = bar.selection().structure();
    if (structure && structure->upgradeIsFree)
        bar["btn_upgrade"].hide();
}

void gateVideoByLevel(ContextBar& bar)
{
    // Only ever disables. When the level and the placement both pass, the button keeps the state
    // it had, so this belongs after the code that enables it.
    if (bar.isBelowFeatureLevel() || !bar.isPlacementAvailable("speed_up_video"))
        bar["btn_reduceTime"].disable();
}

std::string translate(const ContextBar& bar, std::string_view key, std::initializer_list<Placeholder> placeholders)
{
    // Placeholders are filled in after the translation, because they stand in the translated text
    // and not in the key.
    return replacePlaceholders(bar.host().text.translate(key), placeholders);
}

} // namespace menus::bar
