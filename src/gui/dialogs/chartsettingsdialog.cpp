/*
 * Edits the chart size, fonts, flags and one colour per role, and copies them into the
 * ChartSettings the caller owns. The constructor restores the control states, reads the role
 * colours and font names from the settings file and applies them at once. The stored settings are
 * therefore in force before the dialog is first shown. A role list and one ColorList share the
 * colour table: roleChosen saves the shown colour into the role being left and loads the role
 * being entered. On every close, done writes the controls and colours to the file and applies
 * them.
 */
#include "settingsfile.h"
#include "dialogs/chartsettingsdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "chart/chartframework.h"
#include "help.h"
#include "render/qtext.h"
#include "settings/inifile.h"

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
    // Item 0 is the custom entry and its item data is the custom colour. Items 1 and on are the
    // named colours, each with rgbHex of its value as item data. The selection starts at index 1
    // (Black). m_previous remembers the last index that stood, so a cancelled colour chooser can
    // return to it.
    explicit ColorList(QWidget* parent) : QWidget(parent), m_box(new QComboBox(this))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_box);
        m_box->addItem(QIcon(swatch(kWhite)), tr("Custom..."), kWhite);
        static const std::pair<const char*, std::uint32_t> named[] = {
            {"Black", 0x000000},       {"Maroon", 0x800000},   {"Green", 0x008000}, {"Olive", 0x808000},
            {"Navy", 0x000080},        {"Purple", 0x800080},   {"Teal", 0x008080},  {"Gray", 0x808080},
            {"Silver", 0xC0C0C0},      {"Red", 0xFF0000},      {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
            {"Blue", 0x0000FF},        {"Fuchsia", 0xFF00FF},  {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
            {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xA6CAF0}, {"Cream", 0xFFFBF0}, {"Medium Gray", 0xA0A0A4}};
        for (const auto& [name, rgb] : named)
            m_box->addItem(QIcon(swatch(rgbHex(rgb))), tr(name), rgbHex(rgb));
        m_box->setCurrentIndex(1);
        m_previous = 1;
        // activated is only emitted on user choice, not by setCurrentIndex, so setColor never
        // opens the chooser. When index 0 is picked the box already shows it, so the chooser opens
        // preset to the stored custom colour, which is kWhite at first.
        connect(m_box, &QComboBox::activated, this, [this](int index) {
            if (index == 0) {
                const QColor chosen = QColorDialog::getColor(toQColor(color()), this);
                // An invalid colour means the chooser was cancelled. The box returns to the entry
                // shown before.
                if (!chosen.isValid()) {
                    m_box->setCurrentIndex(m_previous);
                    return;
                }
                setCustom(fromQColor(chosen));
            }
            m_previous = m_box->currentIndex();
        });
    }

    Color color() const { return m_box->currentData().toInt(); }

    // Looks for the first named entry, from index 1 on, whose data equals the colour. For example,
    // rgbHex(0xFF0000) selects Red at index 10. A colour no named entry holds becomes the custom
    // item 0, and m_previous follows either way.
    void setColor(Color color)
    {
        int named = -1;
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
    // A 24 by 14 pixmap filled with the colour. The outline is drawn to width-1 and height-1 so
    // the one-pixel black border stays inside the pixmap.
    static QPixmap swatch(Color color)
    {
        QPixmap swatch(24, 14);
        swatch.fill(toQColor(color));
        QPainter painter(&swatch);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
        return swatch;
    }

    // Stores the colour as item 0's data and icon, then selects item 0.
    void setCustom(Color color)
    {
        m_box->setItemData(0, color, Qt::UserRole);
        m_box->setItemIcon(0, QIcon(swatch(color)));
        m_box->setCurrentIndex(0);
    }

    QComboBox* m_box;
    int m_previous = 0;
};

namespace {

// A spin box named after the setting key, clamped to low..high. The value set here is the default
// shown until a restore replaces it.
QSpinBox* sizeEdit(QWidget* parent, SettingKey key, int value, int low, int high)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(fromCp(key.key));
    edit->setRange(low, high);
    edit->setValue(value);
    return edit;
}

// A non-editable list of scalable fonts. It preselects kDefaultChartFont when that font is
// installed; otherwise it keeps the box's own first choice.
QFontComboBox* fontList(QWidget* parent, SettingKey key)
{
    auto* list = new QFontComboBox(parent);
    list->setObjectName(fromCp(key.key));
    list->setEditable(false);
    list->setFontFilters(QFontComboBox::ScalableFonts);
    if (const int i = list->findText(fromCp(kDefaultChartFont)); i >= 0)
        list->setCurrentIndex(i);
    return list;
}

// A name that is not in the list leaves the current font selected.
void selectFont(QFontComboBox* list, const std::string& name)
{
    if (const int i = list->findText(fromCp(name)); i >= 0)
        list->setCurrentIndex(i);
}

} // namespace

