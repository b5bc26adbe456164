#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// Asks whether to collect a whole island's earnings: the popup "popup_collect_all". The host writes the texts and the
// amounts; the popup shows and places the rows, and answers "COLLECT_ALL" once it has slid out.
//
// Parts: the panel "bg", which slides in, and inside it, so that they slide with it, "Notification"; "CoinAmount" with
// "Icon" and "Text"; "PlusBonus" with "Text" and "PlusText"; and "FoodAmount", "EthAmount", "DiamondsAmount",
// "KeysAmount" and "MysteryCoinAmount", each with "Icon" and "Text"; beside the panel, on the root, "FadedBG" with its
// "Sprite". It shows a row by its "Text" and "Icon" and moves rows by their "xOffset" and "yOffset"; the layout's
// "TitleFrame", "TitleLabel", "Sprite" and the buttons it leaves alone.
// Layout data: "YesButton" writes "true" into the root's "choice" and asks to close the popup; "NoButton" only asks
// to close it. The popup writes "choice" "none" as it opens, so the layout need not set it.
// The host calls one of the four setups after the push; each logs "run " and its name.
// Of the host: plays "audio/sfx/menu_slide.wav"; once it has slid out, answers `Dialogs::answerConfirmation` with
// "COLLECT_ALL", yes when "choice" is "true".
class PopupCollectAll : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

    // The host calls one of them after the push.
    void setCoinOnly();
    void setCoinAndBonus();
    void setRandomCurrencyUnderling();
    void setRandomCurrencyCelestial();

private:
    void showRows(std::initializer_list<Name>) const;
    void showCoins(const Placement&) const;
    void lower(Name row) const { self()[row].setInt("yOffset", rowOffset_); }
    void answer() const;

    const double rowOffset_ = 20 * metrics().hudScale;
    SlideIn slide_{.popup = self(), .afterRemoval = [this] { answer(); }};
};

} // namespace menus
