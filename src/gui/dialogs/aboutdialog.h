#pragma once
// The about box: version, build date and the author's web site.

#include <QDialog>

namespace skyledger {

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // `helpSite` is the "HelpSite" setting (empty when none is set).
    explicit AboutDialog(const QString& helpSite, QWidget* parent = nullptr);

    // "7.8.0 Build: 0" from the program's version.
    static QString versionText();
};

} // namespace skyledger
