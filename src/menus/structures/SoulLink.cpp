/*
 * Runs the titansoul's soul link popup: its rarity sets, their slots and the picker of monsters to
 * link. A touched slot is remembered together with a monster; a filled slot asks to unlink, while
 * an empty one opens the picker, whose choice comes back through MonsterSelected and asks to link.
 * Only a confirmed answer makes the host add or remove the link, and only the host's message about
 * it changes the slot and the meters. So the remembered slot and monster must survive from the
 * touch to that message.
 */
#include "menus/structures/SoulLink.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <algorithm>
#include <array>
#include <optional>

namespace menus {

namespace {

namespace lists = ScrollingListHelper;

constexpr std::string_view confirmationPopup = "titansoul_link_confirmation";
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
// Bounds the slot elements looked up in a set, "Link" 1 to 4.
constexpr int slotsPerSet = 4;

constexpr double panelRestingY = 6; // times the HUD scale
constexpr double entrySpacing = 12; // times the menu's horizontal scale
constexpr double listPadding = 5;   // likewise

// A meter shows power and links in these shares until its level is reached.
constexpr double powerShare = 0.9;
constexpr double linkShare = 0.1;

// What each rarity is called; any other number counts as common.
struct RarityNames {
    std::string_view set;
    std::string_view word;
    std::string_view title;
    std::string_view key;
};

// Both a number from layout data and a Rarity cast to a number index this table, so its order must
// follow the values of Rarity.
constexpr std::array<RarityNames, 3> rarityNames{{
    {"Common", "common", "COMMON_SOUL_LINK_SELECT_TITLE", "RARITY_COMMON"},
    {"Rare", "rare", "RARE_SOUL_LINK_SELECT_TITLE", "RARITY_RARE"},
    {"Epic", "epic", "EPIC_SOUL_LINK_SELECT_TITLE", "RARITY_EPIC"},
}};

// Guards the cast: 0 to 2 become a Rarity, and -1 or 3 give nullopt.
std::optional<Rarity> rarityOf(int number)
{
    if (number < 0 || number >= std::ssize(rarityNames))
        return std::nullopt;
    return static_cast<Rarity>(number);
}

const RarityNames& namesOf(int number)
{
    return rarityNames[static_cast<std::size_t>(rarityOf(number).value_or(Rarity::Common))];
}

// Null when no titansoul is selected or the number names no rarity, so each caller checks before
// use. The pointer leads into the host's data, and the methods here fetch it anew instead of
// keeping it.
const SoulLinkSet* linksOf(const Host& host, int rarity)
{
    const Titansoul* titansoul = host.selection.titansoul();
    const std::optional<Rarity> known = rarityOf(rarity);
    return titansoul && known ? &titansoul->set(*known) : nullptr;
}

} // namespace

// --- The popup ---

void SoulLink::describe(HandlerTable& handlers)
{
    handlers.add("Show", &SoulLink::Show);
    handlers.add("Hide", &SoulLink::Hide);
    handlers.add("refresh", &SoulLink::refresh);
    handlers.add("updateMeter", &SoulLink::updateMeter);
    handlers.add("SoulLinkSlotSelected", &SoulLink::SoulLinkSlotSelected);
    handlers.add("ShowMonsterSelectPopup", &SoulLink::ShowMonsterSelectPopup);
    handlers.add("MonsterSelected", &SoulLink::MonsterSelected);
}

void SoulLink::onInit()
{
    rising_.init(self(), {.panel = "bg", .restingY = panelRestingY * metrics().hudScale, .ease = ease::quadIn});
}

void SoulLink::onPostInit()
{
    // The picker is put away before the popup rises, and the host's messages are subscribed to
    // only after the first refresh has drawn the current state.
    self()["MonsterSelectPopup"].run("hide");
    refresh();
    Show();
    subscribe("gotMsgSoulLinkAdded", &SoulLink::gotMsgSoulLinkAdded);
    subscribe("gotMsgSoulLinkRemoved", &SoulLink::gotMsgSoulLinkRemoved);
    subscribe("gotMsgConfirmationSubmission", &SoulLink::gotMsgConfirmationSubmission);
}

// Each set counts the links of the rarity that its "setRarity" names, as its slots do: a number that names no rarity
// has none. Only the animation's name takes such a number for common. A set without its script is not refreshed, yet
// its animation and the meters still follow the links.
void SoulLink::refresh() const
{
    for (const RarityNames& set : rarityNames) {
        const Element rarities = self()[set.set];
        if (SoulLinkRaritySet* shown = rarities.needScript<SoulLinkRaritySet>())
            shown->refresh();

        const int rarity = rarities.getInt("setRarity");
        const SoulLinkSet* links = linksOf(host(), rarity);
        const std::size_t count = links ? links->monsters.size() : 0;
        const Element animation = self()[std::string(set.set) + "Anim"]["Sprite"];
        animation.setVisible(count > 0);
        if (count > 0) {
            // Three rare links give "soulink_rare_03". The fixed zero leaves room for a single
            // digit, which the four slots of a set stay within.
            animation.setString("animation",
                                "soulink_" + std::string(namesOf(rarity).word) + "_0" + std::to_string(count));
            // Each count's animation has a frame of its own size.
            animation.recomputeLayout();
        }
    }
    updateMeter();
}

// Gives each song level a meter, filled by how far the titansoul has come from the previous
// level's needs to this one's. The levels must come in ascending order, because each one's power
// and links are the next one's starting point. Without a selected titansoul and monster the meters
// stay as they are.
void SoulLink::updateMeter() const
{
    const Titansoul* titansoul = host().selection.titansoul();
    const UserMonster* monster = host().selection.monster();
    if (!titansoul || !monster)
        return;

    const double power = titansoul->power;
    const double links = monster->soulLinkCount;
    double previousPower = 0;
    double previousLinks = 0;
    int number = 0;
    for (const SongLevel& song : host().monsters.songLevels()) {
        ++number;
        const Element flame = self()[{"Flame", number}]["Sprite"];
        double fill = 0;
        if (titansoul->level >= song.level) {
            fill = 1;
            flame.setVisible(true);
        } else {
            flame.setVisible(false);
            // A meter stays empty until the needs of the level before it are met, so normally only
            // the next one is partly filled. The check also keeps both shares below from going
            // negative.
            if (power > previousPower && links >= previousLinks) {
                const double powerNeed = static_cast<double>(song.power) - previousPower;
                const double linkNeed = song.minLinks - previousLinks;
                // A level that asks for no more power than the one before has nothing to measure,
                // so it gets the full share instead of a division by zero.
                const double a = powerNeed == 0
                                     ? powerShare
                                     : std::min(powerShare, powerShare * (power - previousPower) / powerNeed);
                const double b =
                    linkNeed == 0 ? linkShare : std::min(linkShare, linkShare * (links - previousLinks) / linkNeed);
                // From 100 to 200 power and 0 to 4 links, a titansoul with 150 and 2 gets 0.45 +
                // 0.05 = 0.5. A started meter shows at least 0.1, and one with both needs met
                // stops at 0.9, since only the level itself fills it.
                fill = std::clamp(a + b, linkShare, powerShare);
            }
        }
        const Element meter = self()[{"Meter", number}]["Sprite"];
        // Computed from "FullMaskW" and not from the current mask, so repeated updates do not add
        // up.
        meter.setFloat("maskWidth", meter.getInt("FullMaskW") * fill);
        // Carried over for reached levels too, so the first unreached one measures from the right
        // base.
        previousPower = static_cast<double>(song.power);
        previousLinks = song.minLinks;
    }
}

void SoulLink::SoulLinkSlotSelected(Element slot)
{
    // A slot without its script holds no link to undo and takes none.
    const SoulLinkSlot* chosen = slot.needScript<SoulLinkSlot>();
    if (!chosen)
        return;
    // Kept for the host's later messages, which update this slot through it.
    lastSlotSelected = slot;
    selectedMonsterId = chosen->monsterId;
    // The slot's own monsterId tells whether it is filled; None means there is nothing to unlink.
    if (selectedMonsterId != UserMonsterId::None) {
        askToConfirm("showUnlink");
        return;
    }

    const int rarity = slot.getInt("rarity");
    const Element picker = self()["MonsterSelectPopup"];
    picker.setInt("Rarity", rarity);
    picker["List"].run("populate");
    // Read straight after "populate", so the list must be filled, and SoulLinkSelect::ListPopulate
    // must have written the count, by the time that call returns. With no candidates a notice
    // takes the place of the picker.
    if (picker.getInt("numMonsters") == 0) {
        const std::string kind = host().text.translate(namesOf(rarity).key);
        host().dialogs.notify(
            replacePlaceholders(host().text.translate("NO_LINKABLE_MONSTERS_AVAILABLE"), {{"${RARITY}", kind}}));
        return;
    }
    ShowMonsterSelectPopup(true);
    host().audio.playSound(slideSound);
    host().audio.playSound("audio/sfx/menu_titansoul_open.wav");
}

void SoulLink::ShowMonsterSelectPopup(bool show) const
{
    const Element picker = self()["MonsterSelectPopup"];
    if (show)
        picker.run("show");
    else
        picker.run("hide");
}

// Replaces the None that the empty slot left in selectedMonsterId; the confirmation's answer acts
// on this value.
void SoulLink::MonsterSelected(UserMonsterId id)
{
    selectedMonsterId = id;
    askToConfirm("showLink");
}

// The confirmation is layout data, which answers with MsgConfirmationSubmission.
void SoulLink::askToConfirm(Name question) const
{
    const Element popup = pushPopup(self().runtime(), confirmationPopup);
    popup.run(question);
}

void SoulLink::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& answer)
{
    // A refusal changes nothing. The message id then picks the action, and answers to other
    // confirmations pass without effect.
    if (!answer.choice)
        return;
    if (answer.messageID == "CONFIRM_SOUL_LINK")
        host().monsters.addSoulLink(selectedMonsterId);
    else if (answer.messageID == "CONFIRM_SOUL_UNLINK")
        host().monsters.removeSoulLink(selectedMonsterId);
}

