#include "menus/host/Quests.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class QuestService final : public Serves<Quests> {
public:
    using Serves::Serves;

    void updateBadges() override { request("updateQuestBadges"); }
};

} // namespace

Quests& serveQuests(Backend& backend)
{
    return backend.add<QuestService>();
}

} // namespace standin
