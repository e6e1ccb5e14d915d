#pragma once
// "Sortorder": the orbital quantity (or date, or status) to sort by, and the direction.

#include "selection/orbitselection.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace skyledger {

class OrbitSortDialog : public QDialog {
    Q_OBJECT

public:
    explicit OrbitSortDialog(QWidget* parent = nullptr);

    // The choice and direction as the controls stand.
    SortOrbitParams params() const;

private:
    // Declared in creation order: scripts read them in this order.
    QListWidget* m_choices;
    QCheckBox* m_ascending;
};

} // namespace skyledger