void SoulLink::gotMsgSoulLinkAdded(const msg::MsgSoulLinkAdded& added)
{
    // Takes the monster from the message, not from selectedMonsterId, so the slot shows what the
    // host really linked. The sound and the refresh follow even if the slot's script is not found.
    if (SoulLinkSlot* slot = lastSlotSelected.script<SoulLinkSlot>())
        slot->addMonster(added.userMonsterId);
    host().audio.playSound("audio/sfx/menu_titansoul_link.wav");
    refresh();
}

void SoulLink::gotMsgSoulLinkRemoved(const msg::MsgSoulLinkRemoved&)
{
    if (SoulLinkSlot* slot = lastSlotSelected.script<SoulLinkSlot>())
        slot->removeMonster();
    refresh();
}

// --- The sets ---

void SoulLinkRaritySet::describe(HandlerTable& handlers)
{
    handlers.add("refresh", &SoulLinkRaritySet::refresh);
    handlers.add("setLocked", &SoulLinkRaritySet::setLocked);
    handlers.add("setUnlocked", &SoulLinkRaritySet::setUnlocked);
}

// A slot that is missing or lacks its script is passed over; the others keep their places.
template<class Action>
void SoulLinkRaritySet::forEachSlot(Action action) const
{
    // Elements are numbered from 1 while the action gets an index from 0, so "Link" 1 shows the
    // first monster of the host's list.
    for (int number = 1; number <= slotsPerSet; ++number) {
        if (SoulLinkSlot* slot = self()[{"Link", number}].needScript<SoulLinkSlot>())
            action(*slot, number - 1);
    }
}

