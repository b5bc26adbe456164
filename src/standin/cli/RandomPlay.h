#pragma once

#include "standin/cli/Session.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace standin {

// A screen's root holds the context bar; a host enters a screen rather than opening it over another.
bool isScreen(const Blueprint&);
// A popup that a host never opens bare: the store's service opens it as the player picks its cell.
bool isOpenedByItsCell(std::string_view popup);

// Plays at random over the sample worlds. Every step is a scenario command, so a failure can be played again.
class RandomPlay {
public:
    // Every world that the play chooses carries the given variation, beside those that it draws.
    RandomPlay(Session& session, std::uint32_t seed, std::string variation = {})
        : session_(session), generator_(seed), variation_(std::move(variation))
    {}

    // Throws Failure.
    void play(int steps);
    // The same, in the world that the session has chosen, without ever choosing another.
    void playHere(int steps);
    // The commands since the last choice of a world, the one under way included.
    const std::string& scenario() const { return scenario_; }
    // How many of the contexts and popups that the layouts define were reached, and which were not.
    std::string reachReport() const;

private:
    std::size_t below(std::size_t bound) { return generator_() % bound; }
    template<class Items>
    const auto& oneOf(const Items& items)
    {
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(below(std::size(items))));
    }

    std::string someWorld();
    std::string nextCommand();
    // Notes what the trace tells of the last step, and fails once touches have stayed off too long.
    void watch();
    std::string somePlace();
    std::string someDistance();
    std::string someSelection();
    std::string someLayout();
    std::string someHostAction();
    std::string someOffer();
    std::optional<std::string> towardsOffer();

    Session& session_;
    std::mt19937 generator_;
    std::string variation_;
    std::string scenario_;
    int stepsLeftInWorld_ = 0;
    std::size_t unread_ = 0; // the first trace line that watch() has not read
    std::optional<double> touchesOffSince_;
    // A cell of the store that opens a popup of its own, on the way to which the player is.
    struct Offer {
        StoreCategory category;
        int index; // in its category
    };
    std::optional<Offer> offer_;
    int stepsToOffer_ = 0;
    std::set<std::string, std::less<>> contexts_;
    std::set<std::string, std::less<>> popups_;
};

} // namespace standin
