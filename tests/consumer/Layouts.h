#pragma once

// This client's layout data, a function for each screen. Each hands its popups and templates to the tree by name; a
// further screen is a further function, declared beside these and called from main.

#include "MenuSystem.h"

namespace client {

// The island's root with its "ContextBar", the bar's templates "template_barbutton" and "template_contextinfo", and
// the host's own popup "options".
void addBarLayouts(MenuSystem&);

// The language picker "popup_select_language" and its row "template_language_entry". Its scroll marker is misspelt
// on purpose, as a client's layout data may be: the picker logs the missing part and runs on without it.
void addLanguagePickerLayouts(MenuSystem&);

} // namespace client
