#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// Asks whether to collect a whole island's earnings. The host writes the texts and the amounts; the popup shows and
// places the rows, and answers "COLLECT_ALL" once it has slid out.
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
