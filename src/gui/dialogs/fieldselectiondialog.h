#pragma once
// "Select displayed Records": the criterion of a field selection, with the criterion history
// and the value lists (families, models, nations, spaceports, orbit statuses) of the data.

#include "settings/folders.h"
#include "io/launchreader.h"
#include "record/fields.h"
#include "selection/fieldselection.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace skyledger {

class RadioGroup;

class FieldSelectionDialog : public QDialog {
    Q_OBJECT

public:
    FieldSelectionDialog(const Folders& folders, Language language, QWidget* parent = nullptr);
    void done(int result) override;

    // The criterion as the controls stand.
    FieldCriterion params() const;

    // After a launch log was read: new value lists (the import has written their files).
    void setValueLists(const NameLists& names, const std::vector<std::string>& orbitModes);
    // The four name lists that no file filled, from the loaded table (see nameListsOf).
    void fillEmptyLists(const NameLists& names);

    // The criterion history, in its sorted order.
    QStringList history() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectValueList(QListWidget* list, int fieldId);
    void addToHistory(const QString& text);
    void deleteHistory();
    void keepEditText(const QString& text);
    void loadLists();
    void saveLists() const;

    // Declared in creation order: the control-state store and scripts read them in this order.
    Folders m_folders;
    QListWidget* m_fields;
    QComboBox* m_selection;
    RadioGroup* m_selectionMode;
    RadioGroup* m_searchMode;
    QCheckBox* m_exclude;
    QCheckBox* m_ignoreCase;
    QCheckBox* m_excludeASatcat;
    QCheckBox* m_firstEntry;
    QCheckBox* m_lastEntry;
    QListWidget* m_families;
    QListWidget* m_models;
    QListWidget* m_nations;
    QListWidget* m_spaceports;
    QListWidget* m_orbit;
};

} // namespace skyledger
