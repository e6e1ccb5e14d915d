#pragma once
// The about box: version, build date and the author's web site.

#include <QDialog>

namespace skyledger {

class Tinfodialog : public QDialog {
    Q_OBJECT

public:
    explicit Tinfodialog(QWidget* parent = nullptr);

    // "7.8.0 Build: 0" from the program's version.
    static QString VersionText();
};

} // namespace skyledger
