#pragma once

#include "menus/host/Ids.h"

#include <optional>
#include <string>

namespace menus {

class MapBase;
struct FadeTransition;

// The map songs, one after another, and their crossfade against the music of the island the map was opened from. On
// the battle island that music is a track like the songs, so the two take turns at the crossfade's midpoint, and each
// resumes where it was left.
class MapMusic {
public:
    explicit MapMusic(MapBase& map) : map_(map) {}

    // At initialisation: the crossfade, except in friend mode, which stops the island's tune instead.
    void setUp();
    // At post-initialisation, on the island the map opens on.
    void start(IslandId openingIsland);

    void playNextMapSong();
    void tickMusic(double seconds);
    // For a mirror switch: the next song is a random one of the new mode.
    void forgetSong() { selectedMapSong.reset(); }

    // Both do nothing in friend mode, which has no crossfade.
    void showCrossfade() const;
    void hideCrossfade() const;
    FadeTransition* crossfade() const { return crossfadeTransition; }

    std::optional<std::size_t> selectedMapSong; // a row of the song table
    std::optional<double> mapMusicStartTime;
    double mapMusicTimeRemaining = 0;
    bool playingMapMusic = false;
    double worldMusicTime = 0;
    std::string battleMusic;
    FadeTransition* crossfadeTransition = nullptr; // in the registry

private:
    void play(std::size_t song, double offset);
    void stepCrossfade(double alpha, const FadeTransition&);

    MapBase& map_;
    bool onBattleIsland_ = false;
};

} // namespace menus
