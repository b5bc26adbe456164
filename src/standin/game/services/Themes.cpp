#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// Runs a countdown for a frame, and clears its flag when the time is up.
void countDown(bool& running, double& secondsLeft, double seconds)
{
    if (!running)
        return;
    secondsLeft = std::max(0.0, secondsLeft - seconds);
    running = secondsLeft > 0;
}

class ThemeService final : public Serves<Themes> {
public:
    explicit ThemeService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            for (auto& [id, theme] : world.themes)
                countDown(theme.timedAvailable, theme.secondsLeft, seconds);
        });
    }

    const Theme* find(ThemeId id) const override { return findIn(world.themes, id); }

    std::vector<ThemeId> ofIsland(IslandId island, ThemeFilter filter) const override
    {
        std::vector<ThemeId> ids;
        for (const auto& [id, theme] : world.themes) {
            if (theme.island == island &&
                (filter == ThemeFilter::All || theme.seasonal == (filter == ThemeFilter::Seasonal)))
                ids.push_back(id);
        }
        return ids;
    }

    ThemeId timedThemeOf(IslandId island) const override
    {
        for (const auto& [id, theme] : world.themes) {
            if (theme.island == island && theme.timedAvailable)
                return id;
        }
        return noTheme;
    }
};

class BuffService final : public Serves<Buffs> {
public:
    explicit BuffService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            for (auto& [kind, buff] : world.buffs)
                countDown(buff.active, buff.secondsLeft, seconds);
        });
    }

    const BuffEvent* event(BuffKind kind) const override { return findIn(world.buffs, kind); }
};

} // namespace

Themes& serveThemes(Backend& backend)
{
    return backend.add<ThemeService>();
}

Buffs& serveBuffs(Backend& backend)
{
    return backend.add<BuffService>();
}

} // namespace standin
