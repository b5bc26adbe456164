#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// Fills a progress panel's list with one row for each battle of the selected campaign.
class BattleCampaignProgressUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers) { handlers.add("populate", &BattleCampaignProgressUI::Populate); }

    void Populate();
};

} // namespace menus
