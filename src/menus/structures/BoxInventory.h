#pragma once

#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/script/ElementScript.h"

#include <string_view>
#include <vector>

namespace menus {

// The egg inventory of the selected box monster: a cell for each kind of egg that it takes, with the number required
// and the number held, the player's egg wildcards and, for the five-stage epic box, a ladder of its stages. While it is
// open it keeps the bar's power-up button in step with the eggs.
//
// The popup "box_inventory". Parts: the egg list "EggList" (BoxInventoryEggList below); its background "EggListBg"
// ("Sprite"), whose "updateClipping" it installs; "ScrollBar" ("Sprite") and "ScrollMarker" ("Marker"); the ladder
// "EvolutionProgress" (BoxInventoryEvolutionProgress below); "EggsRequired" and "WildcardCounter" ("Text" each).
// Templates it creates: the egg cells "monsterEntry" and an index in the list, from "template_boxinventoryentry",
// "template_boxinventoryentry-underling" (a zap monster's egg) or "template_underlinginventoryentry", with
// "flexEggDef", "possessed", "required", "actualWidth" and "actualHeight", the optional children "PossessedNum" and
// "RequiredNum" ("Text" each), and the template handlers "select" and "deselect"; the ladder's
// "template_box_inventory_evolution_progress_entry" stages ("Sprite", "ToolTip" with "Text", "Checkmark" with
// "Sprite"); and on a QA build, for an evolvable monster on the celestial island, "template_qaPercentFillComplete"
// as "qaComplete" in "EggListBg".
// Variables: the list keeps "NumDistinctMonsters" and "isUnderling"; the ladder's own "Sprite" and its "Touch"
// ("active" 0) go dark while no stage is selected. The parts "EggList" and "EvolutionProgress" must carry their
// scripts: the popup reads them directly.
// Of the host: the selected box monster, its eggs (`Monsters::eggsRequired`, `eggsHeld`), the egg wildcards, island
// tests, the QA build flag, the metrics and the "Clipping" clip; subscribes to
// "game::msg::MsgShowUpdatedBoxedMonsters" and "game::msg::MsgPlayerUpdated"; edits the bar's "btn_powerup" (and its
// attached template's "SetVisible" and "SetInvisible") and removes "early_waken".
class BoxInventory : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    // Removes the popup at once.
    void queuePop() override;

    void gotMsgShowUpdatedBoxedMonsters(const msg::MsgShowUpdatedBoxedMonsters&);
    void gotMsgPlayerUpdated(const msg::MsgPlayerUpdated&);
    // Clips the layer "Clipping" to the egg list's background, less a margin at either side.
    void updateClipping() const;

private:
    bool contentFits() const;
    void addQaTemplate() const;
};

// The cells of one inventory: one for each distinct kind of egg, in two rows, the first filled first. The box list
// builds for the selected box monster.
class BoxInventoryEggList : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;

    // One kind of egg, and its slots' totals.
    struct DistinctEgg {
        EggDefinition def; // of the first of its slots
        int required = 0;  // slots
        int possessed = 0; // eggs, summed over those slots
    };

    void populateEggsRequired(UserMonsterId);
    void populateEggsPossessed(UserMonsterId);
    // Gives the number of distinct eggs.
    int buildAllIds(UserMonsterId);
    // Takes the fresh held counts into the records, which keep their order and their requirements.
    void updateAllIds(UserMonsterId);
    // The egg layout is the zap monsters' and the seasonals': its cells are never the wide ones.
    void buildEntries(UserMonsterId, std::string_view templateName, bool eggLayout);
    // Writes the records' counts into the cells that exist, and counts the met ones again.
    void refreshEntries();
    // Fits the bar's "btn_powerup" to the selected box, while the inventory's context is current.
    void updateContextBar() const;

    std::vector<DistinctEgg> allReqDefs;
    std::vector<EggDefinition> eggIdsRequired; // one for each slot, as fetched when the records were built
    std::vector<int> eggIdsPossessed;
    int numDistinctEggs = 0;
    int NumPossessed = 0; // distinct eggs whose requirement is met

    static constexpr std::string_view cellPrefix = "monsterEntry";

protected:
    virtual EggInventory inventory() const { return EggInventory::Box; }

private:
    int heldInSlot(std::size_t slot) const;
    void sumPossessed();
    void countPossessed();
};

// The same list for an underling, which the element's parent names by its "monsterUid".
class ZapInventoryEggList : public BoxInventoryEggList {
public:
    using BoxInventoryEggList::BoxInventoryEggList;

    void onInit() override;

protected:
    EggInventory inventory() const override { return EggInventory::Underling; }
};

// The ladder of the epic box's five stages, shown only while one of them is selected.
class BoxInventoryEvolutionProgress : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void Populate() const;
    void Hide() const;

    EntityId entityId = EntityId::None;
    bool IsVisible = false;
};

// One stage of the ladder: done, next, or out of reach.
class BoxInventoryEvolutionProgressEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void setCompleted();
    void setCurrent();
    void setDisabled();

    std::string icon; // a gene sprite
    bool isCompleted = false;
    bool isDisabled = false;
};

} // namespace menus
