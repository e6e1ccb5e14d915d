#pragma once
// Help pages: on the help site when one is set ("Einstellungen"/"HelpSite"), else the bundled
// local help page.

#include <QString>

namespace skyledger {

QString HelpSite();
void OpenHelpPage(const QString& path);

} // namespace skyledger
