#pragma once
// The Settings menu: the settings dialogs and the check marks of the output settings.

#include "commandhost.h"

#include <QObject>

namespace skyledger {

class SettingsMenu : public QObject {
    Q_OBJECT

public:
    explicit SettingsMenu(CommandHost& host);

signals:
    void outputFlagsChanged();
    void visibleColumnsChanged();
    void adjustColumnWidthsRequested();

private:
    void editFrameTexts();
    void chooseVisibleColumns();

    CommandHost& m_host;
};

} // namespace skyledger
