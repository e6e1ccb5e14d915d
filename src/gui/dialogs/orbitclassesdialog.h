#pragma once
// "Orbital Class Diagram": the number of classes, their bounds and the orbital parameter of the
// class diagram. Made at start; its values are stored when the program ends.

#include "session/orbitchartcommands.h"
#include "settings/folders.h"

#include <QDialog>

#include <string_view>

class QDoubleSpinBox;
class QSpinBox;

namespace skyledger {

class RadioGroup;

class OrbitClassesDialog : public QDialog {
    Q_OBJECT

public:
    OrbitClassesDialog(const Folders& folders, QWidget* parent = nullptr);
    ~OrbitClassesDialog() override;

    // The classes, bounds and parameter as the controls stand.
    OrbitClassChartOptions options() const;

private:
    // Declared in creation order: the control-state store reads them in this order.
    Folders m_folders;
    QSpinBox* m_classCount;
    QDoubleSpinBox* m_minimum;
    QDoubleSpinBox* m_maximum;
    RadioGroup* m_parameter;
};

// The eight parameters of the orbit charts as radio buttons, in two columns.
RadioGroup* makeOrbitParameterGroup(const QString& title, std::string_view name, QWidget* parent);

} // namespace skyledger
