/*
 * Fills the combo pack popup in two phases. onInit() starts the slide, installs the entries'
 * "hide" handlers and calls open(); onPostInit() looks up the promotion and shows either its
 * bundle of rewards or a row of the currencies it holds. The store's variant keeps this flow and
 * overrides the hooks: it finds the promotion through the selected cell, writes texts and prices
 * in open(), and logs the contents.
 */
#include "menus/store/ComboPack.h"

#include "menus/gamedata/RewardListUI.h"
#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"

namespace menus {

namespace {

struct Entry {
    Name element;
    std::string_view component; // under which the store keeps the amount
};

constexpr Entry entries[] = {
    {"Diamonds", "diamond"}, {"Coins", "coins"}, {"Food", "food"}, {"Keys", "key"}, {"Relics", "relic"},
};

// In menu units: multiplied by the menu's horizontal scale where the frame is resized.
constexpr double bundleFrameWidth = 480;
constexpr double bundleFrameHeightUnits = 240;
constexpr double entriesMargin = 80; // times the menu's horizontal scale, off the frame's width
constexpr Color anniversaryBlue{0, 0.57, 1};

} // namespace

// Nothing is registered for the popup itself; onInit() puts "hide" on the entries instead.
void ComboPack::describe(HandlerTable&) {}

void ComboPack::hide(Element entry)
{
    entry.host().log.write("Hiding " + entry.name());
    entry["Sprite"].setVisible(false);
    entry["Value"]["Sprite"].setVisible(false);
    entry["Value"]["Text"].setVisible(false);
}

const StorePromotion* ComboPack::promotion() const
{
    return host().store.comboPromotion();
}

double ComboPack::bundleFrameHeight() const
{
    return bundleFrameHeightUnits * metrics().menuScaleY;
}

void ComboPack::onInit()
{
    slide_.Open();
    host().audio.playSound("audio/sfx/menu_slide.wav");
    host().analytics.send("promo_menu_init", {{"promo", "combo_pack"}});
    // These must be in place before onPostInit(), which runs "hide" on entries without an amount.
    // The lambda holds its own entry, so the handler acts on that one whichever code runs it.
    for (const Entry& entry : entries)
        handle(self()[entry.element], "hide", [element = self()[entry.element]] { hide(element); });
    open();
}

// Outside the store the popup clears the selection and moves to the map's context; the store's
// override does neither.
void ComboPack::open()
{
    host().selection.deselect();
    host().contexts.switchTo("MAP");
}

void ComboPack::onPostInit()
{
    const Host& host = this->host();
    const StorePromotion* shown = promotion();
    // Without a promotion the entries stay as the layout has them and itemName_ stays empty.
    if (!shown)
        return;
    itemName_ = shown->storeItemName;
    if (itemName_.find("anniv") != std::string::npos)
        self()["TitleText"]["Text"].setColor(anniversaryBlue);

    const Element frame = self()["Frame"];
    // A positive "bundle" amount decides the case: the currency entries are then hidden without
    // their amounts being read.
    if (host.store.componentValue(itemName_, "bundle") > 0) {
        describeBundle();
        for (const Entry& entry : entries)
            self()[entry.element].run("hide");
        frame["Sprite"].setSize({bundleFrameWidth * metrics().menuScaleX, bundleFrameHeight()});
        const std::vector<Reward> rewards = host.store.componentRewards(itemName_, "bundle");
        self()["Bundle"].as<RewardListUI>().populate(rewards, {.variation = RewardVariation::Monster});
        return;
    }

    // Holds the entries left on show, in the order of the table. With 500 coins, 0 food and 3
    // keys, "Coins" and "Keys" go in and "Food" is hidden, so the row is spread without a gap for
    // it.
    MenuHelpers::Row visible;
    for (const Entry& entry : entries) {
        const Element element = self()[entry.element];
        const std::int64_t value = host.store.componentValue(itemName_, entry.component);
        describeAmount(entry.component, value);
        if (value > 0)
            visible.emplace_back(element);
        else
            element.run("hide");
    }
    // With a frame 480 wide and a horizontal scale of 1, the row gets 480 - 80 = 400.
    MenuHelpers::JustifyHorizontally(visible, frame.width() - entriesMargin * metrics().menuScaleX);
}

// --- The store's own ---

std::string ComboPackStoreContext::pickedItemName() const
{
    // The store gives the cell's id; wrapping it with this popup's runtime makes its attributes
    // readable from here.
    return Element(self().runtime(), host().store.selectedCell()).getString("ItemName");
}

const StorePromotion* ComboPackStoreContext::promotion() const
{
    return host().store.promotion(pickedItemName());
}

double ComboPackStoreContext::bundleFrameHeight() const
{
    // With a horizontal scale of 1.5 and a vertical one of 1 this gives 360, where the base class
    // gives 240.
    return bundleFrameHeightUnits * metrics().menuScaleX;
}

void ComboPackStoreContext::open()
{
    const Host& host = this->host();
    const StorePromotion* shown = promotion();
    // Without a promotion the texts keep what the layout wrote, and onPostInit(), which asks the
    // same promotion(), stops early too.
    if (!shown)
        return;
    // Keyed on the picked cell's item, which names the promotion; the contents come from the promotion's own item.
    const std::string name = pickedItemName();
    self()["TitleText"]["Text"].setText(host.text.translate(host.store.comboTitle(name)));
    self()["DescriptionText"]["Text"].setText(host.text.translate(host.store.comboDescription(name)));
    self()["TagValue"]["Text"].setText(host.store.componentPriceText(name, "combo"));
    self()["OldValue"]["Text"].setText(shown->fullPriceText);
    self()["PercentageLabel"]["Text"].setText(shown->discountText +
                                              host.text.translate("WARM_UP_PACK_PERCENTAGE_SUFFIX"));
}

void ComboPackStoreContext::describeBundle()
{
    host().log.write("Found a bundle in a promo!");
}

void ComboPackStoreContext::describeAmount(std::string_view component, std::int64_t value)
{
    host().log.write("Amount " + std::string(component) + " " + std::to_string(value));
}

} // namespace menus
