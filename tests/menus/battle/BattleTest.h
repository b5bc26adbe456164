#pragma once

#include "support/ScreenTest.h"

// The battle island's sample world, whose campaigns are: 1 won, 2 under way (a team of two, the fighter in the first
// place), 3 an event and 4 locked. The fighter, the brawler and the scrapper (in training) may go to battle.
class BattleTest : public ScreenTest {
protected:
    BattleTest() { world = battleWorld(); }

    UserMonsterId idOf(std::string_view label) { return world.monster(label).id; }
    static std::string card(int index) { return "ItemList/entry" + std::to_string(index); }
    static std::string slot(int index) { return "InfoPane/TeamView/entry" + std::to_string(index); }
    static std::string entry(int index) { return "SMP_LIST/entry" + std::to_string(index); }

    // The campaign list, slid in.
    Element openCampaigns()
    {
        enter("BATTLE_CAMPAIGN_MENU");
        wait(1);
        return at("battle_campaign_popup");
    }

    // The pane of a card, faded in, on the team's tab.
    void openCard(int index)
    {
        tap(card(index));
        wait(1);
        tap("InfoPane/TeamTab");
    }

    // The picker over the pane, for a slot.
    void openPicker(int index)
    {
        tap(slot(index));
        wait(1);
    }

    // A versus season of one tier, at which the player stands.
    void addSeason(VersusTier tier, int attemptsLeft = 3)
    {
        Campaign season{.nameKey = "SEASON", .id = 9, .versus = true};
        season.tiers = {std::move(tier)};
        world.campaigns.push_back(season);
        world.battles.versusCampaignId = 9;
        world.versusPlayer = VersusPlayer{.tier = 0, .attemptsLeft = attemptsLeft};
    }

    // A popup that holds a versus pane ("template_battle_versus_infopane" or its friend form), shown.
    Element openVersusPane(std::string_view paneTemplate)
    {
        const Element popup = openLayout("<Element name='InfoPane' template='" + std::string(paneTemplate) + "'/>");
        act([&] {
            at("InfoPane").run("refresh");
            at("InfoPane").run("show");
        });
        wait(1);
        return popup;
    }

    std::vector<UserMonsterId>& team(int campaignId) { return world.loadouts[campaignId]; }
};
