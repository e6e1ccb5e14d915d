#pragma once
// "Orbit X-Y Pointchart": the orbital parameters of the two axes. Made for each use; its choice
// is stored when it is destroyed.

#include "session/orbitchartcommands.h"
#include "settings/folders.h"

#include <QDialog>

#include <optional>

class QPushButton;

namespace skyledger {

class RadioGroup;

class OrbitXYDialog : public QDialog {
    Q_OBJECT

public:
    OrbitXYDialog(const Folders& folders, QWidget* parent = nullptr);
    ~OrbitXYDialog() override;

    // The two parameters, or nothing while one of them is not chosen.
    std::optional<OrbitXYChartOptions> options() const;

private:
    void updateOk();

    Folders m_folders;
    RadioGroup* m_x;
    RadioGroup* m_y;
    QPushButton* m_ok;
};

} // namespace skyledger
