#pragma once
// A chart as plain data: everything a builder decides, for the render module to draw, show or
// save as PNG. Colours are 24-bit values with red in the low byte (settings/tablecolors.h).

#include "base/files.h"
#include "settings/tablecolors.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skyledger {

inline constexpr Color kBlack = 0x000000;

// Colour from the #RRGGBB notation.
constexpr Color rgbHex(std::uint32_t rrggbb)
{
    return static_cast<Color>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

struct ChartFont {
    std::string name; // empty: the renderer's default font
    int size = 0;     // points; 0: the renderer's default size
    Color color = kBlack;
};

enum class AxisId { Left = 0, Bottom = 1, Right = 2, Top = 3 };

enum class AxisLabelSource {
    Values,      // tick values
    PointLabels, // the point labels of series `labelSeries`, each at its point's x
};

struct ChartAxis {
    bool visible = true;
    // Each end of the range comes from the data while automatic, else from minimum / maximum.
    // The values are kept while automatic, so switching automatic off later uses them.
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    double minimum = 0;
    double maximum = 0;
    double increment = 0; // desired distance between ticks; 0: the renderer's choice
    bool logarithmic = false;
    std::string title;
    ChartFont titleFont;
    ChartFont labelFont;
    AxisLabelSource labelSource = AxisLabelSource::Values;
    int labelSeries = 0;
    // A label whose box (text width x 10 pixels, centred on its point) would intersect a label
    // already placed is not drawn; the first label always is.
    bool dropOverlappingLabels = false;
    bool grid = true;
    int gridWidth = 1;
    bool gridDotted = false;

    void setAutomatic(bool on) { automaticMinimum = automaticMaximum = on; }
    bool automatic() const { return automaticMinimum && automaticMaximum; }
};

enum class LegendAlignment { Top, Bottom, Left, Right };
enum class LegendContent { SeriesTitles, PointLabels };

struct ChartLegend {
    bool visible = false;
    ChartFont font;
    LegendAlignment alignment = LegendAlignment::Bottom;
    LegendContent content = LegendContent::SeriesTitles;
    // Pixels; nullopt: the renderer's default.
    std::optional<int> verticalMargin;
    std::optional<int> verticalSpacing;
    std::optional<int> leftMargin;
    std::optional<int> rightMargin;
};

enum class SeriesKind { Bar, Area, Line, Pie, Point };

// How the series of one kind in a chart stand together. Bars: None (in front of each other),
// SideBySide, Stacked, Stacked100. Areas: None, Stacked. Lines: None, Overlap, Stacked. All
// series of one kind in a chart carry the same value.
enum class Arrangement { None, SideBySide, Overlap, Stacked, Stacked100 };

enum class BarOrientation { Vertical, Horizontal }; // horizontal bars grow to the right
enum class GradientDirection { TopToBottom, BottomToTop };
enum class FillPattern {
    Solid,
    Cross,
    DiagonalCross,
    BackwardDiagonal,
    Horizontal,
    ForwardDiagonal,
    Vertical,
};
enum class MarkerStyle { None, Cross };

// TopToBottom: `start` at the top (the bar's end for a horizontal bar), `end` at the bottom.
struct ChartGradient {
    bool visible = false;
    Color start = kBlack;
    Color end = kBlack;
    GradientDirection direction = GradientDirection::TopToBottom;
};

// Marks: the texts drawn at each point (the point's label, its value when the label is empty).
struct ChartMarks {
    bool visible = false;
    ChartFont font;
};

struct ChartPoint {
    std::optional<double> x;    // nullopt: automatic, the point's index in its series
    double y = 0;               // the value; a pie slice's size
    std::string label;          // CP1252; may be empty
    std::optional<Color> color; // nullopt: the series colour (pie: the renderer's slice colour)
};

// A point at the next automatic x, and one at a given x.
inline ChartPoint valuePoint(double y, std::string label = {})
{
    return {std::nullopt, y, std::move(label), std::nullopt};
}
inline ChartPoint xyPoint(double x, double y, std::string label = {})
{
    return {x, y, std::move(label), std::nullopt};
}

struct ChartSeries {
    SeriesKind kind = SeriesKind::Bar;
    std::string name;  // internal name ("Tage", "I0"); may be empty
    std::string title; // legend text, CP1252
    Color color = kBlack;
    AxisId verticalAxis = AxisId::Left; // Right for a line drawn against the right axis
    ChartMarks marks;
    std::vector<ChartPoint> points;
    Arrangement arrangement = Arrangement::None;

    // Bars.
    BarOrientation orientation = BarOrientation::Vertical;
    std::optional<int> borderWidth; // bar border pen; nullopt: the renderer's default
    // Bars and areas; the gradient fills from `start` to `end` in place of the plain colour.
    ChartGradient gradient;
    // Bars: brush; areas: fill; lines: line pattern. Hatches are drawn in `patternColor` (the
    // series colour when unset) over `patternBackground` (transparent when unset).
    FillPattern pattern = FillPattern::Solid;
    std::optional<Color> patternColor;
    std::optional<Color> patternBackground;

    // Lines (line width) and areas (outline width).
    int lineWidth = 1;
    bool pointMarkers = false; // lines and areas: a marker at every point

    // Pies.
    bool slicePatterns = false; // each slice its own hatch pattern
    bool circular = false;      // kept round whatever the chart's proportions

    // Point series.
    MarkerStyle marker = MarkerStyle::None;
    Color markerColor = kBlack;
    int markerWidth = 1;
};

struct ChartDescription {
    int width = 500; // pixels of the picture, and the client size of the chart window
    int height = 300;
    std::string title; // CP1252
    ChartFont titleFont;
    std::string subtitle;
    ChartFont font; // the chart window's font: marks and texts that name no font of their own
    Color panelColor = kWhite;
    Color backWallColor = kWhite; // the plotting area
    std::array<ChartAxis, 4> axes{};
    ChartLegend legend;
    std::vector<ChartSeries> series; // in drawing order: a later series over an earlier one
    // What the chart window's save dialog proposes; empty: nothing proposed.
    fs::path proposedFileName;
    bool transparentWhite = false;      // saved PNG: white pixels transparent
    bool resizeToExistingImage = false; // saving over a PNG first takes that picture's size

    ChartAxis& axis(AxisId id) { return axes[static_cast<std::size_t>(id)]; }
    const ChartAxis& axis(AxisId id) const { return axes[static_cast<std::size_t>(id)]; }
    ChartAxis& left() { return axis(AxisId::Left); }
    ChartAxis& bottom() { return axis(AxisId::Bottom); }
    ChartAxis& right() { return axis(AxisId::Right); }
    ChartAxis& top() { return axis(AxisId::Top); }
    const ChartAxis& left() const { return axis(AxisId::Left); }
    const ChartAxis& bottom() const { return axis(AxisId::Bottom); }
    const ChartAxis& right() const { return axis(AxisId::Right); }
    const ChartAxis& top() const { return axis(AxisId::Top); }
};

} // namespace skyledger
