#pragma once
// The command line reads what the desktop program's dialogs stored: each dialog whose values some
// other reader needs is filled, closed with OK, and the settings file read back as the command
// line reads it; run by gui_test.cpp.

#include "support/testsupport.h"

#include <QObject>

class SettingsParityTest : public QObject {
    Q_OBJECT

private slots:
    void dialogValuesReachTheCommandLine_data();
    void dialogValuesReachTheCommandLine();
    void everyKeyTheCommandLineReadsIsWrittenByADialog();
};
