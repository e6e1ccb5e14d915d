#pragma once
// "Sortorder": the orbital quantity (or date, or status) to sort by, and the direction.

#include "selection/orbitselection.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace skyledger {

class TSortOrbitForm : public QDialog {
    Q_OBJECT

public:
    explicit TSortOrbitForm(QWidget* parent = nullptr);

    // The choice and direction as the controls stand.
    SortOrbitParams params() const;

private:
    // Declared in creation order: scripts read them in this order.
    QListWidget* m_ListBox1;
    QCheckBox* m_upawards;
};

} // namespace skyledger
