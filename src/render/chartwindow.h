#pragma once
// "Skyledger Chart": the window every chart is shown in, with its popup menu (save, print,
// colours, 3D look, marks, font sizes, increments, legend, grid). Created once; a builder shows
// it modally and it is empty again when closed.

#include "chart/chartdescription.h"
#include "render/skychart.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QChartView;
class QMenu;

namespace skyledger {

class ChartWindow : public QDialog {
    Q_OBJECT

public:
    // The window's position is kept in `settingsFile`, section "Chartform".
    explicit ChartWindow(fs::path settingsFile, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Shows the chart and returns when the user has closed the window; when the window is
    // already visible the chart only replaces the one on screen.
    void showChart(const ChartDescription& chart);
    // Puts the chart into the window at its size, without showing it.
    void setChart(const ChartDescription& chart);
    // Saves the chart on screen as PNG under exactly that name (see renderChartPng). Throws Error.
    void save(const fs::path& file);

    // The 3D look and grid chosen from the popup, in force for every later chart.
    const ChartLook& look() const { return m_chart->look(); }
    SkyChart* chart() const { return m_chart; }
    QMenu* popupMenu() const { return m_popup; }
    // Shows and hides the series items for the chart on screen (run before the popup opens).
    void preparePopup();
    // The name the chart command proposed (empty when none).
    const fs::path& proposedFileName() const { return m_proposed; }
    // The folder the save dialog opens in when the command proposed no folder: the charts
    // output folder of the run, asked for at each save.
    void setChartFolder(std::function<fs::path()> folder) { m_chartFolder = std::move(folder); }
    // What "Save ..." proposes: the command's proposal, else "chart.png" (or "chart2.png", ...,
    // the first that does not exist) in the chart folder.
    fs::path saveProposal() const;

    void done(int result) override;

private:
    QAction* addItem(const QString& caption, const QString& name, const QKeySequence& shortcut = {});
    void buildPopup();
    void saveAs();
    void print();
    void chooseSeriesColor(int number);
    void chooseBackground();
    void toggleThreeD();
    void showMarks(QAction* item, int number);
    // An input box for a whole number; nullopt on Cancel or another text.
    std::optional<int> askNumber(const QString& caption, const QString& prompt, double value);
    void setClientSize(const QSize& size);
    QSize chartSize() const;

    fs::path m_settingsFile;
    SkyChart* m_chart;
    QChartView* m_view;
    QMenu* m_popup;
    std::array<QAction*, 4> m_colorItems{};
    std::array<QAction*, 4> m_labelItems{};
    QAction* m_threeD = nullptr;
    QAction* m_legend = nullptr;
    QAction* m_grid = nullptr;
    fs::path m_proposed;
    bool m_maximized = false;
    std::function<fs::path()> m_chartFolder;
};

} // namespace skyledger
