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
