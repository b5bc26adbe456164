/*
 * Shows and places the rows of a popup that slides in, and reports the player's choice when it is
 * gone. Opening starts the slide, one of four setups then picks the rows, and ticks and the close
 * request go straight to the slide, which calls answer at the end.
 */
#include "menus/toolkit/PopupCollectAll.h"

#include "menus/host/Audio.h"
#include "menus/host/Dialogs.h"

namespace menus {

namespace {

constexpr std::string_view messageID = "COLLECT_ALL";

// How far the coins reach into the bonus line, times the HUD scale.
constexpr double bonusOverlap = 16;

} // namespace

void PopupCollectAll::describe(HandlerTable& handlers)
{
    handlers.add("setCoinOnly", &PopupCollectAll::setCoinOnly);
    handlers.add("setCoinAndBonus", &PopupCollectAll::setCoinAndBonus);
    handlers.add("setRandomCurrencyUnderling", &PopupCollectAll::setRandomCurrencyUnderling);
    handlers.add("setRandomCurrencyCelestial", &PopupCollectAll::setRandomCurrencyCelestial);
}

void PopupCollectAll::onInit()
{
    slide_.Open();
    host().audio.playSound("audio/sfx/menu_slide.wav");
}

void PopupCollectAll::setCoinOnly()
{
    host().log("run setCoinOnly");
    showCoins({.relativeTo = self()["Notification"],
               .offset = {0, rowOffset_},
               .anchors = anchor::top,
               .targetAnchors = anchor::bottom});
}

void PopupCollectAll::setCoinAndBonus()
{
    host().log("run setCoinAndBonus");
    // The bonus line is lowered first, because the coins are then placed against it.
    lower("PlusBonus");
    const Element bonus = self()["PlusBonus"];
    bonus["PlusText"].setVisible(true);
    bonus["Text"].setVisible(true);
    showCoins({.relativeTo = bonus,
               .offset = {bonusOverlap * metrics().hudScale, 0},
               .anchors = anchor::right,
               .targetAnchors = anchor::left});
}

void PopupCollectAll::setRandomCurrencyUnderling()
{
    host().log("run setRandomCurrencyUnderling");
    // The coins are lowered but are not in the list below, so this setup leaves their visibility
    // as it was.
    lower("CoinAmount");
    lower("FoodAmount");
    showRows({"FoodAmount", "EthAmount", "DiamondsAmount", "MysteryCoinAmount"});
}

void PopupCollectAll::setRandomCurrencyCelestial()
{
    host().log("run setRandomCurrencyCelestial");
    lower("CoinAmount");
    showRows({"FoodAmount", "EthAmount", "DiamondsAmount", "KeysAmount", "MysteryCoinAmount"});
    lower("FoodAmount");

    // The other rows hang on the food row, which makes room for the keys.
    const Element keys = self()["KeysAmount"];
    // Half of the keys' offset, icon and text together: 10, 30 and 60 move the food row to 50. The
    // text's width counts, so the amount should be written before this runs.
    self()["FoodAmount"].setInt("xOffset",
                                (keys.getFloat("xOffset") + keys["Icon"].width() + keys["Text"].width()) / 2);
}

void PopupCollectAll::showRows(std::initializer_list<Name> rows) const
{
    for (const Name name : rows) {
        const Element row = self()[name];
        row["Text"].setVisible(true);
        row["Icon"].setVisible(true);
    }
}

void PopupCollectAll::showCoins(const Placement& placement) const
{
    showRows({"CoinAmount"});
    const Element coins = self()["CoinAmount"];
    coins.setParent(self());
    coins.place(placement);
}

// Called by the slide after the popup's removal, so the host gets its answer only then. Closing
// without the accepting button sends a no.
void PopupCollectAll::answer() const
{
    host().dialogs.answerConfirmation(messageID, slide_.isAccepted());
}

} // namespace menus
