/*
 * Serves themes, their placement ids and buffs from the shared world, and runs the timed ones down
 * frame by frame. Buying a theme pack takes two steps: requestPurchase remembers the theme, and a
 * later confirmation on the bus marks it owned and announces the purchase. Timed themes and buffs
 * share one countdown that clears their flag at zero, so queries test the flag and need no clock.
 */
#include "menus/host/Dialogs.h"
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// Runs a countdown for a frame, and clears its flag when the time is up.
void countDown(bool& running, double& secondsLeft, double seconds)
{
    // A countdown that is not running keeps its remaining seconds untouched.
    if (!running)
        return;
    secondsLeft = std::max(0.0, secondsLeft - seconds);
    // The flag falls in the same frame that uses up the time: 0.5 left and a frame of 0.5 gives 0
    // and stops.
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
        // The player accepted the price of the pack last asked for: the host buys it.
        engine.bus.listen<msg::MsgConfirmationSubmission>([this](const msg::MsgConfirmationSubmission& answer) {
            // The answer must come from the pack's dialog, be a yes and concern a known theme. The
            // last test also keeps the subscript below from inserting a new theme.
            if (answer.messageID != packConfirmation || !answer.choice || !world.themes.contains(purchasing_))
                return;
            // Set before the message is posted, so a listener that looks the theme up already
            // finds it owned.
            world.themes[purchasing_].owned = true;
            engine.bus.post(msg::MsgIslandThemePurchased{.theme_id = purchasing_, .activateNow = false});
        });
    }

    const Theme* find(ThemeId id) const override { return findIn(world.themes, id); }

    std::vector<ThemeId> ofIsland(IslandId island, ThemeFilter filter) const override
    {
        std::vector<ThemeId> ids;
        for (const auto& [id, theme] : world.themes) {
            // All skips the seasonal test. Seasonal wants the flag set, and any other filter wants
            // it clear.
            if (theme.island == island &&
                (filter == ThemeFilter::All || theme.seasonal == (filter == ThemeFilter::Seasonal)))
                ids.push_back(id);
        }
        return ids;
    }

    ThemeId timedThemeOf(IslandId island) const override
    {
        // If several timed themes run on one island, the first in the map's order is returned.
        for (const auto& [id, theme] : world.themes) {
            if (theme.island == island && theme.timedAvailable)
                return id;
        }
        return noTheme;
    }

    bool isActiveOn(ThemeId theme, IslandId island) const override
    {
        const Island* found = findIn(world.islands, island);
        // noTheme is ruled out explicitly, or it would count as active on an island whose
        // activeTheme holds that value.
        return found && theme != noTheme && found->activeTheme == theme;
    }

    void activate(ThemeId theme) override { request("activateTheme", theme); }
    void activateTrial(ThemeId theme) override { request("activateThemeTrial", theme); }

    // The scenario answers with the placement's message ("host placement").
    void requestPurchase(ThemeId theme, std::string_view placement) override
    {
        request("purchaseTheme", theme, placement);
        // The confirmation listener reads this, as the answer itself names no theme here. A second
        // request before the answer replaces the first.
        purchasing_ = theme;
    }

    std::string packPriceText(std::string_view kind, ThemeId theme) const override
    {
        return kind == "island_theme" && world.themes.contains(theme) ? "$2.99" : "";
    }
    // Theme 12 becomes content id 900012; the kind plays no part.
    std::int64_t packContentId(std::string_view, ThemeId theme) const override { return contentIdBase + theme; }
    void showContentStorePage(std::int64_t contentId) override { request("showContentStorePage", contentId); }

    bool themesTabOpened() const override { return world.themesTabOpened; }
    void setThemesTabOpened() override
    {
        request("setThemesTabOpened");
        world.themesTabOpened = true;
    }

private:
    // Has to equal the messageID of the dialog's answer, or the listener ignores it.
    static constexpr std::string_view packConfirmation = "THEME_PACK_PURCHASE";
    static constexpr std::int64_t contentIdBase = 900'000;
    ThemeId purchasing_ = noTheme;
};

class ThemePlacementIdService final : public Serves<ThemePlacementIds> {
public:
    using Serves::Serves;

    std::string placementId(ThemeId theme) const override
    {
        const std::string* found = findIn(world.themePlacementIds, theme);
        return found ? *found : "";
    }
};

class BuffService final : public Serves<Buffs> {
public:
    explicit BuffService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            // Bound by reference, so the countdown changes the very records that event() points
            // to.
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

ThemePlacementIds& serveThemePlacementIds(Backend& backend)
{
    return backend.add<ThemePlacementIdService>();
}

Buffs& serveBuffs(Backend& backend)
{
    return backend.add<BuffService>();
}

} // namespace standin
