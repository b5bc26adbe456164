/*
 * Runs the memory card game and opens the scratch and memory games for the menus. Progress such as
 * the level, the mismatches and the cards awaiting a partner lives in the shared world, while the
 * service itself remembers only the board and the number of cards matched. Control goes back and
 * forth with the board's scripts: a selected card comes in, and matches, mismatches and level
 * changes go out as script runs on the layer. Popups and indicator messages requested by a menu
 * follow in the next frame.
 */
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

// The rules of the memory game: cards of one image make a pair, and a level ends when every pair is found. A mismatch
// beyond those allowed offers a retry of the level.
class MemoryGameService final : public Serves<MemoryGame> {
public:
    explicit MemoryGameService(Backend& owner) : Serves(owner)
    {
        // The listener captures this, so the service must stay in place for as long as the bus can
        // deliver to it.
        engine.bus.listen<msg::MsgConfirmationSubmission>(
            [this](const msg::MsgConfirmationSubmission& answer) { answered(answer); });
    }

    static constexpr std::string_view retryId = "FLIP_RETRY";
    static constexpr std::string_view boardPopup = "flip_card_game";

    double cardScale() const override { return currentLevel().cardScale; }
    int cardCount() const override { return static_cast<int>(currentLevel().cards.size()); }
    Point cardPosition(int card) const override { return cardOf(card).position; }
    int level() const override { return world.memoryGame.level; }
    int levelCount() const override { return static_cast<int>(world.memoryGame.levels.size()); }
    // An allowance of 0 means that mismatches are unlimited.
    bool limitsMismatches() const override { return world.memoryGame.mismatchesAllowed > 0; }
    // Counts the mismatches still left, not those made: with 3 allowed and 1 made it returns 2. It
    // stops at 0, so it is meaningful only when limitsMismatches() is true.
    int mismatchCount() const override
    {
        return std::max(0, world.memoryGame.mismatchesAllowed - world.memoryGame.mismatches);
    }
    std::string_view cardImage(int card) const override { return cardOf(card).image; }
    bool cardFadesOut(int card) const override { return cardOf(card).fadesOut; }
    std::int64_t cardAmount(int card) const override { return cardOf(card).amount; }
    std::string_view prizeSprite() const override { return currentLevel().prizeSprite; }

    void playCardSound(int card) override { request("playCardSound", card); }
    void playRewardParticle(const ParticleEffect& effect) override
    {
        request("playRewardParticle", effect.position.x, effect.position.y, effect.layer, effect.scale,
                effect.emissionScale);
    }
    void resetPendingPair() override
    {
        request("resetPendingPair");
        // The pending list is emptied before the scripts run, so a card selected from within them
        // starts a new pair.
        for (const NodeId image : std::exchange(world.memoryGame.pending, {}))
            engine.layer().run(image, "conceal");
        // The mismatch was already counted in cardSelected. With 3 allowed, the third one leaves 0
        // and brings up the retry popup.
        if (limitsMismatches() && mismatchCount() == 0) {
            const NodeId retry = engine.popups.push("flip_retry_popup");
            // This id comes back in the confirmation message, and answered() recognizes the retry
            // by it.
            engine.layer().element(retry).setString("messageID", retryId);
            engine.layer().element(retry)["Notification"]["Text"].setText("FLIP_RETRY_LEVEL");
        }
    }

