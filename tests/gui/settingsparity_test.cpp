/*
 * Drives each settings dialog, and the main window's check marks, as a user would: one function
 * per case puts values other than the defaults into named controls and clicks OK. Each function
 * fills two RunSettings. One gets the values the user meant; the other gets what the dialog handed
 * back. The data-driven test runs one case from the parityCases table in a fresh home folder. It
 * compares the two RunSettings, then compares them with the settings file read back, through the
 * line lists of describe. It also checks that chosen sections and keys appear in the file with the
 * exact spelling. The second test runs every case into one shared folder and checks that each key
 * the command line reads is in the file.
 */
#include "settingsparity_test.h"

#include "base/codes.h"
#include "binding/widgets.h"
#include "dialogs/chartsettingsdialog.h"
#include "dialogs/comparechartsdialog.h"
#include "dialogs/delimitersdialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/foldersdialog.h"
#include "dialogs/frametextsdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/orbitxydialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/completeoptionsdialog.h"
#include "dialogs/tablecolorsdialog.h"
#include "dialogs/titlesdialog.h"
#include "mainwindow.h"
#include "render/qtext.h"
#include "session/runsettings.h"
#include "session/session.h"
#include "settings/inifile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace skyledger;

namespace {

// Names are written out here rather than taken from the core's constants, so that a name
// misspelt in the core or in a dialog fails instead of agreeing with itself.
template <typename W> W* control(QObject& parent, const char* name)
{
    // Looks the control up by object name anywhere below the parent. QFAIL can only be used in a
    // function returning void, so a missing control calls qFatal, which stops the whole test run
    // rather than the current row.
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("missing control %s", name);
    return w;
}

void clickOk(QWidget& dialog)
{
    // Clicks the first button whose text is one of the three OK spellings. QFAIL here only returns
    // from clickOk, so callers must check QTest::currentTestFailed themselves.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QString text = button->text();
        if (text == QStringLiteral("OK") || text == QStringLiteral("&Ok") || text == QStringLiteral("Ok")) {
            button->click();
            return;
        }
    }
    QFAIL("no OK button");
}

// Clicks `button` and answers the colour dialog it opens with `color`, as the user would.
void chooseColor(QAbstractButton* button, Color color)
{
    // The colour dialog runs modally inside click(), so a timer that fires every 10 ms inside that
    // nested event loop answers it. If the click opens no QColorDialog, click returns with
    // answered still false and the QVERIFY fails.
    bool answered = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(toQColor(color));
            dialog->accept();
            answered = true;
        }
    });
    timer.start(10);
    button->click();
    QVERIFY(answered);
}