// Spin box defaults come from a default-built ChartBasicSettings. Both chart sides are bounded by
// kSmallestChartSide and kLargestChartSide.
ChartSettingsDialog::ChartSettingsDialog(const Folders& folders, ChartSettings& chart, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_chart(chart), m_roles(new QListWidget(this)),
      m_roleColor(new ColorList(this)),
      m_width(sizeEdit(this, kChartWidthKey, ChartBasicSettings{}.width, kSmallestChartSide, kLargestChartSide)),
      m_height(sizeEdit(this, kChartHeightKey, ChartBasicSettings{}.height, kSmallestChartSide, kLargestChartSide)),
      m_titleFontSize(sizeEdit(this, kTitleSizeKey, ChartBasicSettings{}.titleFontSize, 1, kLargestFontSize)),
      m_labelFontSize(sizeEdit(this, kLabelSizeKey, ChartBasicSettings{}.labelFontSize, 1, kLargestFontSize)),
      m_legendFontSize(sizeEdit(this, kLegendSizeKey, ChartBasicSettings{}.legendFontSize, 1, kLargestFontSize)),
      m_titleFont(fontList(this, kTitleFontListKey)), m_labelFont(fontList(this, kLabelFontListKey)),
      m_legendFont(fontList(this, kLegendFontListKey)), m_legendVisible(new QCheckBox(tr("Legend visible"), this)),
      m_grayLevels(new QCheckBox(tr("Grayscale"), this)), m_patterns(new QCheckBox(tr("Pattern"), this)),
      m_transparent(new QCheckBox(tr("Save Transparent Color"), this)),
      m_resizeImages(new QCheckBox(tr("Resize to existing Images"), this))
{
    setObjectName(fromCp(kChartSettingsSection));
    setWindowTitle(tr("Chart Settings"));
    setModal(false);
    m_roles->setObjectName(fromCp(kRoleListKey.key));
    m_roleColor->setObjectName(fromCp(kRoleColorName));
    m_legendVisible->setObjectName(fromCp(kLegendVisibleKey.key));
    m_grayLevels->setObjectName(fromCp(kGrayLevelsKey.key));
    m_patterns->setObjectName(fromCp(kPatternsKey.key));
    m_transparent->setObjectName(fromCp(kTransparentKey.key));
    m_resizeImages->setObjectName(fromCp(kResizeImagesKey.key));

    auto* colors = new QGroupBox(tr("Colors"), this);
    auto* colorsLayout = new QVBoxLayout(colors);
    colorsLayout->addWidget(m_roles);
    colorsLayout->addWidget(m_roleColor);
    m_roles->setMinimumWidth(160);

    auto* form = new QFormLayout;
    form->addRow(tr("Width (Pixels)"), m_width);
    form->addRow(tr("Height (Pixel)"), m_height);
    form->addRow(tr("Title Font Size:"), m_titleFontSize);
    form->addRow(tr("Labels Font Size:"), m_labelFontSize);
    form->addRow(tr("Legend Font Size:"), m_legendFontSize);
    form->addRow(tr("Title Font Name:"), m_titleFont);
    form->addRow(tr("Labels Font Name:"), m_labelFont);
    form->addRow(tr("Legend  Font Name:"), m_legendFont);
    auto* flags = new QGridLayout;
    flags->addWidget(m_legendVisible, 0, 0);
    flags->addWidget(m_grayLevels, 0, 1);
    flags->addWidget(m_patterns, 1, 0);
    flags->addWidget(m_transparent, 1, 1);
    flags->addWidget(m_resizeImages, 2, 0, 1, 2);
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
    connect(likeTitle, &QPushButton::clicked, this, &ChartSettingsDialog::allFontsLikeTitle);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-charts-settings.shtml")); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // The roles come after the restore, so no role is selected at start.
    for (const std::string_view role : kChartColorRoleNames)
        m_roles->addItem(fromCp(role));
    // m_old is -1, so the first roleChosen has no previous role to save into.
    m_roles->setCurrentRow(-1);
    m_old = -1;
    // Connected after setCurrentRow(-1), so clearing the row does not call roleChosen.
    connect(m_roles, &QListWidget::currentRowChanged, this, &ChartSettingsDialog::roleChosen);

    const IniFile ini(m_folders.settingsFile());
    // Each role colour is read from kChartColorsSection, with the current table entry as the
    // default. A missing key therefore keeps that entry, and a stored value outside 0..0xFFFFFF,
    // such as -1 or 0x1000000, is ignored.
    for (std::size_t i = 0; i < m_roleColors.size(); ++i) {
        const long v = ini.readInteger(kChartColorsSection, roleColorKey(static_cast<int>(i)), m_roleColors[i]);
        if (v >= 0 && v <= 0xFFFFFF)
            m_roleColors[i] = static_cast<Color>(v);
    }
    // Font names are read from their own keys, with the current choice as the default. A name that
    // is not installed is ignored by selectFont.
    const auto restoreFont = [&ini](QFontComboBox* list, SettingKey key) {
        selectFont(list, ini.readString(key.section, key.key, toCp(list->currentText())));
    };
    restoreFont(m_titleFont, kTitleFontKey);
    restoreFont(m_labelFont, kLabelFontKey);
    restoreFont(m_legendFont, kLegendFontKey);
    // Puts the restored values into m_chart at once, so they hold from program start even if the
    // dialog is never opened.
    applySettings();
}

ChartSettingsDialog::~ChartSettingsDialog() = default;

// Moving from role 2 to role 5 stores the shown colour in m_roleColors[2], then shows role 5's
// colour. A row of -1 means no role is selected and nothing is loaded.
void ChartSettingsDialog::roleChosen(int role)
{
    if (m_old >= 0)
        m_roleColors[static_cast<std::size_t>(m_old)] = m_roleColor->color();
    m_old = role;
    if (role >= 0)
        m_roleColor->setColor(m_roleColors[static_cast<std::size_t>(role)]);
}

// Copies only the title font name to the label and legend lists, and only if that name is in each
// list. Font sizes stay as they are.
void ChartSettingsDialog::allFontsLikeTitle()
{
    selectFont(m_labelFont, toCp(m_titleFont->currentText()));
    selectFont(m_legendFont, toCp(m_titleFont->currentText()));
}

// Writes every control into the caller-owned settings, and copies the whole role colour table.
void ChartSettingsDialog::applySettings()
{
    ChartSettings& chart = m_chart;
    ChartBasicSettings& s = chart.settings;
    s.width = m_width->value();
    s.height = m_height->value();
    s.labelFont = toCp(m_labelFont->currentText());
    s.legendFont = toCp(m_legendFont->currentText());
    s.titleFont = toCp(m_titleFont->currentText());
    s.labelFontSize = m_labelFontSize->value();
    s.legendFontSize = m_legendFontSize->value();
    s.titleFontSize = m_titleFontSize->value();
    s.grayLevels = m_grayLevels->isChecked();
    s.legendVisible = m_legendVisible->isChecked();
    s.resizeImages = m_resizeImages->isChecked();
    chart.transparent = m_transparent->isChecked();
    chart.roleColors = m_roleColors;
    chart.patterns = m_patterns->isChecked();
}

void ChartSettingsDialog::done(int result)
{
    // roleChosen only saves when the row changes, so the colour of the role still selected is
    // taken here.
    if (const int role = m_roles->currentRow(); role >= 0)
        m_roleColors[static_cast<std::size_t>(role)] = m_roleColor->color();
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    IniFile ini(m_folders.settingsFile());
    // The stored copy takes its colours and font names from the dialog. Its other fields are what
    // m_chart held before this close, because applySettings runs only afterwards.
    ChartSettings stored = m_chart;
    stored.roleColors = m_roleColors;
    stored.settings.titleFont = toCp(m_titleFont->currentText());
    stored.settings.labelFont = toCp(m_labelFont->currentText());
    stored.settings.legendFont = toCp(m_legendFont->currentText());
    writeChartColors(ini, stored);
    saveSettingsQuietly(ini);
    // Runs for every result, so Cancel and the close box also put the dialog's values in force.
    applySettings();
    QDialog::done(result);
}

} // namespace skyledger
