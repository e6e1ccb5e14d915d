/*
 * Edits the table colouring that the whole program shares through CurrentTableColors(): the mode,
 * the first, second, header and error colours, one colour per column, and the border text. The
 * constructor fills the buttons from a default TableColors, restores the saved window controls,
 * then lets the INI settings override both before it pushes the result into the shared colours.
 * Per-column colours are written straight into the shared columns array whenever the column button
 * picks one; every other value reaches the shared state only through takeValuesOver. Closing the
 * dialog by any route writes the INI file and takes the values over again, and each takeover emits
 * colorsChanged.
 */
#include "dialogs/thtmlparameterform.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "qtext.h"
#include "settings/inifile.h"
#include "settingsfile.h"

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

Thtmlparameterform::Thtmlparameterform(Language language, QWidget* parent)
    : QDialog(parent), m_wahl(new RadioGroup(tr("Selection"),
                                             {tr("One Color"), tr("Two Colors alternate"), tr("Color Sweep"),
                                              tr("Column Colors"), tr("Alternate by Year")},
                                             this)),
      m_colorone(new ColorButton(tr("First Color:"), this)), m_colortwo(new ColorButton(tr("Second Color:"), this)),
      m_headercol(new ColorButton(tr("Header Color:"), this)), m_errorColor(new ColorButton(tr("Error Color"), this)),
      m_colcolor(new ColorButton(tr("Column Color:"), this)), m_liste(new QListWidget(this)),
      m_rand(new QLineEdit(QStringLiteral("0.5pt"), this))
{
    setObjectName(QStringLiteral("HTMLParameterform"));
    setWindowTitle(tr("HTML Table Coloring Options"));
    setModal(true);
    m_wahl->setObjectName(QStringLiteral("wahl"));
    m_colorone->setObjectName(QStringLiteral("colorone"));
    m_colortwo->setObjectName(QStringLiteral("colortwo"));
    m_headercol->setObjectName(QStringLiteral("headercol"));
    m_errorColor->setObjectName(QStringLiteral("ErrorColor"));
    m_colcolor->setObjectName(QStringLiteral("colcolor"));
    m_liste->setObjectName(QStringLiteral("liste"));
    m_rand->setObjectName(QStringLiteral("rand"));
    // The preselected mode holds until the restored controls or the user change it; takeValuesOver
    // also falls back to it when no radio button is checked.
    m_wahl->setItemIndex(TwoColorsAlternate);

    const TableColors defaults;
    m_colorone->setColor(defaults.first);
    m_colortwo->setColor(defaults.second);
    m_headercol->setColor(defaults.header);
    m_errorColor->setColor(defaults.error);

    auto* buttonsColumn = new QVBoxLayout;
    // The column button sits in this column too, although only ColumnColors mode shows it.
    for (ColorButton* b : {m_colorone, m_colortwo, m_colcolor, m_headercol, m_errorColor}) {
        b->setMinimumWidth(170);
        buttonsColumn->addWidget(b);
    }
    auto* border = new QHBoxLayout;
    border->addWidget(new QLabel(tr("Border"), this));
    border->addWidget(m_rand);
    buttonsColumn->addLayout(border);
    buttonsColumn->addStretch();

    auto* grid = new QHBoxLayout;
    grid->addWidget(m_wahl);
    grid->addLayout(buttonsColumn);
    m_liste->setMinimumWidth(200);
    grid->addWidget(m_liste, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Help opens its page and then closes the dialog as Cancel does; done still runs, so the
    // settings are written anyway.
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelpPage(QStringLiteral("/skyledger-htmlcolors.shtml"));
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // The columns are reset to white before the INI is read, so any column that ReadTableColors
    // leaves untouched comes out white.
    TableColors& colors = CurrentTableColors();
    colors.columns.fill(kWhite);
    // Restoring comes before the INI read, so whatever the restore put into the widgets becomes
    // the fallback copied into stored.
    RestoreWindowControls(this, objectName());

    const IniFile ini(SettingsFilePath());
    TableColors stored = colors;
    stored.first = m_colorone->color();
    stored.second = m_colortwo->color();
    stored.error = m_errorColor->color();
    stored.header = m_headercol->color();
    stored.border = ToCp(m_rand->text());
    // Only the fields preset on stored are read from the INI; the results go back into the buttons
    // and the border edit below.
    ReadTableColors(ini, stored);
    m_colorone->setColor(stored.first);
    m_colortwo->setColor(stored.second);
    m_errorColor->setColor(stored.error);
    m_headercol->setColor(stored.header);
    // The column button's colour is read separately, with its current colour as the fallback.
    m_colcolor->setColor(ReadColumnButtonColor(ini, m_colcolor->color()));
    m_rand->setText(FromCp(stored.border));
    // Only the columns go into the shared colours here; takeValuesOver at the end of the
    // constructor stores the rest.
    colors.columns = stored.columns;

    for (int id = 0; id < kFieldCount; ++id)
        m_liste->addItem(FromCp(FieldHeading(id, language)));

    // The column button is left out on purpose: its click goes through colcolorClick, which checks
    // the mode and row before choosing.
    for (ColorButton* b : {m_colorone, m_colortwo, m_headercol, m_errorColor})
        connect(b, &QPushButton::clicked, b, &ColorButton::chooseColor);
    connect(m_colcolor, &QPushButton::clicked, this, &Thtmlparameterform::colcolorClick);
    // Selecting a field shows that column's stored colour on the button. The range check skips row
    // -1, which a list with no current row reports.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kFieldCount)
            m_colcolor->setColor(CurrentTableColors().columns[static_cast<std::size_t>(row)]);
    });
    connect(m_wahl, &RadioGroup::itemIndexChanged, this, [this] {
        showModeControls();
        emit colorsChanged();
    });
    // Initial visibility for the restored mode, then the loaded values go into the shared colours
    // so listeners see them before the dialog runs.
    showModeControls();
    takeValuesOver();
}

