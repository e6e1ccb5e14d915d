#pragma once
// "Launcher Family Stat Settings": the charts, the minimum, the titles and the index page of
// "Launcher Family Stats complete".

#include "report/familysite.h"
#include "settings/folders.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace skyledger {

class CheckListBox;

class FamilyStatsDialog : public QDialog {
    Q_OBJECT

public:
    // `htmlFolder` is where the index page's chooser starts.
    FamilyStatsDialog(const Folders& folders, const fs::path& htmlFolder, QWidget* parent = nullptr);
    ~FamilyStatsDialog() override;

    FamilyStatsSettings settings() const;

private:
    void chooseIndexFile();

    Folders m_folders;
    fs::path m_htmlFolder;
    CheckListBox* m_charts;
    QSpinBox* m_minimum;
    QLineEdit* m_payloadsTitle;
    QLineEdit* m_dateTitle;
    QLineEdit* m_fieldTitle;
    QLineEdit* m_fieldDateTitle;
    QLineEdit* m_indexFile;
    QLineEdit* m_othersLabel;
};

} // namespace skyledger
