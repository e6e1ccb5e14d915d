#pragma once
// A ChartDescription drawn with Qt Charts. Ticks, thinned axis labels, marks and the depth faces
// of 3D bars depend on the plot area, so they are placed again whenever the plot area changes.

#include "chart/chartdescription.h"

#include <QChart>
#include <QSet>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <utility>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QPieSlice;
class QValueAxis;
class QXYSeries;

namespace skyledger {

// The chart window's lasting choices, in force for every chart drawn after them.
struct ChartLook {
    bool threeD = false; // bars get a depth face on top and at the side
    bool grid = true;    // off: no grid on any axis, whatever the chart asks
};

class ChartOverlay;

class SkyChart : public QChart {
    Q_OBJECT

public:
    explicit SkyChart(QGraphicsItem* parent = nullptr);
    ~SkyChart() override;

    void setDescription(const ChartDescription& description);
    const ChartDescription& description() const { return m_description; }
    // Changes the description in place and draws the chart again.
    template <typename Change> void change(Change&& apply)
    {
        apply(m_description);
        rebuild();
    }
    void setLook(const ChartLook& look);
    const ChartLook& look() const { return m_look; }

    // Lays the chart out at its current size and places ticks, labels, marks and faces.
    void settle();

    // What is drawn, for tests and the window: the labels along the bars or points, the marks,
    // the axis of the values (left in the description) and of the positions (bottom).
    QStringList positionLabels() const;
    QStringList markTexts() const;
    QAbstractAxis* valueAxis() const { return m_valueAxis; }
    QAbstractAxis* positionAxis() const { return m_positionAxis; }

private:
    struct Range {
        double lo = 0;
        double hi = 0;
        bool any = false;
        void add(double v);
    };
    struct Label {
        double position; // on the position axis
        double x;        // the point's own x, for the increment
        QString text;    // plain, lines split by '\n'
    };
    struct Mark {
        double position;
        double value;
        QAbstractSeries* series;
        QAbstractAxis* valueAxis;
        QString text;
        QFont font;
        QColor color;
    };
    struct BarBox {
        double from; // position-axis extent of the bar
        double to;
        double base; // value-axis extent
        double top;
        QAbstractSeries* series;
        QColor color;
        bool endFace; // the face at the bar's end shows (not covered by a stacked bar)
    };

    void rebuild();
    void clearChart();
    void collectLabelCandidates();
    void addBars(const std::vector<std::size_t>& indexes);
    void addAreas(const std::vector<std::size_t>& indexes);
    void addLinesAndPoints(const std::vector<std::size_t>& indexes);
    void addPies(const std::vector<std::size_t>& indexes);
    void addMarks(std::size_t seriesIndex, QAbstractSeries* series, const std::vector<double>& positions,
                  const std::vector<double>& tops);
    void createAxes();
    void attach(QAbstractSeries* series, AxisId valueAxis);
    void styleAxis(QAbstractAxis* axis, const ChartAxis& d) const;
    void setPositionRange();
    void setLogRanges();
    void setupLegend();
    void settleLabels();
    bool fitAxisTitles();
    bool fitLegend();
    void fillDeferredPoints();
    bool arrangeValueAxis(QValueAxis* axis, const ChartAxis& d, const Range& data, bool vertical);
    bool arrangePositionLabels();
    void placeOverlay();
    void thinPieLabels();
    QPointF pixel(double position, double value, QAbstractSeries* series);
    double position(double x) const;
    std::vector<double> positionsOf(const ChartSeries& s) const;

    ChartDescription m_description;
    ChartLook m_look;
    ChartOverlay* m_overlay;
    bool m_building = false;
    bool m_arranging = false;

    bool m_horizontal = false;   // bars grow to the right: positions run up the left side
    std::vector<double> m_slots; // with bars: the x value of each bar place
    QAbstractAxis* m_valueAxis = nullptr;
    QAbstractAxis* m_positionAxis = nullptr;
    QAbstractAxis* m_rightAxis = nullptr;
    Range m_valueData;
    Range m_rightData;
    Range m_positionData;
    double m_positionMin = 0;
    double m_positionMax = 1;
    std::vector<Label> m_labelCandidates;
    std::vector<Mark> m_marks;
    std::vector<BarBox> m_bars;
    QStringList m_shownLabels;
    QSet<QPieSlice*> m_pieLabels; // slices whose label is shown unless it overlaps a larger one's
    // The points of lines and point series, given to them once the axes have settled: Qt Charts
    // strokes a line's whole outline again at every change of an axis or of the plot area.
    std::vector<std::pair<QXYSeries*, QList<QPointF>>> m_deferredPoints;
};

} // namespace skyledger