// Only links whose monsters have the set's rarity are shown, each in the slot of its place in the host's list.
void SoulLinkRaritySet::onPostInit()
{
    const int rarity = self().getInt("setRarity");
    const SoulLinkSet* links = linksOf(host(), rarity);
    // A set that the host does not know is treated like a locked one, and its links are not read.
    if (!links || !links->unlocked) {
        setLocked();
        return;
    }

    setUnlocked();
    // All slots are emptied first, because the pass below skips those without a fitting link and
    // would leave their former content.
    forEachSlot([](SoulLinkSlot& slot, int) { slot.removeMonster(); });
    forEachSlot([&](SoulLinkSlot& slot, int index) {
        if (index >= std::ssize(links->monsters))
            return;
        const UserMonsterId id = links->monsters[index];
        const MonsterType* type = host().monsters.typeOf(id);
        // A monster without a type, or of another rarity, leaves its slot empty; the ones after it
        // do not move up.
        if (type && rarityOf(rarity) == type->rarity)
            slot.addMonster(id);
    });
}

// Only opens a set that has become unlocked. It neither locks a set again nor fills slots, whose
// monsters change through the popup's messages.
void SoulLinkRaritySet::refresh()
{
    const SoulLinkSet* links = linksOf(host(), self().getInt("setRarity"));
    if (isLocked && links && links->unlocked)
        setUnlocked();
}

void SoulLinkRaritySet::setLocked()
{
    forEachSlot([](SoulLinkSlot& slot, int) { slot.setLocked(); });
    isLocked = true;
}

void SoulLinkRaritySet::setUnlocked()
{
    forEachSlot([](SoulLinkSlot& slot, int) { slot.setUnlocked(); });
    isLocked = false;
}

// --- The slots ---

void SoulLinkSlot::describe(HandlerTable& handlers)
{
    handlers.add("setLocked", &SoulLinkSlot::setLocked);
    handlers.add("setUnlocked", &SoulLinkSlot::setUnlocked);
    handlers.add("addMonster", &SoulLinkSlot::addMonster);
    handlers.add("removeMonster", &SoulLinkSlot::removeMonster);
}

void SoulLinkSlot::onInit()
{
    monsterId = UserMonsterId::None;
    setTouchDisabled(false);
}

// Keeps the member and the element's "touchDisabled" in step, so C++ and layout data see the same
// state; locking and unlocking both go through here.
void SoulLinkSlot::setTouchDisabled(bool disabled)
{
    touchDisabled = disabled;
    self().setInt("touchDisabled", disabled ? 1 : 0);
}

