/*
 * Implements the chart settings dialog and ColorList, the colour picker it uses for the role
 * colours. The role list and the picker share m_farbarray: choosing a role stores the shown colour
 * under the role being left, then shows the new role's colour. The constructor restores the
 * window, fills the role list, and reads colours and font names from the "Chartfarben" section. It
 * then calls Updatesettings, so the stored values reach the run's chart settings without the
 * dialog being shown. done stores the shown colour, writes the colour table and fonts back, and
 * applies everything again.
 */
#include "dialogs/tchartcolorform.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "chart/chartframework.h"
#include "help.h"
#include "qtext.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <utility>

namespace skyledger {

// The colour list: a custom colour first, then the standard and extended named colours. Not a
// combo box to the settings store, which keeps no colour list.
class ColorList : public QWidget {
public:
    // Index 0 is the custom entry and the named colours follow from index 1, so index 8 is Gray (0
    // custom, 1 Black, … 7 Teal).
    explicit ColorList(QWidget* parent) : QWidget(parent), m_box(new QComboBox(this))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_box);
        // Until a custom colour is chosen, the custom entry carries white as its data and swatch.
        m_box->addItem(QIcon(Swatch(kWhite)), tr("Custom..."), kWhite);
        static const std::pair<const char*, std::uint32_t> named[] = {
            {"Black", 0x000000},       {"Maroon", 0x800000},   {"Green", 0x008000}, {"Olive", 0x808000},
            {"Navy", 0x000080},        {"Purple", 0x800080},   {"Teal", 0x008080},  {"Gray", 0x808080},
            {"Silver", 0xC0C0C0},      {"Red", 0xFF0000},      {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
            {"Blue", 0x0000FF},        {"Fuchsia", 0xFF00FF},  {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
            {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xA6CAF0}, {"Cream", 0xFFFBF0}, {"Medium Gray", 0xA0A0A4}};
        // Each item's data is its Color, which color() reads back from the current item.
        for (const auto& [name, rgb] : named)
            m_box->addItem(QIcon(Swatch(RgbHex(rgb))), tr(name), RgbHex(rgb));
        // Starts on Black, and m_previous matches so that a cancelled custom pick falls back to
        // it.
        m_box->setCurrentIndex(1);
        m_previous = 1;
        // activated fires only on a user choice, including re-choosing "Custom...", so each pick
        // of index 0 opens the colour dialog again.
        connect(m_box, &QComboBox::activated, this, [this](int index) {
            if (index == 0) {
                // The box is already on index 0 here, so the dialog is seeded with the last custom
                // colour (white at first), not with the named colour shown before.
                const QColor chosen = QColorDialog::getColor(ToQColor(color()), this);
                // A cancelled colour dialog returns an invalid colour, and the earlier selection
                // is put back.
                if (!chosen.isValid()) {
                    m_box->setCurrentIndex(m_previous);
                    return;
                }
                setCustom(FromQColor(chosen));
            }
            m_previous = m_box->currentIndex();
        });
    }

    Color color() const { return m_box->currentData().toInt(); }

    // Looks for an exact match among the named entries only, for example Gray's value selects
    // index 8. Any colour without a match becomes the custom entry.
    void setColor(Color color)
    {
        int named = -1;
        // The loop stops at the first match, so a duplicated value would select the earlier entry.
        for (int i = 1; i < m_box->count() && named < 0; ++i) {
            if (m_box->itemData(i).toInt() == color)
                named = i;
        }
        if (named > 0)
            m_box->setCurrentIndex(named);
        else
            setCustom(color);
        m_previous = m_box->currentIndex();
    }

private:
    // A 24×14 swatch with a black outline. The rectangle is drawn at width-1 and height-1 so the
    // outline stays inside the pixmap.
    static QPixmap Swatch(Color color)
    {
        QPixmap swatch(24, 14);
        swatch.fill(ToQColor(color));
        QPainter painter(&swatch);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
        return swatch;
    }

    // Only one custom colour is kept at a time: each call overwrites the data and icon of entry 0.
    void setCustom(Color color)
    {
        m_box->setItemData(0, color, Qt::UserRole);
        m_box->setItemIcon(0, QIcon(Swatch(color)));
        m_box->setCurrentIndex(0);
    }

    QComboBox* m_box;
    // The index to return to when a custom pick is cancelled. It is updated after every successful
    // choice and every setColor.
    int m_previous = 0;
};

namespace {

QSpinBox* SizeEdit(QWidget* parent, const QString& name, int value, int low, int high)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(low, high);
    edit->setValue(value);
    return edit;
}

// Offers only scalable fonts and cannot be typed into. It preselects the default chart font when
// installed and otherwise keeps the box's own first choice.
QFontComboBox* FontList(QWidget* parent, const QString& name)
{
    auto* list = new QFontComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setFontFilters(QFontComboBox::ScalableFonts);
    if (const int i = list->findText(FromCp(kDefaultChartFont)); i >= 0)
        list->setCurrentIndex(i);
    return list;
}

// A name not in the list leaves the selection as it was, so an unknown stored font keeps the
// earlier choice.
void SelectFont(QFontComboBox* list, const std::string& name)
{
    if (const int i = list->findText(FromCp(name)); i >= 0)
        list->setCurrentIndex(i);
}

// The ini key for role i, for example role 3 is stored under "Farbe3".
std::string FarbeKey(std::size_t i)
{
    return "Farbe" + std::to_string(i);
}

} // namespace