// Another font than the one shown; its name as the settings keep it.
std::string chooseOtherFont(QFontComboBox* list, int offset)
{
    // Steps forward and wraps around the list: with 5 fonts, current index 3 and offset 3, the
    // result is index (3 + 3) % 5 = 1.
    list->setCurrentIndex((list->currentIndex() + offset) % list->count());
    return toCp(list->currentText());
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString text(std::int32_t value)
{
    return QString::number(value);
}
QString text(char value)
{
    // Printed as a number, so a tab separator shows as 9 rather than as invisible white space.
    return QString::number(static_cast<unsigned char>(value));
}
QString text(const std::string& value)
{
    return fromCp(value);
}
QString text(const fs::path& value)
{
    return fromPath(value);
}
template <typename T, std::size_t N> QString text(const std::array<T, N>& values)
{
    // Array elements are joined with single spaces, so a whole column or colour table becomes one
    // describe line.
    QStringList items;
    for (const T& v : values)
        items << text(v);
    return items.join(QLatin1Char(' '));
}

// Every value of the run's settings that a dialog sets, one "name=value" line each, so that a
// failure names the value that differs.
QStringList describe(const RunSettings& s)
{
    QStringList lines;
    const auto add = [&lines](const char* name, const QString& value) {
        lines << QString::fromLatin1(name) + QLatin1Char('=') + value;
    };
    add("language", text(toCode(s.language)));
    add("flags.copyToClipboard", text(s.flags.copyToClipboard));
    add("flags.launchApplication", text(s.flags.launchApplication));
    add("flags.includeSuccessStats", text(s.flags.includeSuccessStats));
    add("flags.oneEntryPerLaunch", text(s.flags.oneEntryPerLaunch));
    add("flags.satellitesPerLaunch", text(s.flags.satellitesPerLaunch));
    add("flags.shortLog", text(s.flags.shortLog));
    add("flags.numberedTable", text(s.flags.numberedTable));
    add("page.title", text(s.page.title));
    add("page.header", text(s.page.header));
    add("page.footer", text(s.page.footer));
    add("titles.tableTitle", text(s.titles.tableTitle));
    add("titles.dateTitle", text(s.titles.dateTitle));
    add("titles.fieldTitle", text(s.titles.fieldTitle));
    add("titles.fieldDateTitle", text(s.titles.fieldDateTitle));
    add("titles.successTitle", text(s.titles.successTitle));
    add("titles.payloadsFieldTitle", text(s.titles.payloadsFieldTitle));
    add("titles.trendTitle", text(s.titles.trendTitle));
    add("titles.minimumEntries", text(s.titles.minimumEntries));
    add("titles.includeEmptyYears", text(s.titles.includeEmptyYears));
    add("titles.othersLabel", text(s.titles.othersLabel));
    add("titles.averageYears", text(s.titles.averageYears));
    add("columns", text(s.columns));
    add("frame.head", text(s.frame.head));
    add("frame.body", text(s.frame.body));
    add("frame.end", text(s.frame.end));
    add("folders.csv", text(s.folders.csv));
    add("folders.html", text(s.folders.html));
    add("folders.chart", text(s.folders.chart));
    add("folders.script", text(s.folders.script));
    add("tableColors.mode", text(toCode(s.tableColors.mode)));
    add("tableColors.first", text(s.tableColors.first));
    add("tableColors.second", text(s.tableColors.second));
    add("tableColors.header", text(s.tableColors.header));
    add("tableColors.error", text(s.tableColors.error));
    add("tableColors.columns", text(s.tableColors.columns));
    add("tableColors.border", text(s.tableColors.border));
    // delimiters.includeYearsWithoutLaunches is left out: no output reads it, the outputs take
    // titles.includeEmptyYears.
    add("delimiters.stringDelimiter", text(s.delimiters.stringDelimiter));
    add("delimiters.fieldSeparator", text(s.delimiters.fieldSeparator));
    const ChartBasicSettings& c = s.chart.settings;
    add("chart.width", text(c.width));
    add("chart.height", text(c.height));
    add("chart.labelFontSize", text(c.labelFontSize));
    add("chart.legendFontSize", text(c.legendFontSize));
    add("chart.titleFontSize", text(c.titleFontSize));
    add("chart.labelFont", text(c.labelFont));
    add("chart.legendFont", text(c.legendFont));
    add("chart.titleFont", text(c.titleFont));
    add("chart.grayLevels", text(c.grayLevels));
    add("chart.legendVisible", text(c.legendVisible));
    add("chart.resizeImages", text(c.resizeImages));
    add("chart.roleColors", text(s.chart.roleColors));
    add("chart.patterns", text(s.chart.patterns));
    add("chart.transparent", text(s.chart.transparent));
    const OrbitChartChoice& o = s.orbitCharts;
    add("orbitCharts.classCount", text(o.classCount));
    // No text overload takes a double, and a double argument would be ambiguous among the bool,
    // int and char overloads, so the limits are formatted directly.
    add("orbitCharts.minimum", QString::number(o.minimum));
    add("orbitCharts.maximum", QString::number(o.maximum));
    add("orbitCharts.parameter", text(toCode(o.parameter)));
    // An unset axis prints "none", so a missing axis differs from any chosen one.
    add("orbitCharts.x", o.x ? text(toCode(*o.x)) : QStringLiteral("none"));
    add("orbitCharts.y", o.y ? text(toCode(*o.y)) : QStringLiteral("none"));
    add("comparison.name1", text(s.comparison.name1));
    add("comparison.name2", text(s.comparison.name2));
    add("comparison.onlyCommonYears", text(s.comparison.onlyCommonYears));
    for (std::size_t i = 0; i < s.complete.sections.size(); ++i)
        add(("complete.sections" + std::to_string(i)).c_str(), text(s.complete.sections[i]));
    for (std::size_t i = 0; i < s.complete.pictures.size(); ++i)
        add(("complete.pictures" + std::to_string(i)).c_str(), text(s.complete.pictures[i]));
    return lines;
}

// A dialog filled with values other than the defaults and closed with OK. `typed` gets the values
// as the user set them, `inForce` what the desktop program took over from the dialog.
using ParityRun = void (*)(const Folders& folders, RunSettings& typed, RunSettings& inForce);

void pageSettings(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    PageSettingsDialog dialog(folders);
    // The dialog gets the umlaut as Unicode; the expected value below holds it as the single byte
    // the settings store.
    control<QLineEdit>(dialog, "pagetitle")->setText(QStringLiteral("Starts \u00fcber 1957"));
    control<QCheckBox>(dialog, "newpage")->setChecked(true);
    control<QCheckBox>(dialog, "footer")->setChecked(true);
    clickOk(dialog);
    // The literal is split because a hex escape takes every following hex digit: "\xFCber" would
    // read \xFCbe as one escape.
    typed.page = {"Starts \xFC"
                  "ber 1957",
                  true, true};
    inForce.page = dialog.settings();
}

void titles(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    TitlesDialog dialog(folders);
    // Control names keep the spellings the settings file uses; the titles case checks
    // "fielddatetitel" and "avaerageyears" byte for byte.
    const std::pair<const char*, const char*> texts[] = {
        {"Title", "Launches"},         {"titledate", "By date"},
        {"fieldtitle", "By field"},    {"fielddatetitel", "Field/date"},
        {"successtitle", "Successes"}, {"PayloadFieldstitle", "Payloads"},
        {"trendtitle", "Trend"},       {"Otherslabel", "\u00dcbrige"},
    };
    for (const auto& [name, value] : texts)
        control<QLineEdit>(dialog, name)->setText(QString::fromUtf8(value));
    control<QSpinBox>(dialog, "minimum")->setValue(3);
    control<QCheckBox>(dialog, "yearsinclude")->setChecked(false);
    control<QSpinBox>(dialog, "avaerageyears")->setValue(7);
    clickOk(dialog);
    ReportTitles& t = typed.titles;
    t.tableTitle = "Launches";
    t.dateTitle = "By date";
    t.fieldTitle = "By field";
    t.fieldDateTitle = "Field/date";
    t.successTitle = "Successes";
    t.payloadsFieldTitle = "Payloads";
    t.trendTitle = "Trend";
    // Split for the same reason as in pageSettings: the b after \xDC is a hex digit.
    t.othersLabel = "\xDC"
                    "brige";
    t.minimumEntries = 3;
    t.includeEmptyYears = false;
    t.averageYears = 7;
    inForce.titles = dialog.titles();
}

void exportChoice(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    ExportColumnsDialog dialog(folders, Language::English);
    // Items 1, 5 and 21 are checked. The parity case then requires a key named wahl21, which is
    // the spelling for item 21.
    for (const int id : {1, 5, 21})
        control<CheckListBox>(dialog, "wahl")->setItemChecked(id, true);
    clickOk(dialog);
    // Cleared first, so the expectation is exactly these three columns; any other column the
    // dialog reports as chosen makes the comparison fail.
    typed.columns = {};
    typed.columns[1] = typed.columns[5] = typed.columns[21] = true;
    inForce.columns = dialog.columns();
}

void tableColors(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    TableColors colors;
    // The dialog writes into colors, which is read once OK has been clicked.
    TableColorsDialog dialog(folders, colors, Language::English);
    chooseColor(control<ColorButton>(dialog, "colorone"), 0x0000FF);
    chooseColor(control<ColorButton>(dialog, "colortwo"), 0x00FF00);
    chooseColor(control<ColorButton>(dialog, "headercol"), 0xFF0000);
    chooseColor(control<ColorButton>(dialog, "ErrorColor"), 0x808080);
    control<RadioGroup>(dialog, "wahl")->setItemIndex(toCode(ColoringMode::ColumnColors));
    // The row must be selected before colcolor is used, because the colour chosen there lands in
    // columns[4], the selected row.
    control<QListWidget>(dialog, "liste")->setCurrentRow(4);
    chooseColor(control<ColorButton>(dialog, "colcolor"), 0x123456);
    control<QLineEdit>(dialog, "rand")->setText(QStringLiteral("1pt"));
    clickOk(dialog);
    TableColors& t = typed.tableColors;
    t.mode = ColoringMode::ColumnColors;
    t.first = 0x0000FF;
    t.second = 0x00FF00;
    t.header = 0xFF0000;
    t.error = 0x808080;
    t.columns[4] = 0x123456;
    t.border = "1pt";
    inForce.tableColors = colors;
}

void delimiters(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    CsvDelimiters delimiters;
    DelimitersDialog dialog(folders, delimiters);
    control<QLineEdit>(dialog, "strdelimiter")->setText(QStringLiteral("'"));
    control<QLineEdit>(dialog, "fielddelimiter")->setText(QStringLiteral("^I"));
    clickOk(dialog);
    typed.delimiters.stringDelimiter = '\'';
    typed.delimiters.fieldSeparator = '\t';
    inForce.delimiters = delimiters;
}

// The folder dialog stores its edits when it is destroyed, as the program ends.
void folders(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    OutputFolders out;
    {
        FoldersDialog dialog(folders, out);
        const std::pair<const char*, fs::path OutputFolders::*> edits[] = {{"outputdircsv", &OutputFolders::csv},
                                                                           {"outputdirhtml", &OutputFolders::html},
                                                                           {"outputdircharts", &OutputFolders::chart},
                                                                           {"scriptdir", &OutputFolders::script}};
        for (const auto& [name, member] : edits) {
            // Each folder is created below the common folder, with the control's name as its own
            // name, so the four paths are distinct.
            const fs::path folder = folders.common / name;
            fs::create_directories(folder);
            control<PathEdit>(dialog, name)->setPath(fromPath(folder)); // typed without the separator
            typed.folders.*member = folder / "";                        // which the dialog adds
        }
        clickOk(dialog);
    }
    inForce.folders = out;
}

void chartSettings(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    ChartSettings chart;
    ChartSettingsDialog dialog(folders, chart);
    // Sizes halve and add one at each step: 640, 321, 161, 81, 41. Each member gets a different
    // value, so two swapped controls cannot pass.
    const std::pair<const char*, std::int32_t ChartBasicSettings::*> sizes[] = {
        {"breite", &ChartBasicSettings::width},
        {"hoehe", &ChartBasicSettings::height},
        {"titlesize", &ChartBasicSettings::titleFontSize},
        {"labelsfontsize", &ChartBasicSettings::labelFontSize},
        {"legendsize", &ChartBasicSettings::legendFontSize}};
    int size = 640;
    for (const auto& [name, member] : sizes) {
        control<QSpinBox>(dialog, name)->setValue(size);
        typed.chart.settings.*member = size;
        size = size / 2 + 1;
    }
    // Different offsets move each font list by a different amount from the font it shows.
    typed.chart.settings.titleFont = chooseOtherFont(control<QFontComboBox>(dialog, "titelfont"), 1);
    typed.chart.settings.labelFont = chooseOtherFont(control<QFontComboBox>(dialog, "labelfontname"), 2);
    typed.chart.settings.legendFont = chooseOtherFont(control<QFontComboBox>(dialog, "legendfontname"), 3);
    for (const char* name : {"legendvisible", "gray", "muster", "TransparentCheck", "Resizeimages"})
        control<QCheckBox>(dialog, name)->setChecked(true);
    typed.chart.settings.legendVisible = typed.chart.settings.grayLevels = typed.chart.settings.resizeImages = true;
    typed.chart.patterns = typed.chart.transparent = true;
    // The colour role is picked first, and the combo box inside "Farben" then sets that role's
    // colour. If "Red" were not listed, findText gives -1 and the comparison would fail.
    control<QListWidget>(dialog, "Chartfarben")->setCurrentRow(ColorLine1);
    auto* colors = control<QWidget>(dialog, "Farben")->findChild<QComboBox*>();
    colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
    typed.chart.roleColors[ColorLine1] = rgbHex(0xFF0000);
    clickOk(dialog);
    inForce.chart = chart;
}

void frameTexts(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    // Starts from the frame texts already stored under the common folder. The expected texts end
    // in CRLF, which the dialog adds to each text.
    FrameTextsDialog dialog(folders, loadHtmlFrameTexts(folders.common));
    control<QPlainTextEdit>(dialog, "headtext")->setPlainText(QStringLiteral("<meta name=\"x\">"));
    control<QPlainTextEdit>(dialog, "bodytext")->setPlainText(QStringLiteral("<h1>Launches</h1>"));
    control<QPlainTextEdit>(dialog, "endtext")->setPlainText(QStringLiteral("<p>End</p>"));
    clickOk(dialog);
    typed.frame = {"<meta name=\"x\">\r\n", "<h1>Launches</h1>\r\n", "<p>End</p>\r\n"};
    inForce.frame = dialog.texts();
}

// The class diagram's dialog stores its values when it is destroyed (the program's end).
void orbitClasses(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    OrbitClassChartOptions options;
    {
        OrbitClassesDialog dialog(folders);
        control<QSpinBox>(dialog, "ClassNum")->setValue(25);
        control<QDoubleSpinBox>(dialog, "Minimum")->setValue(150.5);
        control<QDoubleSpinBox>(dialog, "Maximum")->setValue(2000);
        // The test expects radio index 3 to stand for OrbitParameter::Inclination.
        control<RadioGroup>(dialog, "selection")->setItemIndex(3);
        clickOk(dialog);
        options = dialog.options();
    }
    typed.orbitCharts.classCount = 25;
    typed.orbitCharts.minimum = 150.5;
    typed.orbitCharts.maximum = 2000;
    typed.orbitCharts.parameter = OrbitParameter::Inclination;
    inForce.orbitCharts.classCount = options.classCount;
    inForce.orbitCharts.minimum = options.minimum;
    inForce.orbitCharts.maximum = options.maximum;
    inForce.orbitCharts.parameter = options.parameter;
}

void orbitXY(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    // Like orbitClasses, the dialog is destroyed before the comparison so that its stored values
    // reach the file.
    std::optional<OrbitXYChartOptions> options;
    {
        OrbitXYDialog dialog(folders);
        control<RadioGroup>(dialog, "XAchse")->setItemIndex(4);
        control<RadioGroup>(dialog, "YAchse")->setItemIndex(7);
        clickOk(dialog);
        options = dialog.options();
    }
    // Returns before the dereferences below if the dialog produced no options.
    QVERIFY(options);
    typed.orbitCharts.x = OrbitParameter::Period;
    typed.orbitCharts.y = OrbitParameter::Eccentricity;
    inForce.orbitCharts.x = options->x;
    inForce.orbitCharts.y = options->y;
}

void comparison(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    CompareChartsDialog dialog(folders);
    control<QLineEdit>(dialog, "titel1")->setText(QStringLiteral("Russland"));
    control<QLineEdit>(dialog, "titel2")->setText(QStringLiteral("USA"));
    control<QCheckBox>(dialog, "onlycommonyears")->setChecked(true);
    clickOk(dialog);
    typed.comparison = {"Russland", "USA", true};
    inForce.comparison = dialog.choice();
}

void completeOptions(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    CompleteOptionsDialog dialog(folders);
    control<CheckListBox>(dialog, "Liste")->setItemChecked(0, true);
    control<CheckListBox>(dialog, "Liste")->setItemChecked(8, true);
    control<CheckListBox>(dialog, "Bildliste")->setItemChecked(3, true);
    clickOk(dialog);
    typed.complete = {};
    typed.complete.sections[0] = typed.complete.sections[8] = true;
    typed.complete.pictures[3] = true;
    inForce.complete = dialog.choice();
}

// The main window stores its check marks when it closes.
void checkMarks(const Folders& folders, RunSettings& typed, RunSettings& inForce)
{
    Session session(folders);
    MainWindow window(session);
    // The first action sets the language; the other seven match the seven flags expected below.
    for (const char* name :
         {"OutputinGerman", "CopyalsoinClipboard", "LaunchApplikationBrowser", "ExportIncludeSuccessStats",
          "ExportOneEntryperLaunch", "SummaryExportNumberofSatellitesLaunch", "ShortSkyledger", "NumberedTable"}) {
        QAction* action = window.action(QString::fromLatin1(name));
        QVERIFY2(action && action->isCheckable(), name);
        action->setChecked(true);
    }
    // Closing the window is what stores the check marks, so the session is read only afterwards.
    window.close();
    typed.language = Language::German;
    typed.flags = {true, true, true, true, true, true, true};
    inForce.language = session.language();
    inForce.flags = session.flags();
}

// A section and key as the settings file must spell them; no key: the section alone.
struct StoredSpelling {
    // When key stays null, only the section has to be present.
    const char* section;
    const char* key = nullptr;
};

struct ParityCase {
    const char* name;
    // Lists only the spellings worth pinning; the value comparisons in the test cover everything
    // else.
    std::vector<StoredSpelling> stored; // written by the dialog, byte for byte
    ParityRun run;
};

// Whether the file spells the section (and key) exactly so; reading it ignores case.
bool spelledExactly(const IniFile& ini, const StoredSpelling& spelling)
{
    // Searches the listed names with exact string comparison, so a section or key that differs
    // only in case counts as missing.
    const std::vector<std::string> sections = ini.sections();
    if (std::find(sections.begin(), sections.end(), spelling.section) == sections.end())
        return false;
    const std::vector<std::string> keys = ini.keys(spelling.section);
    return !spelling.key || std::find(keys.begin(), keys.end(), spelling.key) != keys.end();
}

const std::vector<ParityCase>& parityCases()
{
    // Built once and reused. The test's data rows refer to cases by their index in this vector.
    static const std::vector<ParityCase> cases = {
        {"page settings", {{"htmlpagesettings", "pagetitle"}}, pageSettings},
        {"titles", {{"titleform", "fielddatetitel"}, {"titleform", "avaerageyears"}}, titles},
        {"export choice", {{"ExportSelectForm", "wahl"}, {"ExportSelectForm", "wahl21"}}, exportChoice},
        {"table colours",
         {{"HTMLParameterform", "wahl"},
          {"Einstellungen", "Colorone"},
          {"Einstellungen", "Colortwo"},
          {"Einstellungen", "ColorCol"},
          {"Einstellungen", "ColorError"},
          {"Einstellungen", "Colorheader"},
          {"Einstellungen", "Border"},
          {"Einstellungen", "Color21"}},
         tableColors},
        {"delimiters",
         {{"delimitersetform", "strdelimiter"},
          {"Einstellungen", "DelimiterSting"},
          {"Einstellungen", "DelimiterField"}},
         delimiters},
        {"folders", {{"ChartSettingsForm", "outputdircsv"}}, folders},
        {"chart settings",
         {{"ChartColorForm", "breite"},
          {"Chartfarben", "Farbe8"},
          {"Chartfarben", "Titelname"},
          {"Chartfarben", "Labelname"},
          {"Chartfarben", "Legendname"}},
         chartSettings},
        {"frame texts", {{"htmltextform"}}, frameTexts},
        {"orbit classes",
         {{"OrbitalClassInputform", "ClassNum"}, {"OrbitalClassInputform", "selection"}},
         orbitClasses},
        {"orbit X-Y", {{"OrbitXYChartform", "XAchse"}, {"OrbitXYChartform", "YAchse"}}, orbitXY},
        {"comparison", {{"comparechartsettings", "titel1"}, {"comparechartsettings", "onlycommonyears"}}, comparison},
        {"complete options",
         {{"OptionsHTMLComplete", "Liste"}, {"OptionsHTMLComplete", "Bildliste3"}},
         completeOptions},
        {"check marks",
         {{"skyledgerkonvert", "OutputinGerman"}, {"skyledgerkonvert", "SummaryExportNumberofSatellitesLaunch"}},
         checkMarks},
    };
    return cases;
}

} // namespace

