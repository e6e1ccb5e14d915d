#pragma once
// Help pages: on the help site when one is set ("Einstellungen"/"HelpSite"), else the bundled
// local help page.

#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;

namespace skyledger {

QString helpSite();
void openHelpPage(const QString& path);

// The row "OK", cancel and help of a dialog: OK runs `onOk` (which must close the dialog),
// cancel rejects, help opens the help page `helpPath`.
QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const QString& cancel, const QString& help,
                                      const QString& helpPath, const std::function<void()>& onOk);

} // namespace skyledger
