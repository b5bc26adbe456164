#pragma once

#include "menus/host/Quests.h"
#include "menus/script/ElementScript.h"

#include <array>

namespace menus {

class GoalEntries;

// One quest in the goal list ("template_goalentry"): its icon, its filled description, a column of its rewards, its
// progress, a collect button once it is complete, a pulsing "new" badge, gene icons, and a help arrow when its help can
// help. A tap on the row (not a drag) runs the help. A new quest is marked read once its row shows inside the band.
class GoalEntry final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    void updateWidth(double width);
    bool canHelp() const;
    void getHelp() const;
    std::pair<int, double> getNotificationValues() const;
    // As the parts' setVisible and setInvisible, and the row itself, last left them.
    bool collectButtonVisible() const { return collectVisible_; }
    bool progressVisible() const { return progressVisible_; }

    // Set by the list before the initialisation.
    QuestId quest = QuestId::None;

private:
    struct Reward {
        std::string_view id;
        std::int64_t amount = 0;
    };

    const Quest* record() const;
    GoalEntries* list() const;
    Element popup() const;

    void buildRewards();
    void buildGenes(const Quest&);
    void initParts(const Quest&);
    void initCollectButton(const Quest&);
    void setCollectVisible(bool);
    void setProgressVisible(bool);
    void collect();
    void pulseBadge(double seconds);

    std::array<Reward, 8> rewards_{};
    int numRewards_ = 0;
    bool collectVisible_ = true;
    bool progressVisible_ = true;
    bool ticking_ = true;
    double dragged_ = 0;
};

} // namespace menus