    void cardSelected(NodeId image) override
    {
        // The argument is the card's image node; its parent element carries the card's index, and
        // its root is the board.
        const Element card = engine.layer().element(image);
        request("cardSelected", card.parent().getInt("CardInd"));
        board_ = card.root().id();
        std::vector<NodeId>& pending = world.memoryGame.pending;
        pending.push_back(image);
        if (pending.size() < 2)
            return;

        const auto indexOf = [this](NodeId node) { return engine.layer().element(node).parent().getInt("CardInd"); };
        // Cards are compared by image, not by index. After a mismatch both stay pending, and the
        // board's cards are disabled until resetPendingPair conceals the pair.
        if (cardImage(indexOf(pending[0])) != cardImage(indexOf(pending[1]))) {
            ++world.memoryGame.mismatches;
            engine.layer().run(board_, "disableCards");
            return;
        }
        for (const NodeId matched : std::exchange(pending, {}))
            engine.layer().run(matched, "match");
        matched_ += 2;
        // Both cards of a pair are counted, so on a board of 12 cards the sixth pair brings the
        // total to 12 and starts the end of the level.
        if (matched_ >= cardCount())
            engine.layer().run(engine.layer().element(board_)["Cards"].id(), "startEndLevelSequence");
    }

    void endLevelSequenceDone() override
    {
        request("endLevelSequenceDone");
        // Levels count from 1, so with 3 levels the game advances from 1 and 2 and stays on 3.
        if (world.memoryGame.level < levelCount()) {
            ++world.memoryGame.level;
            startLevel();
        }
    }

private:
    const MemoryGameLevel& currentLevel() const
    {
        static const MemoryGameLevel none;
        const auto& levels = world.memoryGame.levels;
        // Level 1 is entry 0. A level outside the list yields the empty static level, which lets
        // the getters return references without a check of their own.
        const int index = world.memoryGame.level - 1;
        return index >= 0 && index < static_cast<int>(levels.size()) ? levels[index] : none;
    }

    const MemoryCard& cardOf(int card) const
    {
        static const MemoryCard none;
        const auto& cards = currentLevel().cards;
        return card >= 0 && card < static_cast<int>(cards.size()) ? cards[card] : none;
    }

    // Leaves the mismatch count alone; a retry clears it before coming here. board_ is set by the
    // first selected card, so a card must have been selected before the board can be told to go
    // on.
    void startLevel()
    {
        matched_ = 0;
        world.memoryGame.pending.clear();
        engine.layer().run(board_, "nextLevel");
    }

    // A retry replays the level, and a declined retry or a confirmed quit ends the game.
    void answered(const msg::MsgConfirmationSubmission& answer)
    {
        const bool retry = answer.messageID == retryId;
        if (retry && answer.choice) {
            world.memoryGame.mismatches = 0;
            // The game stays open only on this path.
            startLevel();
        } else if ((retry || (answer.messageID == "QUIT_FLIP_CONF" && answer.choice)) &&
                   engine.popups.topName() == boardPopup) {
            engine.popups.removeTop();
        }
    }

    NodeId board_ = NodeId::None;
    int matched_ = 0;
};

class MiniGameService final : public Serves<MiniGames> {
public:
    explicit MiniGameService(Backend& owner) : Serves(owner), memory_(owner) {}

    const MiniGameStatus& status() const override { return world.miniGames; }

    void startMemoryGame() override
    {
        request("startMemoryGame");
        // The pushed name is the one that answered() later compares with the top popup.
        backend.nextFrame([this] { engine.popups.push(MemoryGameService::boardPopup); });
    }
    MemoryGame& memoryGame() override { return memory_; }

    void showScratchGame(std::string_view game) override
    {
        request("showScratchGame", game);
        backend.nextFrame([this] {
            // The context is switched before the popup is pushed, within the same frame.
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
        // The indicator is read from the world when the frame runs, not when it was requested.
        backend.nextFrame([this] { engine.bus.post(msg::MsgUpdateCurrencyScratchIndicator{world.spinIndicator}); });
    }

    void requestScratchIndicator() override
    {
        request("requestScratchIndicator");
        backend.nextFrame([this] { engine.bus.post(msg::MsgUpdateMonsterScratchIndicator{world.scratchIndicator}); });
    }

private:
    MemoryGameService memory_;
};

} // namespace

MiniGames& serveMiniGames(Backend& backend)
{
    return backend.add<MiniGameService>();
}

} // namespace standin
