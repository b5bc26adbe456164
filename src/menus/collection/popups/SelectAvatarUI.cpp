/*
 * Builds the avatar cells one page at a time and keeps the choice in the panel's variables until
 * the picker closes. ContentInit copies the player's avatar into both the current and the selected
 * pair and opens the page that holds it. OnEntrySelected changes only the selected pair, and Hide
 * compares the two to decide whether there is anything to apply. Turning a page rebuilds its
 * cells, so the mark is found again by comparing avatars, not by cell name.
 */
#include "menus/collection/popups/SelectAvatarUI.h"

#include "menus/host/Audio.h"
#include "menus/host/Metrics.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Numbers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
constexpr std::string_view entryTemplate = "template_select_avatar_entry";
constexpr int portraitType = 0;
const Avatar defaultAvatar{.type = portraitType, .info = "0"};

// Times the menu's vertical scale.
constexpr double firstRowTop = 36;
constexpr double rowStep = 48;
constexpr double pageTextSize = 0.3;

// The portrait's index in the list, or none for an info that names no portrait there.
std::optional<std::size_t> portraitIndex(const Avatar& avatar, std::span<const int> portraits)
{
    if (avatar.type != portraitType)
        return std::nullopt;
    const std::optional<std::int64_t> id = readWholeNumber(avatar.info);
    // The upper bound is checked before the cast to int, which would otherwise change a larger id
    // into another one. The default avatar's "0" stops here too and so has no index.
    if (!id || *id <= 0 || *id > std::numeric_limits<int>::max())
        return std::nullopt;
    const auto found = std::ranges::find(portraits, static_cast<int>(*id));
    if (found == portraits.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - portraits.begin());
}

} // namespace

void SelectAvatarUI::describe(HandlerTable& handlers)
{
    handlers.add("Show", &SelectAvatarUI::Show);
    handlers.add("Hide", &SelectAvatarUI::Hide);
    handlers.add("ContentInit", &SelectAvatarUI::ContentInit);
    handlers.add("NextPage", &SelectAvatarUI::NextPage);
    handlers.add("PreviousPage", &SelectAvatarUI::PreviousPage);
    handlers.add("OnEntrySelected", &SelectAvatarUI::OnEntrySelected);
}

void SelectAvatarUI::Show()
{
    panel().run("Show");
    self()["Fade"].run("show");
    host().audio.playSound(slideSound);
}

// However many close requests come, the choice is applied once.
void SelectAvatarUI::Hide()
{
    const Avatar chosen = pair(selected);
    // The exchange stands last, so the flag is set only when a changed choice is really sent.
    if (chosen != pair(current) && !std::exchange(applied_, true))
        host().player.setAvatar(chosen);
    panel().run("Hide");
    self()["Fade"].run("hide");
    host().audio.playSound(slideSound);
}

void SelectAvatarUI::ContentInit()
{
    const Element content = panel();
    content.set({{"CurrentSelectedEntryName", ""},
                 {"NewSelectedEntryName", ""},
                 {"EntriesPerRow", EntriesPerRow},
                 {"EntriesPerPage", EntriesPerPage}});
    const Avatar avatar = host().player.profile().avatar;
    setPair(current, avatar);
    setPair(selected, avatar);

    host().player.clearAvatarPortraits();
    // The default avatar takes one place ahead of the portraits: index 18 gives 19 / 20, page 0,
    // and index 19 gives 20 / 20, page 1.
    const std::optional<std::size_t> index = portraitIndex(avatar, host().player.avatarPortraits());
    // The default avatar takes the first place of the first page.
    content.setInt("CurrentPage", index ? static_cast<int>((*index + 1) / EntriesPerPage) : 0);
    buildPage();
}

