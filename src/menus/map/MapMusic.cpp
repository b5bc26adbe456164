/*
 * Plays the map's songs one after another and mixes them against the music of the island the map
 * was opened from. setUp registers the crossfade, start decides whether a song begins at once or
 * waits, and tickMusic counts the song down until the next is due. Away from the battle island the
 * two sides sound together at opposite levels. On it they share the music track, so stepCrossfade
 * swaps the file near silence and remembers both positions.
 */
#include "menus/map/MapMusic.h"

#include "menus/host/Audio.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Random.h"
#include "menus/host/Social.h"
#include "menus/map/MapBase.h"
#include "menus/toolkit/FadeTransition.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace menus {

namespace {

constexpr double crossfadeSeconds = 4;
constexpr double midpoint = 0.5;

struct MapSong {
    std::string_view songFile;
    // Used for the random first song. A row needs at least one entry, or the upper bound of the
    // random index would be -1.
    std::initializer_list<double> offsets; // start points, in seconds
    bool mirror;
    // With an empty list the loop in isUnlocked finds nothing to refuse, so the row is open
    // throughout its mode.
    std::initializer_list<IslandId> owns; // the islands that the player must own
};

// In the order in which they follow one another.
const MapSong MapSongs[] = {
    {"audio/music/map_song", {0, 19.2, 28.8, 48, 67.2}, false, {}},
    {"audio/music/map_song_natural", {0, 19.2, 24, 62.4}, false, {5, 4, 3, 2, 1}},
    {"audio/music/map_song_fire", {0, 19.2, 38.4, 57.6}, false, {13, 14, 22}},
    {"audio/music/map_song_magical", {0, 19.2, 38.4, 57.6}, false, {25, 19, 18, 17, 16, 15}},
    {"audio/music/map_song_mirror", {0, 28.8, 48, 67.2}, true, {}},
    {"audio/music/map_song_natural_mirror", {0, 28.8, 48, 67.2}, true, {105, 104, 103, 102, 101}},
    {"audio/music/map_song_magical_mirror", {0, 19.2, 38.4, 57.6}, true, {118, 117, 116, 115}},
};

// Owning means the player's, also on a friend's map.
bool isUnlocked(const Host& host, const MapSong& song, bool mirrorMode)
{
    if (song.mirror != mirrorMode)
        return false;
    for (const IslandId id : song.owns) {
        // An island that the host does not know counts as not owned.
        const Island* island = host.islands.find(id);
        if (!island || !island->owned)
            return false;
    }
    return true;
}

std::string fileOf(std::size_t song)
{
    return std::string(MapSongs[song].songFile);
}

} // namespace

void MapMusic::setUp()
{
    if (map_.isFriendMode())
        return;
    // Island 20's own music is an MP3 like the map songs, and plays on until the first crossfade passes its midpoint.
    if (map_.openingIsland() != battleIslandId)
        map_.host().audio.fadeMusic(0, 0);
    FadeTransition fade{.duration = crossfadeSeconds, .ease = ease::quadIn};
    fade.onUpdate = [this](double alpha, FadeTransition& self) { stepCrossfade(alpha, self); };
    // The registry owns the transition and this is a borrowed pointer, so the entry has to stay
    // there while it is used.
    crossfadeTransition = &map_.tickables.add("MusicCrossfadeTransition", std::move(fade));
}

void MapMusic::start(IslandId openingIsland)
{
    onBattleIsland_ = openingIsland == battleIslandId;
    if (onBattleIsland_) {
        // No song is chosen yet. The first crossing of the midpoint finds selectedMapSong empty
        // and picks one.
        playingMapMusic = false;
        battleMusic = map_.host().battleIsland.musicFile();
        return;
    }
    playingMapMusic = true;
    playNextMapSong();
}

void MapMusic::playNextMapSong()
{
    const Host& host = map_.host();
    std::vector<std::size_t> available;
    for (std::size_t row = 0; row < std::size(MapSongs); ++row) {
        if (isUnlocked(host, MapSongs[row], map_.isMirrorMode))
            available.push_back(row);
    }
    // One normal and one mirror row ask for no islands, so the table as it stands gives both modes
    // a song. The check guards front() and the modulus below.
    if (available.empty()) {
        host.log.write("Error! no songs available!");
        return;
    }

    // Stays the choice when the last song's row is no longer available.
    std::size_t song = available.front();
    double offset = 0;
    if (!selectedMapSong) {
        song = available[host.random.between(0, static_cast<int>(available.size()) - 1)];
        const std::vector<double> offsets(MapSongs[song].offsets);
        offset = offsets[host.random.between(0, static_cast<int>(offsets.size()) - 1)];
    } else {
        for (std::size_t i = 0; i < available.size(); ++i) {
            // With rows 0, 1 and 3 available and 3 playing, i is 2 and (2 + 1) % 3 gives 0, so row
            // 0 follows. A lone song follows itself.
            if (available[i] == *selectedMapSong)
                song = available[(i + 1) % available.size()];
        }
    }
    play(song, offset);
}

void MapMusic::play(std::size_t song, double offset)
{
    Audio& audio = map_.host().audio;
    selectedMapSong = song;
    mapMusicStartTime = offset;
    map_.host().log.write("Now Playing: " + fileOf(song) + " " + std::to_string(offset));
    audio.playMusic(fileOf(song));
    audio.seekMusic(offset);
    // Read after playMusic, since the length is that of the new track: 90 seconds begun at 19.2
    // leave 70.8.
    mapMusicTimeRemaining = audio.musicDuration() - offset;
}

void MapMusic::tickMusic(double seconds)
{
    if (!playingMapMusic)
        return;
    mapMusicTimeRemaining -= seconds;
    if (mapMusicTimeRemaining <= 0)
        playNextMapSong();
}

void MapMusic::showCrossfade() const
{
    if (crossfadeTransition)
        crossfadeTransition->Show();
}

void MapMusic::hideCrossfade() const
{
    if (crossfadeTransition)
        crossfadeTransition->Hide();
}

void MapMusic::stepCrossfade(double alpha, const FadeTransition& fade)
{
    Audio& audio = map_.host().audio;
    if (!onBattleIsland_) {
        audio.fadeMidi(1 - alpha, 0);
        audio.fadeMusic(alpha, 0);
        return;
    }

    // The level falls to silence and rises again: alpha 0 gives 1, 0.25 gives 0.5, 0.5 gives 0 and
    // 1 gives 1.
    audio.fadeMusic(std::abs(alpha - midpoint) * 2, 0);
    const bool towardsMap = fade.targetAlpha > 0;
    // The direction and playingMapMusic together let the swap happen once per crossing, not on
    // each update past the midpoint.
    if (towardsMap && alpha > midpoint && !playingMapMusic) {
        worldMusicTime = audio.musicPosition();
        playingMapMusic = true;
        // After forgetSong a position may remain without a song, so both are needed to resume.
        if (mapMusicStartTime && selectedMapSong) {
            audio.playMusic(fileOf(*selectedMapSong));
            audio.seekMusic(*mapMusicStartTime);
            mapMusicTimeRemaining = audio.musicDuration() - *mapMusicStartTime;
        } else {
            playNextMapSong();
        }
    } else if (!towardsMap && alpha < midpoint && playingMapMusic) {
        mapMusicStartTime = audio.musicPosition();
        playingMapMusic = false;
        audio.playMusic(battleMusic);
        audio.seekMusic(worldMusicTime);
    }
}

} // namespace menus