// Hides the slot's sprite but keeps monsterId, so locking does not count as removing the link.
void SoulLinkSlot::setLocked()
{
    setTouchDisabled(true);
    self()["LockedIcon"].setVisible(true);
    self()["Sprite"].setVisible(false);
}

void SoulLinkSlot::setUnlocked()
{
    setTouchDisabled(false);
    self()["LockedIcon"].setVisible(false);
    self()["Sprite"].setVisible(true);
}

// Only changes what the slot holds and shows. The link itself is made by the host, so this is
// called for links that already exist.
void SoulLinkSlot::addMonster(UserMonsterId id)
{
    monsterId = id;
    const MonsterType* type = host().monsters.typeOf(id);
    const Element image = self()["MonsterImage"];
    image.setString("spriteName", "gfx/breeding/" + (type ? type->portraitImage : std::string()));
    image.setVisible(true);
    self()["Rate"].setText(host().text.withSeparators(host().monsters.resourceRate(id)) +
                           host().text.translate(host().monsters.resourceRateUnitKey()));
}

void SoulLinkSlot::removeMonster()
{
    // Makes the slot count as empty again: the next touch opens the picker instead of asking to
    // unlink.
    monsterId = UserMonsterId::None;
    self()["MonsterImage"].setVisible(false);
    self()["Rate"].setText("");
}

// --- The picker ---

void SoulLinkSelect::describe(HandlerTable& handlers)
{
    handlers.add("Show", &SoulLinkSelect::Show);
    handlers.add("Hide", &SoulLinkSelect::Hide);
    handlers.add("ListPopulate", &SoulLinkSelect::ListPopulate);
    handlers.add("ListSelectNewEntry", &SoulLinkSelect::ListSelectNewEntry);
}

void SoulLinkSelect::onInit()
{
    // Starts the count at 0, so that reading it before any filling finds a picker without
    // monsters.
    self().setInt("numMonsters", 0);
    initPicker({.direction = SwipeDirection::Vertical,
                .padding = listPadding * metrics().menuScaleX,
                .spacing = entrySpacing * metrics().menuScaleX});
    // Layout data may call it by either name.
    handle(list()["Swiper"], "setSwiperScrollOffset", [this] { scrollToMarker(); });
}

// Rebuilds the list from nothing for one rarity, best earners first. A number that names no rarity
// gets the common title and the common candidates, while "RequiredMonsterRarity" keeps the number
// as given.
void SoulLinkSelect::ListPopulate(int rarity)
{
    host().log("Populating Select Monsters Popup List!");
    const RarityNames& names = namesOf(rarity);
    panel()["Title"].setText(names.title);

    const Element entries = list();
    lists::ListClear(entries);
    entries.setInt("RequiredMonsterRarity", rarity);

    // Each rate is asked for once, before the sort.
    struct Candidate {
        UserMonsterId id;
        std::int64_t rate;
    };
    std::vector<Candidate> candidates;
    const Monsters& monsters = host().monsters;
    for (const UserMonsterId id : monsters.soulLinkCandidates(rarityOf(rarity).value_or(Rarity::Common)))
        candidates.push_back({.id = id, .rate = monsters.resourceRate(id)});
    // Highest rate first, and the stable sort keeps equal rates in the host's order: rates 5, 9, 9
    // become 9, 9, 5 with the two nines unswapped.
    std::ranges::stable_sort(candidates, std::ranges::greater(), &Candidate::rate);

    // The function holds the candidates by reference, so it must be done with them before this
    // method returns. Its index is the place in the sorted order.
    lists::ListPopulate(entries, static_cast<int>(candidates.size()), [&](int index, const std::string& name) {
        const Element entry = entries.create("template_soul_link_select_entry", name);
        entry.setInt("MonsterID", raw(candidates[index].id));
        entry.setString("List", "List");
        entry.setString("Layer", "MidFrontPopUps");
        return entry;
    });
    MenuHelpers::ForEachEntry(entries, [](Element entry) { entry.setInt("selected", 0); });
    // Written last, from the same candidates as the entries; SoulLinkSlotSelected decides by this
    // count whether to show the picker.
    self().setInt("numMonsters", static_cast<int>(candidates.size()));
}

void SoulLinkSelect::ListSelectNewEntry()
{
    // The choice is read and handed to the popup before the picker hides, so the confirmation is
    // already pushed when the panel starts to leave.
    const auto chosen = list().get<UserMonsterId>("NewSelectedEntryID");
    if (SoulLink* popup = self().root().script<SoulLink>())
        popup->MonsterSelected(chosen);
    self().run("hide");
}

// With nothing to scroll, or no room for the marker to move, the list goes back to its top.

} // namespace menus
