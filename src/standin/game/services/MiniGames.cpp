#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class MiniGameService final : public Serves<MiniGames> {
public:
    using Serves::Serves;

    const MiniGameStatus& status() const override { return world.miniGames; }

    void startMemoryGame() override { request("startMemoryGame"); }

    void showScratchGame(std::string_view game) override
    {
        request("showScratchGame", game);
        backend.nextFrame([this] {
            engine.contexts.switchNow("SCRATCH");
            engine.popups.push("scratch_game");
        });
    }

    void setScratchDismissed(bool dismissed) override { request("setScratchDismissed", dismissed); }
    void offerFreeScratch() override { request("offerFreeScratch"); }
    void testScratchGame(std::string_view game) override { request("testScratchGame", game); }

    void requestSpinIndicator() override
    {
        request("requestSpinIndicator");
        backend.nextFrame([this] { engine.bus.post(msg::MsgUpdateCurrencyScratchIndicator{world.spinIndicator}); });
    }

    void requestScratchIndicator() override
    {
        request("requestScratchIndicator");
        backend.nextFrame([this] { engine.bus.post(msg::MsgUpdateMonsterScratchIndicator{world.scratchIndicator}); });
    }
};

} // namespace

MiniGames& serveMiniGames(Backend& backend)
{
    return backend.add<MiniGameService>();
}

} // namespace standin
