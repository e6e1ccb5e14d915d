/*
 * A modal chart dialog that shows a SkyChart in a QChartView and offers a right-click popup of
 * editing commands. Most commands ask for a value and pass a lambda to m_chart->change that edits
 * the ChartDescription, while 3D and grid edit the separate ChartLook. showChart loads a chart,
 * blocks in exec and clears the description afterwards, and done stores the window placement for
 * the next showing. saveAs picks a file and hands it to save, which renders through the PNG
 * helpers at the size the window shows.
 */
#include "render/chartwindow.h"

#include "base/files.h"
#include "chart/chartsettings.h"
#include "render/chartpng.h"
#include "render/qtext.h"
#include "render/windowplace.h"
#include "settings/formposition.h"

#include <QApplication>
#include <QChartView>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace skyledger {

namespace {

Color fromColor(const QColor& c)
{
    // Red goes in the low byte and blue in the high byte. Pure red (255, 0, 0) gives 255, and pure
    // blue gives 0xFF0000.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

int fontSize(const ChartFont& font, const ChartFont& fallback)
{
    // The size comes from the first source that is above zero: the font's own size, then the
    // chart's common font, then the application font.
    if (font.size > 0)
        return font.size;
    return fallback.size > 0 ? fallback.size : QGuiApplication::font().pointSize();
}

// Restoring the cursor in the destructor means it comes back even when saving throws.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

ChartWindow::ChartWindow(fs::path settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(std::move(settingsFile)), m_chart(new SkyChart),
      m_view(new QChartView(m_chart, this)), m_popup(new QMenu(this))
{
    setObjectName(fromCp(kChartWindowSection));
    setWindowTitle(QStringLiteral("Skyledger Chart"));
    setModal(true);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_view->setObjectName(QStringLiteral("chart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_view->mapToGlobal(at)); });
    // The per-series items are re-filtered each time just before the popup opens, so they always
    // match the current chart.
    connect(m_popup, &QMenu::aboutToShow, this, &ChartWindow::preparePopup);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    buildPopup();

    resize(500, 300);
    // The 500 × 300 default applies only when no stored placement replaces it. The returned
    // maximized flag is kept for showChart.
    m_maximized = restoreWindowPlace(this, kChartWindowSection, m_settingsFile);
}

ChartWindow::~ChartWindow() = default;

QAction* ChartWindow::addItem(const QString& caption, const QString& name, const QKeySequence& shortcut)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    m_popup->addAction(item);
    addAction(item); // the shortcuts work without the popup open
    return item;
}

void ChartWindow::buildPopup()
{
    connect(addItem(tr("&Save ..."), QStringLiteral("Save1"), QKeySequence(tr("Ctrl+S"))), &QAction::triggered, this,
            &ChartWindow::saveAs);
    connect(addItem(tr("&Print ..."), QStringLiteral("Print1")), &QAction::triggered, this, &ChartWindow::print);
    m_popup->addSeparator();
    // There are exactly four colour items and four label items, one for each series the menu can
    // address. preparePopup hides those beyond the chart's series count.
    for (int i = 0; i < 4; ++i) {
        m_colorItems[static_cast<std::size_t>(i)] =
            addItem(tr("Color &%1").arg(i + 1), QStringLiteral("Color%1").arg(i + 1));
        connect(m_colorItems[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { chooseSeriesColor(i); });
    }
    connect(addItem(tr("&Background color"), QStringLiteral("Backgroundcolor1"), QKeySequence(tr("Ctrl+B"))),
            &QAction::triggered, this, &ChartWindow::chooseBackground);
    m_threeD = addItem(tr("&3D Look"), QStringLiteral("N3DLook1"), QKeySequence(tr("Ctrl+3")));
    m_threeD->setCheckable(true);
    connect(m_threeD, &QAction::triggered, this, &ChartWindow::toggleThreeD);
    m_popup->addSeparator();
    const QString labelCaptions[] = {tr("Show Series &1 Labels"), tr("Show Series &2 Labels"),
                                     tr("Show Series 3 Labels"), tr("Show Series 4 Labels")};
    for (int i = 0; i < 4; ++i) {
        QAction* item = addItem(labelCaptions[i], QStringLiteral("ShowSeries%1Labels").arg(i + 1));
        item->setCheckable(true);
        m_labelItems[static_cast<std::size_t>(i)] = item;
        connect(item, &QAction::triggered, this, [this, item, i] { showMarks(item, i); });
    }
    m_popup->addSeparator();

    connect(addItem(tr("Common Font Size"), QStringLiteral("CommonFontSize1"), QKeySequence(tr("Ctrl+F"))),
            &QAction::triggered, this, [this] {
                const ChartDescription& d = m_chart->description();
                // The common size is also the basis for the title and mark sizes. With v = 10 the
                // title gets 14, axes and legend 10 and marks 8; with v = 2 the marks stay at 1.
                if (const auto v =
                        askNumber(tr("Common Font Size"), tr("Size:"), fontSize(d.bottom().labelFont, d.font));
                    v && *v > 0)
                    m_chart->change([v = *v](ChartDescription& c) {
                        c.legend.font.size = v;
                        c.titleFont.size = v + 4;
                        c.left().labelFont.size = v;
                        c.bottom().labelFont.size = v;
                        for (ChartSeries& s : c.series)
                            s.marks.font.size = std::max(v - 2, 1);
                    });
            });
    connect(addItem(tr("Labelsize"), QStringLiteral("Labelsize1")), &QAction::triggered, this, [this] {
        const ChartDescription& d = m_chart->description();
        // The prefill comes from the left axis font, but the new size is applied to every series'
        // marks.
        if (const auto v = askNumber(tr("Label Size"), tr("Labels"), fontSize(d.left().labelFont, d.font)); v && *v > 0)
            m_chart->change([v = *v](ChartDescription& c) {
                for (ChartSeries& s : c.series)
                    s.marks.font.size = v;
            });
    });
    connect(addItem(tr("Left Axis Size"), QStringLiteral("LeftAxisSize1"), QKeySequence(tr("Ctrl+L"))),
            &QAction::triggered, this, [this] {
                const ChartDescription& d = m_chart->description();
                if (const auto v = askNumber(tr("Label Size"), tr("Left Axis"), fontSize(d.left().labelFont, d.font));
                    v && *v > 0)
                    m_chart->change([v = *v](ChartDescription& c) { c.left().labelFont.size = v; });
            });
    // Ctrl+B belongs to "Background color"; a second holder would make the key do nothing.
    connect(addItem(tr("Bottom Axis Size"), QStringLiteral("BottomAxisSize1")), &QAction::triggered, this, [this] {
        const ChartDescription& d = m_chart->description();
        if (const auto v = askNumber(tr("Label Size"), tr("Bottom Axis"), fontSize(d.bottom().labelFont, d.font));
            v && *v > 0)
            m_chart->change([v = *v](ChartDescription& c) { c.bottom().labelFont.size = v; });
    });
    connect(addItem(tr("Bottom Axis Increments"), QStringLiteral("BottomAxisIncrements1")), &QAction::triggered, this,
            [this] {
                // Unlike the size commands, this one accepts 0. change runs even after a cancel,
                // and its lambda then leaves the description as it is.
                const auto v = askNumber(tr("Bottom-Axis Increments"), tr("Tick every:"),
                                         m_chart->description().bottom().increment);
                m_chart->change([v](ChartDescription& c) {
                    if (v && *v >= 0)
                        c.bottom().increment = *v;
                });
            });
    connect(addItem(tr("Legend size"), QStringLiteral("Legendsize1")), &QAction::triggered, this, [this] {
        const ChartDescription& d = m_chart->description();
        if (const auto v = askNumber(tr("Legend Size"), tr("Legende"), fontSize(d.legend.font, d.font)); v && *v > 0)
            m_chart->change([v = *v](ChartDescription& c) { c.legend.font.size = v; });
    });
    connect(addItem(tr("Title size"), QStringLiteral("Titlesize1"), QKeySequence(tr("Ctrl+T"))), &QAction::triggered,
            this, [this] {
                const ChartDescription& d = m_chart->description();
                if (const auto v = askNumber(tr("Title Size"), tr("Chart Title"), fontSize(d.titleFont, d.font));
                    v && *v > 0)
                    m_chart->change([v = *v](ChartDescription& c) { c.titleFont.size = v; });
            });
    m_popup->addSeparator();

    m_legend = addItem(tr("Show Legend"), QStringLiteral("ShowLegend1"));
    m_legend->setCheckable(true);
    connect(m_legend, &QAction::triggered, this,
            [this](bool on) { m_chart->change([on](ChartDescription& c) { c.legend.visible = on; }); });
    QMenu* position = m_popup->addMenu(tr("Legend position"));
    position->setObjectName(QStringLiteral("Legendposition1"));
    const std::pair<QString, LegendAlignment> places[] = {{tr("Up"), LegendAlignment::Top},
                                                          {tr("Down"), LegendAlignment::Bottom},
                                                          {tr("Left"), LegendAlignment::Left},
                                                          {tr("Right"), LegendAlignment::Right}};
    for (const auto& [caption, alignment] : places) {
        QAction* item = position->addAction(caption);
        connect(item, &QAction::triggered, this,
                [this, a = alignment] { m_chart->change([a](ChartDescription& c) { c.legend.alignment = a; }); });
    }
    m_grid = addItem(tr("&Grid"), QStringLiteral("Grid1"));
    m_grid->setCheckable(true);
    m_grid->setChecked(true);
    // The grid lives in ChartLook rather than the description, so it survives setChart. The look
    // is copied, changed and set back.
    connect(m_grid, &QAction::triggered, this, [this](bool on) {
        ChartLook look = m_chart->look();
        look.grid = on;
        m_chart->setLook(look);
    });
}

void ChartWindow::preparePopup()
{
    const std::size_t count = m_chart->description().series.size();
    for (std::size_t i = 0; i < 4; ++i) {
        m_colorItems[i]->setVisible(i < count);
        m_labelItems[i]->setVisible(i < count);
    }
}

void ChartWindow::setChart(const ChartDescription& chart)
{
    m_chart->setDescription(chart);
    m_proposed = chart.proposedFileName;
    m_legend->setChecked(chart.legend.visible);
    // The check marks tell what is shown, so each new chart sets them from its marks.
    for (std::size_t i = 0; i < 4; ++i)
        m_labelItems[i]->setChecked(i < chart.series.size() && chart.series[i].marks.visible);
    // setClientSize ignores zero or negative sizes, so a description without a size keeps the
    // current window size.
    setClientSize(QSize(chart.width, chart.height));
}

void ChartWindow::showChart(const ChartDescription& chart)
{
    setChart(chart);
    // When the dialog is already showing, only the chart is replaced; a second exec would nest the
    // event loop.
    if (isVisible())
        return;
    if (m_maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // A zero-delay timer runs only once exec has shown the window, so keepFrameOnScreen sees the
    // real frame.
    QTimer::singleShot(0, this, [this] { keepFrameOnScreen(this); });
    exec();
    // After the dialog closes, the chart is cleared so the next showing starts from the new
    // description.
    m_chart->setDescription(ChartDescription{});
}

void ChartWindow::done(int result)
{
    // The maximized state is read before the placement is saved, and the next showChart restores
    // it.
    m_maximized = isMaximized();
    saveWindowPlace(this, kChartWindowSection, m_settingsFile);
    QDialog::done(result);
}

void ChartWindow::setClientSize(const QSize& size)
{
    if (size.width() > 0 && size.height() > 0)
        resize(size);
}

QSize ChartWindow::chartSize() const
{
    // While visible, the chart is saved at the view's actual size; while hidden, it uses the
    // description's size.
    if (isVisible())
        return m_view->size();
    return QSize(m_chart->description().width, m_chart->description().height);
}

void ChartWindow::save(const fs::path& file)
{
    ChartDescription d = m_chart->description();
    const QSize size = chartSize();
    d.width = size.width();
    d.height = size.height();
    // With resize to existing images on and the file present, this returns that file's size, and
    // the window is resized to match.
    const QSize picture = chartPictureSize(d, file);
    if (picture != size) {
        setClientSize(picture); // the window follows the picture
        d.width = picture.width();
        d.height = picture.height();
    }
    // The size is already final, so the flag is turned off to stop renderChartPng from reading the
    // existing file again.
    d.resizeToExistingImage = false;
    renderChartPng(d, file, look());
}

fs::path ChartWindow::saveProposal() const
{
    // A proposal that includes a folder is used as is, and a bare name goes into the chart folder.
    // Otherwise the first free name is chosen: if chart.png and chart2.png exist, chart3.png is
    // proposed, trying up to chart999.png.
    if (m_proposed.has_parent_path())
        return m_proposed;
    const fs::path folder = m_chartFolder ? m_chartFolder() : fs::path();
    if (!m_proposed.empty())
        return folder / m_proposed;
    std::error_code ec;
    fs::path file = folder / "chart.png";
    for (int n = 2; fs::exists(file, ec) && n < 1000; ++n)
        file = folder / ("chart" + std::to_string(n) + ".png");
    return file;
}

void ChartWindow::saveAs()
{
    QString name = fromPath(saveProposal());
    // The dialog reopens with the last entry until the chosen folder exists or the user cancels.
    for (;;) {
        name = QFileDialog::getSaveFileName(this, tr("Save Chart as an PNG Image"), name,
                                            tr("Portable Network Graphics (*.png)"));
        if (name.isEmpty())
            return;
        const QString folder = QFileInfo(name).absolutePath();
        if (QFileInfo(folder).isDir())
            break;
        QMessageBox::warning(this, windowTitle(),
                             tr("The folder %1 does not exist.\nChoose an existing folder.").arg(folder));
    }
    // The extension is always forced to .png. The name is remembered as the next proposal even if
    // the save then fails.
    const fs::path file = changeFileExt(toPath(name), ".png");
    m_proposed = file;
    try {
        WaitCursor wait;
        save(file);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), fromCp(e.what()));
    }
}

void ChartWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    const QSizeF size = m_chart->size();
    // Page orientation follows the chart's shape: a wider chart prints landscape.
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF source = m_chart->sceneBoundingRect();
    // The chart's scene area is scaled into the page viewport with its aspect ratio kept.
    m_view->scene()->render(&painter, QRectF(painter.viewport()), source, Qt::KeepAspectRatio);
}

void ChartWindow::chooseSeriesColor(int number)
{
    const auto index = static_cast<std::size_t>(number);
    if (index >= m_chart->description().series.size())
        return;
    const QColor chosen = QColorDialog::getColor(toQColor(m_chart->description().series[index].color), this);
    if (!chosen.isValid())
        return;
    m_chart->change([index, c = fromColor(chosen)](ChartDescription& d) {
        d.series[index].color = c;
        d.series[index].gradient.visible = false; // the series shows the chosen colour
    });
}

void ChartWindow::chooseBackground()
{
    const QColor chosen = QColorDialog::getColor(toQColor(m_chart->description().panelColor), this);
    if (!chosen.isValid())
        return;
    m_chart->change([c = fromColor(chosen)](ChartDescription& d) {
        d.panelColor = c;
        // The back wall gets the same colour as the panel, so the whole background changes
        // together.
        d.backWallColor = c;
    });
}

void ChartWindow::toggleThreeD()
{
    ChartLook look = m_chart->look();
    look.threeD = m_threeD->isChecked();
    m_chart->setLook(look);
}

void ChartWindow::showMarks(QAction* item, int number)
{
    const auto index = static_cast<std::size_t>(number);
    if (index >= m_chart->description().series.size()) {
        // Qt has already toggled the check mark, so it is flipped back when the series does not
        // exist.
        item->setChecked(!item->isChecked());
        return;
    }
    m_chart->change([index, on = item->isChecked()](ChartDescription& d) { d.series[index].marks.visible = on; });
}

std::optional<int> ChartWindow::askNumber(const QString& caption, const QString& prompt, double value)
{
    bool ok = false;
    // Whole values are shown without decimals, so 12.0 appears as "12" while 2.5 stays "2.5".
    const QString prefill =
        value == std::floor(value) ? QString::number(static_cast<long long>(value)) : QString::number(value);
    const QString text = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, prefill, &ok);
    if (!ok)
        return std::nullopt;
    bool whole = false;
    const int v = text.trimmed().toInt(&whole);
    // Text that is not a whole number counts as a cancel, so callers change nothing.
    return whole ? std::optional<int>(v) : std::nullopt;
}

} // namespace skyledger
