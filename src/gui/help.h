#pragma once
// Help pages: on the help site when one is set ("Einstellungen"/"HelpSite" of the settings
// file), else the bundled local help page, found beside the program in the build tree or in the
// installed data folder.

#include "base/files.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QDialogButtonBox;

namespace skyledger {

// Opens the page; when nothing can open it (no browser, no page), a message box says so and
// names the page. False then.
bool openHelpPage(const fs::path& settingsFile, const QString& path);

// The bundled start page: <program folder>/help/index.html (build tree), else
// <program folder>/<relative data folder>/help/index.html (installed); nullopt when neither exists.
std::optional<QString> localHelpPage();

// The window icon, in every size of the icon theme.
QIcon applicationIcon();

// The row "OK", cancel and help of a dialog: OK runs `onOk` (which must close the dialog),
// cancel rejects, help opens the help page `helpPath`.
QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const fs::path& settingsFile, const QString& cancel,
                                      const QString& help, const QString& helpPath, const std::function<void()>& onOk);

} // namespace skyledger
