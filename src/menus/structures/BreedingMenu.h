#pragma once

#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

#include <string>
#include <string_view>

namespace menus {

// The popup in which the player picks the two parents of a breeding, one in each list, and hands the pair to the host
// when its closing slide ends. A type chosen on one side may not be chosen on the other.
//
// The popup "breeding". Parts: the frames "LeftMonsterBg", "RightMonsterBg", "BottomTorchFrame" and
// "SelectMonstersFrame", which slide in; "LeftTitleFrame"; the dimmer "FadedBG" with "Sprite"; "TorchAnim" with
// "Sprite" and "TorchText" with "Text"; and the lists "LeftMonsterList" and "RightMonsterList", each with its
// "Swiper". It sets the "Clipping" layer's clip while it moves.
// Handlers that it installs on each list: "onInit" (the build), "selectNewEntry" and "entryTouched", which a tapped
// entry runs after writing its name into the list's "NewSelectedEntry"; each list keeps "SelectedEntry" and
// "SelectedEntryID". Layout data binds the breed button to "breed" on the root.
// Templates it creates: "template_breedingentry", the entries "leftBreedingEntry" and "rightBreedingEntry" and their
// index, each hung on the one before, with "List", "MonsterID" and "EntryNum"; an entry has a child "bg" with the
// sprites "GreySprite" and "YellowSprite", and answers the template handlers "enableEntry" and "disableEntry".
// Of the host: the breeding candidates and their records, the player's level and the torches' unlock level, the
// island, the breeding promotion, notifications ("BREED_ERROR_SELECT_TWO_MONSTERS"), the metrics; as it goes it asks
// `Structures::breed` for the chosen pair and switches to the island's default context.
class BreedingMenu : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

    void TickTransition() const { slide_.Place(); }
    void setLeftListActive() const { setActiveList("LeftMonsterList", "RightMonsterList"); }
    void setRightListActive() const { setActiveList("RightMonsterList", "LeftMonsterList"); }
    void breed();

    UserMonsterId executeBreedLeft = UserMonsterId::None;
    UserMonsterId executeBreedRight = UserMonsterId::None;

    const SlideIn& slide() const { return slide_; }

private:
    void setActiveList(std::string_view active, std::string_view still) const;
    void clipToLists() const;
    void requestBreeding() const;
    void clipToScreen() const;

    double lFrameEndX() const { return 2 * metrics().menuScaleX; }
    double rFrameEndX() const { return 2 * metrics().menuScaleX; }
    double torchFrameEndX() const { return metrics().deviceMarginX; }

    SlideIn slide_{.popup = self(),
                   .panels = {{.name = "LeftMonsterBg", .restingOffset = lFrameEndX(), .mirrored = true},
                              {.name = "RightMonsterBg", .restingOffset = rFrameEndX()},
                              {.name = "BottomTorchFrame", .restingOffset = torchFrameEndX()},
                              {.name = "SelectMonstersFrame"}},
                   .afterPlacing = [this] { clipToLists(); },
                   .beforeRemoval = [this] { requestBreeding(); },
                   .afterRemoval = [this] { clipToScreen(); }};
};

// What the two parent lists share. Each lists the island's breeding candidates that its rule accepts, as a chain of
// entries: the first hangs from the list, each further one from the one before.
class MonsterList : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    using Rule = bool (*)(const Host&, UserMonsterId);
    void populateBreedingEntries(std::string_view entryPrefix, std::string_view listString, Rule breedableRuleFn);
    // Applies the entry just tapped, and keeps its monster's type off the other list.
    void super_selectNewEntry(std::string_view otherEntryPrefix);

    static constexpr std::string_view leftPrefix = "leftBreedingEntry";
    static constexpr std::string_view rightPrefix = "rightBreedingEntry";

    int NumBreedable = 0;
    // The entry just tapped writes its name into the variable "NewSelectedEntry" before it runs selectNewEntry.

protected:
    void start(std::string_view entryPrefix, Rule rule);
    // Every entry of the other list whose monster has the type.
    template<class Action>
    void forEachOfType(std::string_view otherEntryPrefix, MonsterTypeId type, Action action) const;
};

class LeftMonsterList : public MonsterList {
public:
    using MonsterList::MonsterList;
    static void describe(HandlerTable&);
    void onInit() override;
    void selectNewEntry() { super_selectNewEntry(rightPrefix); }
    void entryTouched() const;
};

class RightMonsterList : public MonsterList {
public:
    using MonsterList::MonsterList;
    static void describe(HandlerTable&);
    void onInit() override;
    void selectNewEntry() { super_selectNewEntry(leftPrefix); }
    void entryTouched() const;
};

} // namespace menus
