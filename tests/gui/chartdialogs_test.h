#pragma once
// The chart settings and chart-type dialogs under a temporary common folder; run by gui_test.cpp.

#include "session/runsettings.h"
#include "support/testsupport.h"

#include <QObject>

#include <memory>

class ChartDialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<skyledger::test::TempDir> m_home;
    skyledger::Folders m_folders;
    skyledger::RunSettings m_settings;

private slots:
    void init();
    void cleanup();

    void defaultsAreInForceWithoutASettingsFile();
    void roleColourPickedAndClosedIsKeptAndStored();
    void storedSettingsComeBackAtCreation();
    void chartTypeDialogOffersTheGivenKinds();
};
