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

// The meter of one set: its fill shows how far the set is complete. The layout writes "numGenes" and "rarity".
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
