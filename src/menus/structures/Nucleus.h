#pragma once

#include "menus/host/Book.h"
#include "menus/host/Currency.h"
#include "menus/host/Rewards.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/RisingPopup.h"

#include <optional>

namespace menus {

// The popup "nucleus": one meter for each set of monsters that the nucleus tracks. Choosing a set closes it and,
// once its panel has slid down, opens the paged book of monsters filtered to that set's rarity and gene count.
//
// Parts: the panel "bg", which rises; the dimmer "Fade" ("Hide"); the set groups "Rare" and "Epic", which answer
// "setLocked" and "setDisabled"; and the meters (NucleusSetProgressMeter below). Layout data binds `gotoBOM` (a
// rarity and a gene count) to the set buttons.
// Of the host: the highest set rarity and the sets' counts (`Structures`), the metrics; plays
// "audio/sfx/menu_slide.wav"; as it goes it switches to "BLANK", deselects, sets the book's island, rarity and filter,
// pushes "book_o_monsters_paged" and writes "FromWorld" 1 on it.
class Nucleus : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override { rising_.tick(seconds); }
    void queuePop() override { Hide(); }

    void Show() const { rising_.rise(); }
    void Hide() const { rising_.descend(); }
    void gotoBOM(std::string_view rarity, int numGenes);

    // Not set until a set is chosen. A rarity of another name leaves the book's own.
    bool showBOM = false;
    std::optional<Rarity> rarityBOM;
    BookFilter numGenesBOM = BookFilter::None;

private:
    void openBook() const;

    RisingPopup rising_;
};

// The meter of one set: its fill shows how far the set is complete. The layout writes "numGenes" and "rarity"
// ("common", "rare" or "epic"). Parts: the sprites "Bg" (its "spriteName") and "FillSprite" ("maskY", "maskHeight").
class NucleusSetProgressMeter : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;

    void setFill() const;
    // The host's count for the set; 0 for a rarity other than "common", "rare" and "epic".
    int numMonsters(int numGenes, std::string_view rarity) const;
    void setDisabled();
    void setLocked();

    bool isLocked = false;
    bool isDisabled = false;
};

// The popup of the nucleus reward, which the host opens: it shows the currencies of the reward and collects it.
//
// The popup "nucleus_reward". Parts: the panel "bg", which rises, and the dimmer "FadedBG" ("hide"). Layout data binds
// `collect` to the collect button; it has no queuePop, and goes only through `collect`.
// Templates it creates: "template_nucleus_reward", the tiles "rewardEntry" and an index in "bg", with "Icon" and
// "CurrencyType".
// Of the host: the sets and the reward's loot types, the currency sprites; asks `Structures::collectNucleusReward`;
// plays "audio/sfx/menu_slide.wav".
class NucleusRewardCollect : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override { rising_.tick(seconds); }

    void showMenu() const { rising_.rise(); }
    void hideMenu() const { rising_.descend(); }
    void populateRewards() const;
    static Currency lootTypeToStoreType(LootType);
    void collect() const;

private:
    RisingPopup rising_;
};

} // namespace menus
