#pragma once

// What the island info popup and the store share about selling island themes: where a theme is promoted (its
// placement id), the label of its buy button, the text of a theme that is not on offer, and the hand-over of a
// purchase to the host, which answers with a placement message naming the placement id it was given.

#include "menus/host/Host.h"
#include "menus/host/Ids.h"
#include "menus/host/Text.h"
#include "menus/host/Themes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menus::ThemeShop {

enum class TabKind { Other, Permanent, Seasonal };

// The placement under which the island's theme of that kind is promoted, when the host offers none of its own; empty
// for an island without one.
std::string_view fallbackPlacementId(TabKind, IslandId);
// The host's own placement id comes first.
std::string placementId(const std::optional<std::string>& hostsOwn, TabKind, IslandId);

// The element of the tab with that number, counted from 1.
std::string tabName(int number);
// A theme that the host lists but cannot describe reads as a plain one.
const Theme& themeOrNone(const Host&, ThemeId);

// The animations of an island and of one of its themes in the icon frame.
std::string islandAnimation(IslandId);
std::string themeAnimation(IslandId, ThemeId);
// A theme's modifiers with the summary of what themes do; empty for a theme without modifiers.
std::string boostsText(const Text&, std::string_view modifiers);
// What a theme above the player's level says.
std::string levelText(const Text&, int requiredLevel);

// One tab's entries, as both screens keep them for each of their tabs.
struct ThemeRow {
    ThemeId theme = noTheme;
    std::string name;
    std::string animation;
    std::string description;
    std::string boosts;
    bool locked = false;
    std::string lockedText;
    bool available = true;
    bool owned = false;
    std::string placementId;
    bool showThemesTutorial = false;
    std::string label; // the buy button's, translated; empty for none
};

// A bought theme: every row of it becomes owned and, where its screen keeps a label, takes the new one.
void markBought(std::span<ThemeRow>, ThemeId, std::optional<std::string_view> newLabel = std::nullopt);
// The rows' placement ids, in order, as the purchase matches them.
std::vector<std::string> placementIds(std::span<const ThemeRow>);

struct LabelInputs {
    ThemeId theme = noTheme;
    bool locked = false;
    bool owned = false;
    bool activeOnIsland = false;
    TabKind tab = TabKind::Other;
};
// The key of the buy button's label; empty for no button.
std::string_view buyButtonLabel(const LabelInputs&);

// The description of a theme that cannot be had now: a seasonal one names its season and month.
std::string unavailableText(const Text&, bool seasonal, std::string_view seasonKey, std::string_view monthKey);

// The confirmation text of a theme pack, given its price.
std::string confirmationText(const Text&, std::string_view price);

// The hand-over of one purchase at a time. The owner keeps one per screen and clears the frame's news flash flag at
// the start of every tick.
struct Purchase {
    int clicked = -1; // -1 before any buy tap, 0 after one, 1 once its confirmation is raised
    bool allowClick = true;
    bool showingNewsFlashThisFrame = false;

    enum class Tap { Ignored, OpenStorePage, RequestPurchase };
    // A buy tap on a theme that is not owned. On "pc" the store page opens and taps stay allowed.
    Tap tap(bool onPc);
    // The same tap carried out: the store page opens, or the host is asked to buy the theme under the placement. True
    // when the tap went out, as a screen's analytics count it.
    bool buy(Themes&, bool onPc, ThemeId, std::string_view placement);

    // The index of the first non-empty placement id equal to the message's name, or none.
    static std::optional<std::size_t> match(std::span<const std::string> placementIds, std::string_view name);

    // A placement arrived: taps are allowed again. True when the owner is to show its news flash (one a frame), when
    // the host offers them.
    bool placementArrived(std::span<const std::string> placementIds, std::string_view name, bool newsFlashes);
    // A placement or its image failed: the index of the tab whose confirmation is to be raised, or none.
    std::optional<std::size_t> placementFailed(std::span<const std::string> placementIds, std::string_view name);
    // The player declined the confirmation: true when the owner is to enable its buttons again.
    bool confirmationAnswered(std::string_view messageId, bool choice);
};

inline constexpr std::string_view confirmationId = "THEME_PACK_PURCHASE";
inline constexpr std::string_view packKind = "island_theme";
inline constexpr std::string_view activateLabel = "ACTIVATE_BUTTON";

} // namespace menus::ThemeShop
