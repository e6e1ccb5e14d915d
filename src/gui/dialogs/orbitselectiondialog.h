#pragma once
// "Orbitparameter Selection": the range of one orbital quantity that records must lie in.

#include "settings/folders.h"
#include "selection/orbitselection.h"

#include <QDialog>

class QSpinBox;

namespace skyledger {

class RadioGroup;

class OrbitSelectionDialog : public QDialog {
    Q_OBJECT

public:
    OrbitSelectionDialog(const Folders& folders, QWidget* parent = nullptr);
    void done(int result) override;

    // The bounds and quantity as the controls stand.
    OrbitParameterParams params() const;

private:
    // Declared in creation order: the control-state store and scripts read them in this order.
    Folders m_folders;
    QSpinBox* m_low;
    QSpinBox* m_high;
    RadioGroup* m_selection;
};

} // namespace skyledger
