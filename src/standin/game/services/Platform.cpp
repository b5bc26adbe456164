// The platform's small services. They make no sound and send nothing: they write the trace.

#include "menus/host/Analytics.h"
#include "menus/host/Api.h"
#include "menus/host/Audio.h"
#include "menus/host/Clock.h"
#include "menus/host/Particles.h"
#include "menus/host/Placements.h"
#include "menus/host/Random.h"
#include "menus/host/Settings.h"
#include "menus/host/SupportFaq.h"
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace standin {

namespace {

// Writes each event as one trace line: the name, then a space and key=value for each field, in the
// order given. An event "open" with the field tab of value 2 becomes "open tab=2".
class AnalyticsService final : public Serves<Analytics> {
public:
    using Serves::Serves;

    void send(std::string_view event, std::initializer_list<AnalyticsField> fields) override
    {
        std::string line(event);
        for (const AnalyticsField& field : fields)
            line += ' ' + std::string(field.key) + '=' + field.value.asText();
        engine.trace.add("analytics", line);
    }
};

// Plays nothing, but keeps a position for the music, derived from the trace's time. Only playing
// and seeking move its starting point; fading and stopping just write to the trace.
class AudioService final : public Serves<Audio> {
public:
    using Serves::Serves;

    void playSound(std::string_view path) override { engine.trace.add("sound", path); }

    void playMusic(std::string_view path) override
    {
        engine.trace.add("music", "play", path);
        startedAt_ = engine.trace.now;
    }

    // Wraps around as a looping track would: started at 10 and asked at 135, the music has run for
    // 125 seconds and stands at 5.
    double musicPosition() const override { return std::fmod(engine.trace.now - startedAt_, trackSeconds); }
    double musicDuration() const override { return trackSeconds; }

    void seekMusic(double position) override
    {
        engine.trace.add("music", "seek", position);
        // Moves the start back so that musicPosition gives the sought position. Seeking to 30 at
        // time 50 sets the start to 20, and 50 - 20 is 30 again.
        startedAt_ = engine.trace.now - position;
    }

    void fadeMusic(double level, double seconds) override { engine.trace.add("music", "fade", level, seconds); }
    void fadeMidi(double level, double seconds) override { engine.trace.add("music", "fadeMidi", level, seconds); }
    void stopMidi() override { engine.trace.add("music", "stopMidi"); }
    void stopMusic() override { engine.trace.add("music", "stop"); }

private:
    static constexpr double trackSeconds = 120;

    double startedAt_ = 0;
};

// Time passes only with the frames, and by World::wallMillisecondsPerRead.
class ClockService final : public Serves<Clock> {
public:
    using Serves::Serves;

    std::int64_t serverMilliseconds() const override { return world.startMilliseconds + elapsed(); }
    // Each read adds to spentWorking_, so the clock advances even within one frame, and a loop
    // that works until a deadline can finish. At 2 seconds with 5 milliseconds per read, the first
    // two reads give 2005 and 2010. serverMilliseconds leaves this amount out and stands still
    // between frames.
    std::int64_t wallMilliseconds() override { return elapsed() + (spentWorking_ += world.wallMillisecondsPerRead); }
    double processorSeconds() const override { return engine.trace.now; }

private:
    // Rounds the frame time to the nearest millisecond, so 0.0166 seconds becomes 17.
    std::int64_t elapsed() const { return std::llround(engine.trace.now * 1000); }

    // The total is never reset, so later frames keep the time added by earlier reads.
    std::int64_t spentWorking_ = 0;
};

class DeviceService final : public Serves<Device> {
public:
    using Serves::Serves;

    const DeviceInfo& info() const override { return world.device; }
    std::string clipboardText() const override { return world.clipboard; }

    bool isCurrentWindowSize(WindowSize size) const override { return size == world.windowSize; }
    bool isWindowSizeEnabled(WindowSize size) const override
    {
        const auto& refused = world.refusedWindowSizes;
        // A size has to fit the display in both directions, equality included, and must not be on
        // the refused list. On a display of 1920 by 1080, a window of 1280 by 1200 fails on its
        // height alone.
        return size.width <= world.displaySize.width && size.height <= world.displaySize.height &&
               std::find(refused.begin(), refused.end(), size) == refused.end();
    }
    // Stores any size as given; isWindowSizeEnabled is a separate question that the caller has to
    // ask first.
    void setWindowSize(WindowSize size) override
    {
        request("setWindowSize", size.width, size.height);
        world.windowSize = size;
    }

    void checkPermission(std::string_view name, std::string_view popup) override
    {
        request("checkPermission", name, popup);
        // The name is copied into a string because the view's text may be gone by the next frame.
        // The answer posted is always true, and the popup's name goes no further than request.
        backend.nextFrame([this, name = std::string(name)] { engine.bus.post(msg::MsgPermission{name, true}); });
    }
    void checkNotificationSettings() override { request("checkNotificationSettings"); }

    // Returns a fixed sample with global functions, a system table and a game table that nests the
    // Monster table, so that a reader of the description meets each of these shapes.
    ApiDescription describeApi() const override
    {
        const ApiTable monster{.name = "Monster",
                               .type = ApiType{"Monster", {"Entity", "Singer"}, {"sell", "__eq", "feed"}}};
        return {.globalFunctions = {"typeOf", "sameObject"},
                .system = {.name = "system",
                           .values = {{"name", std::string("stand-in")}, {"debug", false}},
                           .functions = {"screenWidth", "screenHeight"}},
                .game = {.name = "game", .values = {{"ISLANDS", std::int64_t{25}}}, .tables = {monster}}};
    }
};

class ParticleService final : public Serves<Particles> {
public:
    using Serves::Serves;

    void play(const ParticleEffect& effect) override
    {
        engine.trace.add("particles", effect.file, effect.imagePrefix, effect.position.x, effect.position.y,
                         effect.layer, effect.depth, effect.scale, effect.emissionScale);
    }
};

class PlacementService final : public Serves<Placements> {
public:
    using Serves::Serves;

    void loadNewsFlash(std::string_view id) override { request("loadNewsFlash", id); }
    void loadNewsFlash(std::string_view id, bool flag, int first, int second) override
    {
        request("loadNewsFlash", id, flag, first, second);
    }
    void showPlacement(std::string_view placement, bool first, bool second) override
    {
        request("showPlacement", placement, first, second);
    }
};

class PlacementNewsFlashService final : public Serves<PlacementNewsFlashes> {
public:
    using Serves::Serves;

    void showNewsFlash(std::string_view placement, int index) override { request("showNewsFlash", placement, index); }
};

class PlacementCheckService final : public Serves<PlacementCheck> {
public:
    using Serves::Serves;

    bool isAvailable(std::string_view placement) const override
    {
        // Placements are available unless the world lists them, so an unknown name counts as
        // available.
        return !world.unavailablePlacements.contains(placement);
    }
};

// The same numbers in every play, with every standard library.
class RandomService final : public Serves<Random> {
public:
    using Serves::Serves;

    void seed(std::int64_t value) override
    {
        request("seed", value);
        // Only the low 32 bits of the value are kept, so two seeds that differ by a multiple of
        // 2^32 start the same sequence. Without a call to seed, the generator starts from the
        // default seed that the standard fixes.
        generator_.seed(static_cast<std::uint32_t>(value));
    }

    // Scales a 32-bit number by 2^-32, giving a value from 0 up to but not including 1; 2^31
    // becomes 0.5. The standard distributions are avoided since their results may differ between
    // libraries, while the output of mt19937 may not.
    double uniform() override { return std::ldexp(static_cast<double>(generator_()), -32); }
    int between(int lowest, int highest) override
    {
        // Both ends are included: for 1 to 6, a uniform value of 0.5 gives 1 + 3 = 4, and values
        // just below 1 give 6. lowest must not exceed highest, and the span plus one has to fit an
        // int.
        return lowest + static_cast<int>(uniform() * (highest - lowest + 1));
    }

private:
    std::mt19937 generator_;
};

class SettingsService final : public Serves<Settings> {
public:
    using Serves::Serves;

    std::string get(std::string_view key) const override
    {
        const std::string* value = findIn(world.settings, key);
        // A key that was never set reads as empty text, just like one that was set to empty text.
        return value ? *value : "";
    }

    void set(std::string_view key, std::string_view value) override
    {
        engine.trace.add("setting", key, value);
        // Creates the entry or replaces it. The island service reads its custom map orders from
        // these same settings, so a value set here takes effect at its next query.
        world.settings[std::string(key)] = value;
    }
};

class SupportFaqService final : public Serves<SupportFaq> {
public:
    using Serves::Serves;

    void openTag(std::string_view tag) override { request("openFaqTag", tag); }
    void openStart() override { request("openFaq"); }
};

class SupportFaqSectionService final : public Serves<SupportFaqSections> {
public:
    using Serves::Serves;

    void openSection(std::string_view section) override { request("openFaqSection", section); }
};

} // namespace

// This function and those below are the way in to the classes above, which the unnamed namespace
// hides from other sources. Each adds one service to the backend and returns it as its interface.
Analytics& serveAnalytics(Backend& backend)
{
    return backend.add<AnalyticsService>();
}

Audio& serveAudio(Backend& backend)
{
    return backend.add<AudioService>();
}

Clock& serveClock(Backend& backend)
{
    return backend.add<ClockService>();
}

Device& serveDevice(Backend& backend)
{
    return backend.add<DeviceService>();
}

Particles& serveParticles(Backend& backend)
{
    return backend.add<ParticleService>();
}

Placements& servePlacements(Backend& backend)
{
    return backend.add<PlacementService>();
}

PlacementNewsFlashes& servePlacementNewsFlashes(Backend& backend)
{
    return backend.add<PlacementNewsFlashService>();
}

PlacementCheck& servePlacementCheck(Backend& backend)
{
    return backend.add<PlacementCheckService>();
}

Random& serveRandom(Backend& backend)
{
    return backend.add<RandomService>();
}

Settings& serveSettings(Backend& backend)
{
    return backend.add<SettingsService>();
}

SupportFaq& serveSupportFaq(Backend& backend)
{
    return backend.add<SupportFaqService>();
}

SupportFaqSections& serveSupportFaqSections(Backend& backend)
{
    return backend.add<SupportFaqSectionService>();
}

} // namespace standin
