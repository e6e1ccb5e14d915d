#pragma once
// The dialogs of the orbit and comparison charts under a temporary common folder, and the
// desktop flow of the comparison charts; run by gui_test.cpp.

#include "settings/folders.h"
#include "support/testsupport.h"

#include <QObject>

#include <memory>

class StatisticChartDialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<skyledger::test::TempDir> m_home;
    skyledger::Folders m_folders;

private slots:
    void init();
    void cleanup();

    void orbitClassesAreStoredWhenTheDialogIsDestroyed();
    void orbitXYNeedsBothAxesAndKeepsThem();
    void comparisonNamesAreStoredOnClose();
    void comparisonsDoNothingWithoutAStoredSelection();
};