// The header and error buttons stay visible in every mode. The first colour is hidden only for
// ColumnColors, the second only for OneColor and ColumnColors, and the column button is shown only
// for ColumnColors. For example, OneColor shows just the first colour plus header and error.
void Thtmlparameterform::showModeControls()
{
    const int mode = m_wahl->itemIndex();
    m_colorone->setVisible(mode == OneColor || mode == TwoColorsAlternate || mode == ColorSweep ||
                           mode == AlternateByYear);
    m_colortwo->setVisible(mode == TwoColorsAlternate || mode == ColorSweep || mode == AlternateByYear);
    m_colcolor->setVisible(mode == ColumnColors);
}

void Thtmlparameterform::takeValuesOver()
{
    TableColors& colors = CurrentTableColors();
    colors.first = m_colorone->color();
    colors.second = m_colortwo->color();
    colors.header = m_headercol->color();
    colors.error = m_errorColor->color();
    // itemIndex() below zero means no radio button is checked, so the stored mode falls back to
    // TwoColorsAlternate.
    colors.mode = m_wahl->itemIndex() < 0 ? TwoColorsAlternate : m_wahl->itemIndex();
    // The border text is stored as typed, after conversion; it is not checked here.
    colors.border = ToCp(m_rand->text());
    emit colorsChanged();
}

void Thtmlparameterform::colcolorClick()
{
    const int row = m_liste->currentRow();
    // Choosing a column colour needs ColumnColors mode and a selected row; otherwise an error box
    // appears and nothing changes.
    if (m_wahl->itemIndex() != ColumnColors || row < 0) {
        QMessageBox::critical(this, windowTitle(), tr("Please select at first a column on the right side"));
        return;
    }
    // The colour goes into the selected column's slot only when chooseColor returns true.
    if (m_colcolor->chooseColor())
        CurrentTableColors().columns[static_cast<std::size_t>(row)] = m_colcolor->color();
}

// done runs for OK, Cancel and Help alike, so the INI and the shared colours get the widget values
// on every close.
void Thtmlparameterform::done(int result)
{
    SaveWindowControls(this, objectName());
    IniFile ini(SettingsFilePath());
    // Starting from a copy of the shared colours brings the columns and mode along; the widget
    // values are laid over it, and the column button's colour is passed separately.
    TableColors written = CurrentTableColors();
    written.first = m_colorone->color();
    written.second = m_colortwo->color();
    written.header = m_headercol->color();
    written.error = m_errorColor->color();
    written.border = ToCp(m_rand->text());
    WriteTableColors(ini, written, m_colcolor->color());
    SaveSettingsQuietly(ini);
    // The shared colours are updated only after the INI is written, and listeners get
    // colorsChanged before the dialog closes.
    takeValuesOver();
    QDialog::done(result);
}

} // namespace skyledger
