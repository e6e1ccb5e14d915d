#pragma once
// "Sorting after": the field "&Sort by Field..." sorts the current selection by.

#include "settings/folders.h"
#include "record/fields.h"
#include "selection/fieldsort.h"

#include <QDialog>

class QListWidget;

namespace skyledger {

class SortDialog : public QDialog {
    Q_OBJECT

public:
    SortDialog(const Folders& folders, Language language, QWidget* parent = nullptr);
    void done(int result) override;

    // The chosen field as the list stands.
    SortingParams params() const;
    // False until the first "&Cancel"; "OK" clears it. The window's close button leaves it, so
    // closing that way repeats the last decision.
    bool noSort() const { return m_noSort; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Folders m_folders;
    QListWidget* m_fields;
    bool m_noSort = false;
};

} // namespace skyledger
