/*
 * Filters the noted entries, each a place and a handler joined by ": ", down to those that no row
 * of a table allows. unreviewed() splits an entry, drops it if its popup or template is not among
 * the shared layouts, and puts the rest to isOptional(). That walks the rows, using anyOf() to go
 * through a row's words and matches() to compare places with wildcards.
 */
#include "support/ReviewedHandlers.h"

#include "support/ScreenTest.h"

#include <string_view>

namespace reviewedHandlers {

namespace {

// One rule: each handler of the row is allowed at each place of the row. Handlers that belong to
// different places need rows of their own.
struct Optional {
    // Paths of parts from the popup or template, separated by spaces; "*" stands for any run of characters.
    std::string_view where;
    std::string_view handlers; // separated by spaces
    std::string_view why;
};

constexpr Optional optionals[] = {
    {.where = "*",
     .handlers = "onDoneShow onDoneHide",
     .why = "A fader, a panel or a tooltip ends each run with its element's handler of that name; layout data adds one "
            "only where something follows."},
    // Elsewhere these are the layout's to answer, such as a price's fade on the store's info pane.
    {.where = "monster_hatch_fanfare/* monster_evolve_fanfare/* popup_synthesis_failure/* */Rewards/*",
     .handlers = "setVisible setInvisible updateAlpha",
     .why = "The fanfares' and the synthesis failure's view groups, and the reward overlay's fade, run these on each "
            "member after writing its variables; a member that has nothing more to draw answers none."},
    {.where = "*",
     .handlers = "colorChange",
     .why = "A store cell's fade runs it on every component that it fades; only those that change colour with the fade "
            "answer it."},
    {.where = "*",
     .handlers = "onComplete onCompleteShow",
     .why = "The hole backdrops tell their user that a hole has opened or closed; a user that waits for nothing sets "
            "none."},
    {.where = "*InfoPane",
     .handlers = "selectNewTab",
     .why = "The versus panes show one row and no tabs, and share the campaign pane's set-up, which selects a tab."},
    {.where = "*/InfoPane_Expired",
     .handlers = "refresh",
     .why = "The expired campaign's pane is layout data alone: what it draws again, if anything, is its own."},
    {.where = "store/InfoPane/Islands store/InfoPane/Stats store/InfoPane/MovesList",
     .handlers = "updateComponents",
     .why = "The info pane passes its fade to every view; only the view buttons change their look with it."},
    {.where = "template_common_list_entry/Touch",
     .handlers = "onTouchRelease",
     .why = "A goal's collect button runs its template's own release before its own; the plain entry has no pressed "
            "look to undo."},
};

// '*' matches any run of characters, '/' among them.
bool matches(std::string_view pattern, std::string_view text)
{
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == '*') {
        // Tries every length for the run, from nothing to the whole text, hence <=. For
        // "*InfoPane" and "campaign/InfoPane", a skip of 9 leaves "InfoPane", which the rest of
        // the pattern matches.
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (matches(pattern.substr(1), text.substr(skip)))
                return true;
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() && matches(pattern.substr(1), text.substr(1));
}

// Whether one of the words separated by spaces matches the text.
template<class Matches>
bool anyOf(std::string_view words, std::string_view text, Matches matches)
{
    while (!words.empty()) {
        // Without a further space find() gives npos, which min() turns into the length, so the
        // last word is taken whole.
        const std::size_t end = std::min(words.find(' '), words.size());
        if (matches(words.substr(0, end), text))
            return true;
        // Steps over the word and its space, but never past the end, which remove_prefix() does
        // not allow. "onDoneShow onDoneHide" loses 11 characters, then the remaining 10.
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return false;
}

bool isOptional(std::string_view where, std::string_view handler)
{
    // Handlers are compared whole, so "*" is no wildcard among them. Place and handler must both
    // fit the same row.
    const auto same = [](std::string_view word, std::string_view text) { return word == text; };
    for (const Optional& optional : optionals) {
        if (anyOf(optional.handlers, handler, same) && anyOf(optional.where, where, matches))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> unreviewed(const std::set<std::string, std::less<>>& entries)
{
    const Layouts& source = sharedLayouts();
    std::vector<std::string> left;
    for (const std::string& entry : entries) {
        // Every entry has to contain ": ". In "template_entry/Badge: show" it stands at 20, so the
        // place is the first 20 characters, the handler starts at 22 and the head is
        // "template_entry". A place without a slash is its own head.
        const std::size_t colon = entry.rfind(": ");
        const std::string_view where = std::string_view(entry).substr(0, colon);
        const std::string_view head = where.substr(0, where.find('/'));
        const bool ours = source.popups.contains(head) || source.templates.contains(head);
        if (ours && !isOptional(where, std::string_view(entry).substr(colon + 2)))
            left.push_back(entry);
    }
    return left;
}

} // namespace reviewedHandlers
