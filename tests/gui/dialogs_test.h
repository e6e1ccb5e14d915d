#pragma once
// The HTML page, frame-text, titles, year-page and export-choice dialogs under a temporary
// common folder; run by gui_test.cpp.

#include "session/runsettings.h"
#include "support/testsupport.h"

#include <QObject>

#include <memory>

class DialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<skyledger::test::TempDir> m_home;
    skyledger::Folders m_folders;
    skyledger::RunSettings m_settings;

private slots:
    void init();
    void cleanup();

    void pageSettingsSurviveARestart();
    void frameTextsAreWrittenOnEveryClose();
    void titlesStartWithTheCommonFolderAndSurviveARestart();
    void activateTitlesEnablesOnlyTheFieldsOfItsBits();
    void titleNumbersBeyondTheIntegersKeepTheirDefaults();
    void yearSettingsAreStoredOnDestruction();
    void exportChoiceTakesTheMarksOnOkAndAtCreation();
};
