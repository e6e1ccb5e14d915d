/*
 * Builds the modal dialog that picks one orbital parameter for each axis of the X-Y chart from two
 * radio groups, and turns the two chosen indices into chart options. OK stays enabled only while
 * both groups have a choice, and updateOk re-checks this whenever either index changes. The
 * constructor restores the last choice from the settings file before that first check. The
 * destructor writes the controls back, so the stored choice follows every use, accepted or
 * cancelled.
 */
#include "dialogs/orbitxydialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/orbitclassesdialog.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

OrbitXYDialog::OrbitXYDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_x(makeOrbitParameterGroup(tr("X-Axis"), kXAxisKey.key, this)),
      m_y(makeOrbitParameterGroup(tr("Y-Axis"), kYAxisKey.key, this))
{
    setObjectName(fromCp(kOrbitXYSection));
    setWindowTitle(tr("Orbit X-Y Pointchart"));
    setModal(true);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    // "&Help" leaves the dialog as "&Cancel" does.
    buttons->addButton(tr("&Help"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_x, &RadioGroup::itemIndexChanged, this, &OrbitXYDialog::updateOk);
    connect(m_y, &RadioGroup::itemIndexChanged, this, &OrbitXYDialog::updateOk);

    auto* axes = new QHBoxLayout;
    axes->addWidget(m_x);
    axes->addWidget(m_y);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(axes);
    layout->addStretch();
    layout->addWidget(buttons);

    // Restoring comes before updateOk, so the OK button matches the restored indices and not the
    // freshly built groups.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    updateOk();
}

OrbitXYDialog::~OrbitXYDialog()
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

void OrbitXYDialog::updateOk()
{
    // The chart needs a parameter on each axis.
    m_ok->setEnabled(m_x->itemIndex() >= 0 && m_y->itemIndex() >= 0);
}

std::optional<OrbitXYChartOptions> OrbitXYDialog::options() const
{
    // Each conversion returns an optional. If either one is empty, the whole result is empty, so
    // callers need not check the indices themselves.
    const auto x = orbitParameterFromIndex(m_x->itemIndex());
    const auto y = orbitParameterFromIndex(m_y->itemIndex());
    if (!x || !y)
        return std::nullopt;
    OrbitXYChartOptions o;
    o.x = *x;
    o.y = *y;
    return o;
}

} // namespace skyledger
