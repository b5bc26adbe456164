#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/script/ElementScript.h"
#include "menus/structures/RisingPicker.h"
#include "menus/toolkit/RisingPopup.h"

namespace menus {

// The soul links of the selected titansoul: three sets of four slots, common, rare and epic, each taking links once the
// titansoul has unlocked its rarity. An empty slot opens a picker of the monsters of its rarity, a filled one offers to
// unlink; either asks first. A set animation grows with its links, and each song level has a meter and a flame.
//
// The popup "soul_link". Parts: the panel "bg", which slides; the dimmer "Fade" ("Hide"); the sets "Common", "Rare"
// and "Epic" (SoulLinkRaritySet below, with their slots); the set animations "CommonAnim", "RareAnim" and "EpicAnim"
// (a "Sprite" whose "animation" it names); for each song level k from 1 a meter "Meter" and k (a "Sprite" with
// "FullMaskW", and "maskWidth" that it writes) and a flame "Flame" and k ("Sprite"); and the picker
// "MonsterSelectPopup" (SoulLinkSelect below), whose "Rarity" and "Refresh" it writes, whose "show" and "hide" it
// runs, and on whose "List" it runs "populate" (which layout data binds to the picker's `ListPopulate`) before it
// reads the picker's "numMonsters": with none, it notifies instead of showing the picker. Layout data binds
// `SoulLinkSlotSelected` (the slot) to a slot's tap.
// Of the host: the selected titansoul and its links, power and levels, the song levels, the monsters that may be
// linked, their rates, portraits and rate unit, separators and texts, notifications; pushes the question
// "titansoul_link_confirmation" and runs its "showLink" or "showUnlink"; subscribes to
// "game::msg::MsgConfirmationSubmission", "game::msg::MsgSoulLinkAdded" and "game::msg::MsgSoulLinkRemoved"; asks
// `Monsters::addSoulLink` and `removeSoulLink`, and enables the bar's "btn_close". Plays "audio/sfx/menu_slide.wav",
// "audio/sfx/menu_titansoul_open.wav" and "audio/sfx/menu_titansoul_link.wav".
class SoulLink : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { rising_.tick(seconds); }
    void queuePop() override { Hide(); }

    void Show() const { rising_.rise(); }
    void Hide() const { rising_.descend(); }
    void refresh() const;
    void updateMeter() const;
    // The tap of a slot.
    void SoulLinkSlotSelected(Element slot);
    void ShowMonsterSelectPopup(bool show) const;
    // The picker's choice, for an empty slot.
    void MonsterSelected(UserMonsterId);

    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);
    void gotMsgSoulLinkAdded(const msg::MsgSoulLinkAdded&);
    void gotMsgSoulLinkRemoved(const msg::MsgSoulLinkRemoved&);

    Element lastSlotSelected; // the results go to it
    UserMonsterId selectedMonsterId = UserMonsterId::None;

private:
    void askToConfirm(Name question) const;

    RisingPopup rising_;
};

// One rarity's four slots, "Link1" to "Link4". Its template variable "setRarity" is the rarity's number.
class SoulLinkRaritySet : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override;
    // Opens the slots once the titansoul has unlocked the rarity, without filling them.
    void refresh();
    void setLocked();
    void setUnlocked();

    bool isLocked = false;

private:
    template<class Action>
    void forEachSlot(Action action) const;
};

// A place for one linked monster: its portrait and its resource rate. Its template variable "rarity" is the set's.
// Parts: "LockedIcon" and "Sprite", which show locked or open; "MonsterImage" (its "spriteName") and the text "Rate".
// It keeps "touchDisabled".
class SoulLinkSlot : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void setLocked();
    void setUnlocked();
    void addMonster(UserMonsterId);
    void removeMonster();

    UserMonsterId monsterId = UserMonsterId::None;
    // Kept in the variable "touchDisabled" as well, for the slot's tap.
    bool touchDisabled = false;

private:
    void setTouchDisabled(bool);
};

// The picker of the monsters that an empty slot can take, richest first: a panel that rises over a dimmer.
// Parts: the dimmer "Fade" ("Sprite", "Touch"); the panel "Panel" with "Title" ("Text"), "CloseButton" ("Touch"), the
// list "List" with its "Swiper" ("NewSelectedEntry", "NewSelectedEntryID", "RequiredMonsterRarity"), "ScrollBar" and
// "ScrollMarker" ("Touch"; "scrollOffset" and "originalYOffset"). It keeps "numMonsters" and "IsShowing" on its root.
// Rows: "template_soul_link_select_entry", with "MonsterID", "List", "Layer" and "selected"; each frame it runs a
// row's "updateClipping" with the list's box in "clipX", "clipY", "clipW" and "clipH". A row's tap writes
// "NewSelectedEntryID" on the list and runs "ListSelectNewEntry".
class SoulLinkSelect : public RisingPicker {
public:
    using RisingPicker::RisingPicker;

    static void describe(HandlerTable&);

    void onInit() override;

    void ListPopulate(int rarity);
    void ListSelectNewEntry();
};

// A picker cell, which layout data draws.
class SoulLinkSelectEntry : public ElementScript {
public:
    using ElementScript::ElementScript;
};

} // namespace menus
