/*
 * Presents one bundle offer and passes the player's decision to buy to the host. The item id is
 * taken from the selected store cell first, then the offer is looked up by it, the parts are
 * filled and the popup slides in. Only the id is kept, so the offer record is fetched again when
 * the purchase is made. Hiding plays the parts' exit, while buying removes the popup outright.
 */
#include "menus/store/StoreBundlePopupUI.h"

#include "menus/gamedata/RewardListUI.h"
#include "menus/host/Audio.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Store.h"
#include "menus/host/Text.h"

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
constexpr double noOfferTimeShiftUnits = 24; // times the menu's vertical scale
constexpr double centredPriceSize = 0.75;    // times the background scale

} // namespace

void StoreBundlePopupUI::describe(HandlerTable& handlers)
{
    handlers.add("Show", &StoreBundlePopupUI::Show);
    handlers.add("Hide", &StoreBundlePopupUI::Hide);
    handlers.add("purchaseItem", &StoreBundlePopupUI::purchaseItem);
}

void StoreBundlePopupUI::onInit()
{
    host().audio.playSound(slideSound);
    Element cell(self().runtime(), host().store.selectedCell());
    // The id is copied once, so a later change of the selected cell does not change what this
    // popup offers or buys.
    itemId_ = cell.getInt("ItemId");
}

void StoreBundlePopupUI::onPostInit()
{
    const Host& host = this->host();
    const StoreOffer* offer = host.store.offer(itemId_);
    // With no offer the parts keep what the layout gave them and Show is not run.
    if (!offer) {
        host.log.error("no store offer " + std::to_string(itemId_));
        return;
    }

    const std::string variation = offer->title + "_VARIATION";
    std::string title = host.text.translate(variation);
    // A key that comes back unchanged counts as having no text: for the title "PACK",
    // "PACK_VARIATION" is tried first and "PACK" is translated when that returns itself.
    if (title == variation)
        title = host.text.translate(offer->title);
    host.log.write("Setting Title: " + title);
    self()["TitleText"]["Text"].setText(title);
    host.log.write("Setting Description: " + offer->description);
    self()["DescriptionText"]["Text"].setText(offer->description);

    const Element footer = self()["FooterFrame"];
    // An item id that is set but has no offer record also gives null, and the bundle is then shown
    // without a discount.
    const StoreOffer* fullPrice = offer->fullPriceItem ? host.store.offer(offer->fullPriceItem) : nullptr;
    if (fullPrice) {
        footer["OldValue"]["Text"].setText(fullPrice->priceText);
        footer["TagValue"]["Text"].setText(offer->priceText);
        footer["PercentageLabel"]["Text"].setText("WOW!");
    } else {
        footer["Sprite"].setVisible(false);
        footer["OldValue"].setVisible(false);
        footer["RedStrip"].setVisible(false);
        footer["PercentageLabel"]["Text"].setVisible(false);
        footer["PercentageLabel"]["Sprite"].setVisible(false);
        const Element tagValue = footer["TagValue"];
        tagValue["Text"].setText(offer->priceText);
        footer["TagSprite"].place(
            {.relativeTo = footer, .priority = -1, .anchors = {HAnchor::Center, VAnchor::Center}});
        // The tag is now centred on the footer, so the price drops its sideways offset to sit on
        // it.
        tagValue.setInt("xOffset", 0);
        tagValue["Text"].setFloat("size", centredPriceSize * metrics().backgroundScale);
    }

    const Element offerTime = self()["OfferTime"];
    // This tests whether a time is present, not how long it is, so zero seconds left would still
    // show the label.
    if (offer->availabilitySeconds) {
        const std::string label = host.text.translate(fullPrice ? "ONSALE_UNTIL" : "AVAILABLE_UNTIL");
        offerTime["Text"].setText(label + " " + host.text.timeLeft(*offer->availabilitySeconds));
    } else {
        offerTime.setVisible(false);
        offerTime["Text"].setVisible(false);
        // The strip and footer take up the room of the missing time line. At a vertical scale of
        // 0.5 each moves by 12. The shift is added to the current offset, so running it twice
        // would move them twice.
        const double shift = noOfferTimeShiftUnits * metrics().menuScaleY;
        for (const Element& part : {self()["Contents"], footer})
            part.setFloat("yOffset", part.getFloat("yOffset") + shift);
    }

    if (RewardListUI* contents = self()["Contents"].needScript<RewardListUI>())
        contents->populate(offer->contents, {.variation = RewardVariation::Monster});
    Show();
}

void StoreBundlePopupUI::Show()
{
    self()["Fade"].run("Show");
    self()["MainPanel"].run("Show");
    host().audio.playSound(slideSound);
}

void StoreBundlePopupUI::Hide()
{
    self()["Fade"].run("Hide");
    self()["MainPanel"].run("Hide");
    host().audio.playSound(slideSound);
}

void StoreBundlePopupUI::purchaseItem()
{
    const Host& host = this->host();
    self().root().remove();
    // The record serves the log alone: without it an empty name is logged and the purchase still
    // goes out by id.
    const StoreOffer* offer = host.store.offer(itemId_);
    host.log.write("Buying Store Bundle: " + (offer ? offer->name : std::string()));
    host.dialogs.showBusy();
    host.store.buy(itemId_);
}

} // namespace menus
