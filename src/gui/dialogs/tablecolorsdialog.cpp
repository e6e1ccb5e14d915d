/*
 * Edits how HTML tables are coloured: a mode, the first, second, header and error colours, a
 * colour for each column, and a border text. It works on a TableColors owned by the caller. The
 * constructor fills the columns with white, restores the window controls, merges the ini file's
 * stored colours into the buttons and the caller's column array, and then takes the values over.
 * Column colours go straight into the caller's array as they are picked. done() writes everything
 * to the ini file and takes the values over for every result, Cancel included.
 */
#include "settingsfile.h"
#include "base/codes.h"
#include "dialogs/tablecolorsdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "render/qtext.h"
#include "settings/inifile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

TableColorsDialog::TableColorsDialog(const Folders& folders, TableColors& colors, Language language, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_colors(colors),
      m_choice(new RadioGroup(tr("Selection"),
                              {tr("One Color"), tr("Two Colors alternate"), tr("Color Sweep"), tr("Column Colors"),
                               tr("Alternate by Year")},
                              this)),
      m_firstColor(new ColorButton(tr("First Color:"), this)),
      m_secondColor(new ColorButton(tr("Second Color:"), this)),
      m_headerColor(new ColorButton(tr("Header Color:"), this)), m_errorColor(new ColorButton(tr("Error Color"), this)),
      m_columnColor(new ColorButton(tr("Column Color:"), this)), m_fields(new QListWidget(this)),
      m_border(new QLineEdit(QStringLiteral("0.5pt"), this))
{
    setObjectName(fromCp(kTableColorsSection));
    setWindowTitle(tr("HTML Table Coloring Options"));
    setModal(true);
    m_choice->setObjectName(fromCp(kColoringModeKey.key));
    m_firstColor->setObjectName(fromCp(kFirstColorButton));
    m_secondColor->setObjectName(fromCp(kSecondColorButton));
    m_headerColor->setObjectName(fromCp(kHeaderColorButton));
    m_errorColor->setObjectName(fromCp(kErrorColorButton));
    m_columnColor->setObjectName(fromCp(kColumnColorButton));
    m_fields->setObjectName(fromCp(kColumnListKey.key));
    m_border->setObjectName(fromCp(kBorderEditKey.key));
    // This default mode is set before restoreWindowControls, which may replace it.
    m_choice->setItemIndex(toCode(ColoringMode::TwoColorsAlternate));

    // A default-constructed TableColors supplies the starting button colours, which the restore
    // and the ini read may then override.
    const TableColors defaults;
    m_firstColor->setColor(defaults.first);
    m_secondColor->setColor(defaults.second);
    m_headerColor->setColor(defaults.header);
    m_errorColor->setColor(defaults.error);

    auto* buttonsColumn = new QVBoxLayout;
    for (ColorButton* b : {m_firstColor, m_secondColor, m_columnColor, m_headerColor, m_errorColor}) {
        b->setMinimumWidth(170);
        buttonsColumn->addWidget(b);
    }
    auto* border = new QHBoxLayout;
    border->addWidget(new QLabel(tr("Border"), this));
    border->addWidget(m_border);
    buttonsColumn->addLayout(border);
    buttonsColumn->addStretch();

    auto* grid = new QHBoxLayout;
    grid->addWidget(m_choice);
    grid->addLayout(buttonsColumn);
    m_fields->setMinimumWidth(200);
    grid->addWidget(m_fields, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-htmlcolors.shtml"));
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // The column array is white before the ini file is read, so it starts from a known state.
    m_colors.columns.fill(kWhite);
    restoreWindowControls(this, objectName(), m_folders.settingsFile());

    const IniFile ini(m_folders.settingsFile());
    // readTableColors receives the current values, including any restored button colours and
    // border, as its starting point.
    TableColors stored = m_colors;
    stored.first = m_firstColor->color();
    stored.second = m_secondColor->color();
    stored.error = m_errorColor->color();
    stored.header = m_headerColor->color();
    stored.border = toCp(m_border->text());
    readTableColors(ini, stored);
    m_firstColor->setColor(stored.first);
    m_secondColor->setColor(stored.second);
    m_errorColor->setColor(stored.error);
    m_headerColor->setColor(stored.header);
    // The column button's colour is read separately, with its current colour passed in alongside
    // the ini.
    m_columnColor->setColor(readColumnButtonColor(ini, m_columnColor->color()));
    m_border->setText(fromCp(stored.border));
    // Only the column array is copied into the caller's struct here; the other fields reach it
    // through takeValuesOver at the end of the constructor.
    m_colors.columns = stored.columns;

    // Rows follow field ids in order, so a row number indexes m_colors.columns.
    for (int id = 0; id < kFieldCount; ++id)
        m_fields->addItem(fromCp(fieldHeading(fieldAt(id), language)));

    for (ColorButton* b : {m_firstColor, m_secondColor, m_headerColor, m_errorColor})
        connect(b, &QPushButton::clicked, b, &ColorButton::chooseColor);
    connect(m_columnColor, &QPushButton::clicked, this, &TableColorsDialog::onChooseColumnColor);
    connect(m_fields, &QListWidget::currentRowChanged, this, [this](int row) {
        // The range check keeps the array access inside bounds, for example when the current row
        // becomes -1.
        if (row >= 0 && row < kFieldCount)
            m_columnColor->setColor(m_colors.columns[row]);
    });
    // A mode change only updates which buttons are visible and signals; the new mode reaches
    // m_colors at the next takeValuesOver.
    connect(m_choice, &RadioGroup::itemIndexChanged, this, [this] {
        showModeControls();
        emit colorsChanged();
    });
    showModeControls();
    takeValuesOver();
}

void TableColorsDialog::showModeControls()
{
    // The header and error buttons stay visible in every mode. The first colour is hidden only for
    // Column Colors, and the second is hidden for One Color and Column Colors.
    const ColoringMode mode = fromCode<ColoringMode>(m_choice->itemIndex());
    m_firstColor->setVisible(mode == ColoringMode::OneColor || mode == ColoringMode::TwoColorsAlternate ||
                             mode == ColoringMode::Sweep || mode == ColoringMode::AlternateByYear);
    m_secondColor->setVisible(mode == ColoringMode::TwoColorsAlternate || mode == ColoringMode::Sweep ||
                              mode == ColoringMode::AlternateByYear);
    m_columnColor->setVisible(mode == ColoringMode::ColumnColors);
}

void TableColorsDialog::takeValuesOver()
{
    TableColors& colors = m_colors;
    colors.first = m_firstColor->color();
    colors.second = m_secondColor->color();
    colors.header = m_headerColor->color();
    colors.error = m_errorColor->color();
    // With no mode button chosen, the mode falls back to alternating two colours, the same as the
    // constructor's default.
    colors.mode =
        m_choice->itemIndex() < 0 ? ColoringMode::TwoColorsAlternate : fromCode<ColoringMode>(m_choice->itemIndex());
    colors.border = toCp(m_border->text());
    emit colorsChanged();
}

void TableColorsDialog::onChooseColumnColor()
{
    const int row = m_fields->currentRow();
    // A column colour can be picked only in Column Colors mode with a row current; otherwise an
    // error box is shown and no colour chooser opens.
    if (m_choice->itemIndex() != toCode(ColoringMode::ColumnColors) || row < 0) {
        QMessageBox::critical(this, windowTitle(), tr("Please select at first a column on the right side"));
        return;
    }
    // The row's colour is stored only when chooseColor returns true; the button's colour is read
    // back after the choice.
    if (m_columnColor->chooseColor())
        m_colors.columns[static_cast<std::size_t>(row)] = m_columnColor->color();
}

void TableColorsDialog::done(int result)
{
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    IniFile ini(m_folders.settingsFile());
    // The written record combines the caller's column array with the buttons and border as they
    // stand. The column button's colour is passed separately.
    TableColors written = m_colors;
    written.first = m_firstColor->color();
    written.second = m_secondColor->color();
    written.header = m_headerColor->color();
    written.error = m_errorColor->color();
    written.border = toCp(m_border->text());
    writeTableColors(ini, written, m_columnColor->color());
    saveSettingsQuietly(ini);
    // This runs after the write and for every result, so the caller's TableColors takes the
    // dialog's values even when the dialog is cancelled.
    takeValuesOver();
    QDialog::done(result);
}

} // namespace skyledger
