#pragma once

#include "menus/script/Element.h"
#include "menus/toolkit/FadeTransition.h"

namespace menus {

class FlipCardBase;
class FlipCardEntry;

// The operations of the memory game's card container, "Cards", which the board gives it: it builds a level's cards,
// counts the cards turned up, and runs the end of a level (the leaving cards fade, the staying ones fly to the centre).
class ECards {
public:
    explicit ECards(FlipCardBase& board) : board_(board) {}

    // Installs the operations on the container.
    void attach(Element cards);

    void populate();
    void InitFadeTransition();
    void startEndLevelSequence();
    void StartCardOffsetTransition();
    void tickEndLevelSequence(double seconds);
    void onDoneEndLevelCardOffset(int card);
    void updateComponents(double alpha);
    // For testers' builds only.
    void revealAllCards();

    int curRevealed = 0; // cards turned up and counted, up to 2
    bool levelEndCalled = false;

    template<class Action>
    void forEachCard(const Action& action) const
    {
        for (int card = 0; card < cards_.getInt("NumCards"); ++card)
            if (FlipCardEntry* entry = image(card))
                action(*entry);
    }

private:
    FlipCardEntry* image(int card) const;
    void fadeEnded();

    FlipCardBase& board_;
    Element cards_;
    FadeTransition fade_;
};

} // namespace menus