void SelectAvatarUI::OnEntrySelected()
{
    const Element content = panel();
    const std::string newName = content.getString("NewSelectedEntryName");
    const Element chosen = content.child(newName);
    if (!chosen || avatarOf(chosen) == pair(selected))
        return;

    // The choice may lie on another page, and then no cell here carries the mark.
    if (const Element current = content.child(content.getString("CurrentSelectedEntryName")))
        current.run("Unselect");
    setPair(selected, avatarOf(chosen));
    content.setString("CurrentSelectedEntryName", newName);
    chosen.run("Select");
}

Avatar SelectAvatarUI::pair(AvatarPair which) const
{
    return {panel().getInt(which.type), panel().getString(which.info)};
}

void SelectAvatarUI::setPair(AvatarPair which, const Avatar& avatar) const
{
    panel().set({{which.type, avatar.type}, {which.info, avatar.info}});
}

int SelectAvatarUI::pageCount() const
{
    // One place more for the default avatar, then rounded up: 19 portraits fill 20 places and one
    // page, 20 portraits need two. An empty list still gives one page.
    const auto places = static_cast<int>(host().player.avatarPortraits().size()) + 1;
    return (places + EntriesPerPage - 1) / EntriesPerPage;
}

void SelectAvatarUI::turnTo(int page)
{
    if (page < 0 || page >= pageCount())
        return;
    panel().setInt("CurrentPage", page);
    buildPage();
}

void SelectAvatarUI::buildPage()
{
    const Element content = panel();
    // The old cells go first, because the new ones take the same names, counted from 0 again.
    MenuHelpers::ForEachEntry(content, [](Element entry) { entry.remove(); });
    content.setString("CurrentSelectedEntryName", "");

    const int page = content.getInt("CurrentPage");
    const std::span<const int> portraits = host().player.avatarPortraits();
    std::vector<Element> row;
    int count = 0;
    const auto add = [&](const Avatar& avatar) {
        row.push_back(buildEntry(count++, avatar));
        // A full row is centred as soon as its fifth cell is built; a shorter last row is centred
        // after the loop.
        if (std::ssize(row) == EntriesPerRow) {
            MenuHelpers::CenterHorizontally({row.begin(), row.end()});
            row.clear();
        }
    };

    if (page == 0)
        add(defaultAvatar);
    // Page 0 holds the default avatar and portraits 0 to 18, so page 1 starts at 1 * 20 - 1 = 19
    // and page 2 at 39.
    for (std::size_t index = page == 0 ? 0 : static_cast<std::size_t>(page) * EntriesPerPage - 1;
         count < EntriesPerPage && index < portraits.size(); ++index)
        add({portraitType, std::to_string(portraits[index])});
    if (!row.empty())
        MenuHelpers::CenterHorizontally({row.begin(), row.end()});

    const int last = pageCount() - 1;
    content["LeftButton"].run(page == 0 ? "disable" : "enable");
    content["RightButton"].run(page >= last ? "disable" : "enable");
    content["PageText"].set({{"size", pageTextSize * metrics().menuScaleY},
                             {"text", std::to_string(page + 1) + "/" + std::to_string(last + 1)},
                             {"autoScale", 1}});
    content.recomputeLayout();
}

Element SelectAvatarUI::buildEntry(int index, const Avatar& avatar)
{
    const Element content = panel();
    const Element entry = content.create(entryTemplate, {"entry", index});
    // Written before the launch, so that the cell has its avatar when it starts.
    entry.set({{"Type", avatar.type}, {"Info", avatar.info}});
    // Cell 7 falls in row 1, at 36 + 48 = 84 times the menu scale. The horizontal offset stays 0
    // until buildPage centres the row.
    const int row = index / EntriesPerRow;
    const double y = (firstRowTop + rowStep * row) * metrics().menuScaleY;
    entry.place({.offset = {0, y}, .priority = -1, .anchors = anchor::topLeft, .targetAnchors = anchor::top});
    entry.launch();
    if (avatar == pair(selected)) {
        entry.run("Select");
        content.setString("CurrentSelectedEntryName", entry.name());
    }
    return entry;
}

} // namespace menus
