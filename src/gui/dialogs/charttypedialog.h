#pragma once
// "Select Chart type": the kinds a chart command offers, one to choose.

#include <QDialog>
#include <QHash>

#include <optional>

class QPushButton;

namespace skyledger {

class RadioGroup;

class ChartTypeDialog : public QDialog {
    Q_OBJECT

public:
    explicit ChartTypeDialog(QWidget* parent = nullptr);

    // Fills `ctype` afresh with `kinds`; none is selected unless `preselected` names one.
    void setKinds(const QStringList& kinds, int preselected = -1);
    // The zero-based index of the chosen kind; -1 when none is chosen.
    int kind() const;
    // Shows the dialog with `kinds`, preselecting the kind chosen last from the same kinds, else
    // `preselected`; OK stays disabled while no kind is chosen. The chosen kind, or nullopt when
    // cancelled.
    std::optional<int> chooseKind(const QStringList& kinds, int preselected = -1);

private:
    RadioGroup* m_kinds = nullptr;
    QPushButton* m_ok = nullptr;
    QHash<QString, int> m_lastKinds; // by the kinds offered
};

} // namespace skyledger