// Order matters: widgets, window restore, role list, then the stored colours and fonts, and last
// Updatesettings.
Tchartcolorform::Tchartcolorform(QWidget* parent)
    : QDialog(parent), m_chartfarben(new QListWidget(this)), m_farben(new ColorList(this)),
      m_breite(SizeEdit(this, QStringLiteral("breite"), 500, 16, 10000)),
      m_hoehe(SizeEdit(this, QStringLiteral("hoehe"), 300, 16, 10000)),
      m_titlesize(SizeEdit(this, QStringLiteral("titlesize"), 20, 1, 200)),
      m_labelsfontsize(SizeEdit(this, QStringLiteral("labelsfontsize"), 12, 1, 200)),
      m_legendsize(SizeEdit(this, QStringLiteral("legendsize"), 12, 1, 200)),
      m_titelfont(FontList(this, QStringLiteral("titelfont"))),
      m_labelfontname(FontList(this, QStringLiteral("labelfontname"))),
      m_legendfontname(FontList(this, QStringLiteral("legendfontname"))),
      m_legendvisible(new QCheckBox(tr("Legend visible"), this)), m_gray(new QCheckBox(tr("Grayscale"), this)),
      m_muster(new QCheckBox(tr("Pattern"), this)), m_transparent(new QCheckBox(tr("Save Transparent Color"), this)),
      m_resizeimages(new QCheckBox(tr("Resize to existing Images"), this))
{
    setObjectName(QStringLiteral("ChartColorForm"));
    setWindowTitle(tr("Chart Settings"));
    // Non-modal, so the dialog is shown without blocking the main window.
    setModal(false);
    m_chartfarben->setObjectName(QStringLiteral("Chartfarben"));
    m_farben->setObjectName(QStringLiteral("Farben"));
    m_legendvisible->setObjectName(QStringLiteral("legendvisible"));
    m_gray->setObjectName(QStringLiteral("gray"));
    m_muster->setObjectName(QStringLiteral("muster"));
    m_transparent->setObjectName(QStringLiteral("TransparentCheck"));
    m_resizeimages->setObjectName(QStringLiteral("Resizeimages"));

    auto* colors = new QGroupBox(tr("Colors"), this);
    auto* colorsLayout = new QVBoxLayout(colors);
    colorsLayout->addWidget(m_chartfarben);
    colorsLayout->addWidget(m_farben);
    m_chartfarben->setMinimumWidth(160);

    auto* form = new QFormLayout;
    form->addRow(tr("Width (Pixels)"), m_breite);
    form->addRow(tr("Height (Pixel)"), m_hoehe);
    form->addRow(tr("Title Font Size:"), m_titlesize);
    form->addRow(tr("Labels Font Size:"), m_labelsfontsize);
    form->addRow(tr("Legend Font Size:"), m_legendsize);
    form->addRow(tr("Title Font Name:"), m_titelfont);
    form->addRow(tr("Labels Font Name:"), m_labelfontname);
    form->addRow(tr("Legend  Font Name:"), m_legendfontname);
    auto* flags = new QGridLayout;
    flags->addWidget(m_legendvisible, 0, 0);
    flags->addWidget(m_gray, 0, 1);
    flags->addWidget(m_muster, 1, 0);
    flags->addWidget(m_transparent, 1, 1);
    flags->addWidget(m_resizeimages, 2, 0, 1, 2);
    auto* settings = new QVBoxLayout;
    settings->addLayout(form);
    settings->addLayout(flags);
    settings->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(colors);
    top->addLayout(settings, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* likeTitle = buttons->addButton(tr("All Fonts like Title"), QDialogButtonBox::ActionRole);
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(likeTitle, &QPushButton::clicked, this, &Tchartcolorform::allFontsLikeTitle);
    connect(help, &QPushButton::clicked, this,
            [] { OpenHelpPage(QStringLiteral("/skyledger-charts-settings.shtml")); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // The dialog's object name is the section used here and by SaveWindowControls in done.
    RestoreWindowControls(this, objectName());
    // The roles come after the restore, so no role is selected at start.
    for (const std::string_view role : kChartColorRoleNames)
        m_chartfarben->addItem(FromCp(role));
    // With no current role and m_old at -1, the first role the user picks stores nothing from the
    // picker's initial Black.
    m_chartfarben->setCurrentRow(-1);
    m_old = -1;
    // Connected only after the list is filled and cleared, so the setup steps do not run
    // Chartfarbenclick.
    connect(m_chartfarben, &QListWidget::currentRowChanged, this, &Tchartcolorform::Chartfarbenclick);

    const IniFile ini(SettingsFilePath());
    for (std::size_t i = 0; i < m_farbarray.size(); ++i) {
        // The default for each role is the current table entry, so a missing key keeps the
        // built-in colour.
        const long v = ini.readInteger("Chartfarben", FarbeKey(i), m_farbarray[i]);
        // Values outside 0..0xFFFFFF are ignored. For example -1 or 0x1000000 keep the default
        // rather than being truncated.
        if (v >= 0 && v <= 0xFFFFFF)
            m_farbarray[i] = static_cast<Color>(v);
    }
    // Each font's default is the current text, so a missing key keeps the FontList preselection.
    SelectFont(m_titelfont, ini.readString("Chartfarben", "Titelname", ToCp(m_titelfont->currentText())));
    SelectFont(m_labelfontname, ini.readString("Chartfarben", "Labelname", ToCp(m_labelfontname->currentText())));
    SelectFont(m_legendfontname, ini.readString("Chartfarben", "Legendname", ToCp(m_legendfontname->currentText())));
    Updatesettings();
}

Tchartcolorform::~Tchartcolorform() = default;

// role is -1 when the list has no current row. In that case the picker is left showing its last
// colour and nothing is loaded.
void Tchartcolorform::Chartfarbenclick(int role)
{
    if (m_old >= 0)
        m_farbarray[static_cast<std::size_t>(m_old)] = m_farben->color();
    m_old = role;
    if (role >= 0)
        m_farben->setColor(m_farbarray[static_cast<std::size_t>(role)]);
}

// Copies only the font names. The label and legend sizes stay as set.
void Tchartcolorform::allFontsLikeTitle()
{
    SelectFont(m_labelfontname, ToCp(m_titelfont->currentText()));
    SelectFont(m_legendfontname, ToCp(m_titelfont->currentText()));
}

// Writes into the run's live chart settings, which are changed immediately.
void Tchartcolorform::Updatesettings()
{
    ChartSettings& chart = CurrentChartRun().settings;
    Settingstype& s = chart.settings;
    s.Breite = m_breite->value();
    s.Hoehe = m_hoehe->value();
    s.Labelfontname = ToCp(m_labelfontname->currentText());
    s.Legendfontname = ToCp(m_legendfontname->currentText());
    s.Titelfont = ToCp(m_titelfont->currentText());
    s.Labelsfontsize = m_labelsfontsize->value();
    s.Legendsize = m_legendsize->value();
    s.Titlesize = m_titlesize->value();
    s.Graustufen = m_gray->isChecked();
    s.Legendvisible = m_legendvisible->isChecked();
    s.Resizeimages = m_resizeimages->isChecked();
    chart.transparent = m_transparent->isChecked();
    // Only role colours already stored in m_farbarray are copied. A colour edited for the role
    // still shown is not included until the role changes or done runs.
    chart.ChartColorTable = m_farbarray;
    chart.patterns = m_muster->isChecked();
}

// Runs for OK, Cancel and the close box alike.
void Tchartcolorform::done(int result)
{
    // Stores the shown colour first, so the edit made to the current role is not lost.
    if (const int role = m_chartfarben->currentRow(); role >= 0)
        m_farbarray[static_cast<std::size_t>(role)] = m_farben->color();
    SaveWindowControls(this, objectName());
    IniFile ini(SettingsFilePath());
    // A copy with the dialog's colours and font names put in. The sizes and flags come from the
    // run's settings as the last Updatesettings left them.
    ChartSettings stored = CurrentChartRun().settings;
    stored.ChartColorTable = m_farbarray;
    stored.settings.Titelfont = ToCp(m_titelfont->currentText());
    stored.settings.Labelfontname = ToCp(m_labelfontname->currentText());
    stored.settings.Legendfontname = ToCp(m_legendfontname->currentText());
    WriteChartColors(ini, stored);
    SaveSettingsQuietly(ini);
    // Applies the dialog to the run's settings after the ini is written.
    Updatesettings();
    QDialog::done(result);
}

} // namespace skyledger
