#pragma once
// The six dialogs whose states scripts record, under a temporary common folder; run by
// gui_test.cpp.

#include "session/runsettings.h"
#include "support/testsupport.h"

#include <QObject>

#include <memory>

class SelectionDialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<skyledger::test::TempDir> m_home;
    skyledger::Folders m_folders;
    skyledger::RunSettings m_settings;

private slots:
    void init();
    void cleanup();

    void controlsAreTheOnesScriptsReplay();
    void selectionParamsComeFromTheControls();
    void selectionStateHistoryAndListsSurviveARestart();
    void valueListClickFillsFieldAndCriterion();
    void dateSelectionKeepsItsDatesAndStaysInTheSpaceAge();
    void dayDialogStartsToday();
    void sortingRemembersCancelAndItsField();
    void orbitDialogsGiveTheirParams();
};
