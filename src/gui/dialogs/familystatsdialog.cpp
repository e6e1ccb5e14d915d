/*
 * A modal dialog for the family-statistics settings: a check list of charts, a minimum-count spin
 * box and six text lines, one of them the index-page file with a browse button. settings() gathers
 * the live widget values into a FamilyStatsSettings. The minimum and the index file start from
 * FamilyStatsSettings defaults, which the states restored from the settings file then override.
 * The states are saved only when the dialog is destroyed.
 */
#include "dialogs/familystatsdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// Each line is named after its setting key, and all of them get the same minimum width.
QLineEdit* textEdit(SettingKey key, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(fromCp(key.key));
    edit->setMinimumWidth(320);
    return edit;
}

} // namespace

FamilyStatsDialog::FamilyStatsDialog(const Folders& folders, const fs::path& htmlFolder, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_htmlFolder(htmlFolder), m_charts(new CheckListBox(this)),
      m_minimum(new QSpinBox(this)), m_payloadsTitle(textEdit(kFamilyPayloadsTitleKey, this)),
      m_dateTitle(textEdit(kFamilyDateTitleKey, this)), m_fieldTitle(textEdit(kFamilyFieldTitleKey, this)),
      m_fieldDateTitle(textEdit(kFamilyFieldDateTitleKey, this)), m_indexFile(textEdit(kFamilyIndexFileKey, this)),
      m_othersLabel(textEdit(kFamilyOthersLabelKey, this))
{
    setObjectName(fromCp(kFamilyStatsSection));
    setWindowTitle(tr("Launcher Family Stat Settings"));
    setModal(true);
    const FamilyStatsSettings defaults;
    QStringList captions;
    for (std::string_view caption : kFamilyChartCaptions)
        captions << fromCp(caption);
    m_charts->setObjectName(fromCp(kFamilyChartsKey.key));
    m_charts->setItems(captions, false);
    m_charts->setMinimumHeight(150);
    m_minimum->setObjectName(fromCp(kFamilyMinimumKey.key));
    // The spin box clamps typed values into 0..999999.
    m_minimum->setRange(0, 999999);
    m_minimum->setValue(defaults.minimum);
    m_indexFile->setText(fromCp(defaults.indexFile));

    auto* browse = new QPushButton(tr("..."), this);
    connect(browse, &QPushButton::clicked, this, &FamilyStatsDialog::chooseIndexFile);
    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(m_indexFile);
    indexRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(tr("Minimum Entries for a Family"), m_minimum);
    form->addRow(tr("Title for Payloads/Fields"), m_payloadsTitle);
    form->addRow(tr("Title for Date Summary"), m_dateTitle);
    form->addRow(tr("Title for Field Summary"), m_fieldTitle);
    form->addRow(tr("Title for Field + Date Summary"), m_fieldDateTitle);
    form->addRow(tr("Index Page"), indexRow);
    form->addRow(tr("Label for Others:"), m_othersLabel);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Included Charts:"), this));
    layout->addWidget(m_charts);
    layout->addLayout(form);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

FamilyStatsDialog::~FamilyStatsDialog()
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

void FamilyStatsDialog::chooseIndexFile()
{
    // The chooser starts in the HTML folder; a file there is kept without its folder.
    const QString start = fromPath(m_htmlFolder / fs::path(toCp(m_indexFile->text())).filename());
    const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), start, tr("HTML (*.htm *.html *.shtml)"),
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty result means the chooser was cancelled, and the text stays as it was.
    if (chosen.isEmpty())
        return;
    const fs::path file = toPath(chosen);
    // A file directly in the HTML folder is stored as its bare name and any other as the full
    // path; e.g. the HTML folder's fam.html becomes "fam.html", while a file in a subfolder stays
    // whole.
    m_indexFile->setText(file.parent_path() == m_htmlFolder ? fromPath(file.filename()) : chosen);
}

FamilyStatsSettings FamilyStatsDialog::settings() const
{
    FamilyStatsSettings s;
    // kFamilyChartCount rows are read from a list filled from kFamilyChartCaptions, so the two
    // must agree.
    for (int i = 0; i < kFamilyChartCount; ++i)
        s.charts[static_cast<std::size_t>(i)] = m_charts->isItemChecked(i);
    s.minimum = m_minimum->value();
    s.payloadsFieldTitle = toCp(m_payloadsTitle->text());
    s.dateTitle = toCp(m_dateTitle->text());
    s.fieldTitle = toCp(m_fieldTitle->text());
    s.fieldDateTitle = toCp(m_fieldDateTitle->text());
    s.indexFile = toCp(m_indexFile->text());
    s.othersLabel = toCp(m_othersLabel->text());
    return s;
}

} // namespace skyledger
