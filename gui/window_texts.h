// Every text a window shows that a language key covers comes from the
// language tables: a window is built without those texts and takes them from
// here, at once and again whenever the language changes.
#pragma once

#include <string_view>

class QString;
class QWidget;

namespace pm::gui {

// Sets the active language's texts (titles, captions, hints, column titles,
// list entries, screen reader names) on `window`, whose objectName is its
// form name, and on the controls inside it.
void ApplyTexts(QWidget* window);

// The active language's title of the window with form name `window`, for a
// window that puts its title back while it runs.
QString ActiveTitle(std::string_view window);

}  // namespace pm::gui
