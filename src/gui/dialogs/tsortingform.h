#pragma once
// "Sorting after": the field "&Sort by Field..." sorts the current selection by.

#include "record/fields.h"
#include "selection/fieldsort.h"

#include <QDialog>

class QListWidget;

namespace skyledger {

class Tsortingform : public QDialog {
    Q_OBJECT

public:
    Tsortingform(Language language, QWidget* parent = nullptr);
    void done(int result) override;

    // The chosen field as the list stands.
    SortingParams params() const;
    // False until the first "&Cancel"; "OK" clears it. The window's close button leaves it, so
    // closing that way repeats the last decision.
    bool Nosort() const { return m_Nosort; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* m_liste;
    bool m_Nosort = false;
};

} // namespace skyledger
