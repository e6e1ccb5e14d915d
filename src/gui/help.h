#pragma once
// Help pages: on the help site when one is set ("Einstellungen"/"HelpSite" of the settings
// file), else the bundled local help page.

#include "base/files.h"

#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;

namespace skyledger {

void openHelpPage(const fs::path& settingsFile, const QString& path);

// The row "OK", cancel and help of a dialog: OK runs `onOk` (which must close the dialog),
// cancel rejects, help opens the help page `helpPath`.
QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const fs::path& settingsFile, const QString& cancel,
                                      const QString& help, const QString& helpPath, const std::function<void()>& onOk);

} // namespace skyledger