void SettingsParityTest::dialogValuesReachTheCommandLine_data()
{
    // One row per case, named after the case and carrying the case's index.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < parityCases().size(); ++i)
        QTest::newRow(parityCases()[i].name) << static_cast<int>(i);
}

void SettingsParityTest::dialogValuesReachTheCommandLine()
{
    QFETCH(int, index);
    const ParityCase& parity = parityCases()[static_cast<std::size_t>(index)];
    // Each row gets its own home folder, so no case sees settings files written by another case.
    const test::TempDir home;
    const Folders folders = determineFolders(home.path());
    // typed and inForce both start from the defaults, so each case only changes the parts its
    // dialog owns.
    RunSettings typed = loadRunSettings(folders);
    const RunSettings defaults = typed;
    RunSettings inForce = typed;
    parity.run(folders, typed, inForce);
    // Failures inside the case functions return only from those functions, so the row stops here
    // before comparing partial results.
    if (QTest::currentTestFailed())
        return;
    // Guards against a case that changes nothing, which would pass every comparison below
    // trivially.
    QVERIFY2(describe(typed) != describe(defaults), "the case sets no value");

    // The first check is that the dialog handed over what was typed. The second is that the
    // settings file, read back, yields the same values.
    QCOMPARE(describe(inForce), describe(typed));
    QCOMPARE(describe(loadRunSettings(folders)), describe(typed));
    const IniFile ini(folders.settingsFile());
    // Checked after the value comparisons, so a misspelt key that still reads back shows up here.
    for (const StoredSpelling& spelling : parity.stored) {
        const std::string where = std::string(spelling.section) + "/" + (spelling.key ? spelling.key : "");
        QVERIFY2(spelledExactly(ini, spelling), where.c_str());
    }
}

// A key the command line reads that no dialog writes is a misspelling on one of the two sides.
void SettingsParityTest::everyKeyTheCommandLineReadsIsWrittenByADialog()
{
    const test::TempDir home;
    // All cases write into one shared folder, so the file collects every key any dialog writes.
    const Folders folders = determineFolders(home.path());
    for (const ParityCase& parity : parityCases()) {
        // The settings are thrown away; only the file each case writes is used.
        RunSettings typed;
        RunSettings inForce;
        parity.run(folders, typed, inForce);
    }
    const IniFile ini(folders.settingsFile());
    // Every entry the command line reads must be found in that file, keyed by its section and key.
    for (const SettingEntry<RunSettings>& entry : runSettingEntries()) {
        const std::string where = std::string(entry.key.section) + "/" + std::string(entry.key.key);
        QVERIFY2(ini.hasKey(entry.key.section, entry.key.key), where.c_str());
    }
}
