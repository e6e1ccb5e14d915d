/*
 * Turns a ChartDescription and a ChartLook into a Qt chart. rebuild() clears everything, sorts the
 * series into bars, areas, lines or points, and pies, creates the axes, adds the Qt series, and
 * fills ranges, marks and bar boxes in axis units. Work that needs pixel sizes waits for
 * settleLabels(). That runs queued after plotAreaChanged, or at once through settle(). It repeats
 * tick, label, title and legend fitting until nothing changes, then fills the deferred points,
 * places the 3D faces and marks in the ChartOverlay, and thins pie labels. State filled by rebuild
 * (m_slots, m_marks, m_bars, the ranges) is read only by the settling steps.
 */
#include "render/skychart.h"

#include "chart/chartsettings.h"
#include "render/chartlayout.h"
#include "render/qtext.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLogValueAxis>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPixmap>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTextDocumentFragment>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace skyledger {

// Marks and the depth faces of 3D bars: drawn over the series, placed by SkyChart.
class ChartOverlay : public QGraphicsItem {
public:
    // A filled polygon in chart pixels, outlined in a darker shade of its own colour.
    struct Face {
        QPolygonF polygon;
        QColor color;
    };
    // A mark: the box it is drawn in, the point it refers to (joined to the box by a grey line),
    // and its text, font and colour.
    struct Text {
        QRectF box;
        QPointF anchor;
        QString text;
        QFont font;
        QColor color;
    };

    // A z value of 1000 puts the overlay above sibling items with a lower z, so faces and marks
    // cover the series.
    explicit ChartOverlay(QGraphicsItem* parent) : QGraphicsItem(parent) { setZValue(1000); }

    // prepareGeometryChange() must come before m_bounds changes so the scene forgets the old
    // bounding rectangle; clearChart passes an empty rectangle and empty lists.
    void set(const QRectF& bounds, std::vector<Face> faces, std::vector<Text> texts)
    {
        prepareGeometryChange();
        m_bounds = bounds;
        m_faces = std::move(faces);
        m_texts = std::move(texts);
        update();
    }
    // The marks placeOverlay kept after dropping overlapping ones; markTexts reads them.
    const std::vector<Text>& texts() const { return m_texts; }

    QRectF boundingRect() const override { return m_bounds; }

    // Faces are painted first and marks after them, so mark boxes lie over the 3D faces.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        for (const Face& f : m_faces) {
            painter->setPen(QPen(f.color.darker(130), 0.5));
            painter->setBrush(f.color);
            painter->drawPolygon(f.polygon);
        }
        for (const Text& t : m_texts) {
            painter->setPen(QPen(QColor(128, 128, 128), 1));
            // The line ends at the box point nearest the anchor, found by clamping: anchor (50,
            // 100) and a box spanning x 40..80 and y 60..80 give (50, 80). An anchor inside the
            // box gives a line of zero length.
            const QPointF near(std::clamp(t.anchor.x(), t.box.left(), t.box.right()),
                               std::clamp(t.anchor.y(), t.box.top(), t.box.bottom()));
            painter->drawLine(t.anchor, near);
            painter->setBrush(QColor(255, 255, 225));
            painter->drawRect(t.box);
            painter->setFont(t.font);
            painter->setPen(t.color);
            painter->drawText(t.box, Qt::AlignCenter, t.text);
        }
    }

private:
    QRectF m_bounds;
    std::vector<Face> m_faces;
    std::vector<Text> m_texts;
};

namespace {

// In place units: with this width, place 3 spans 2.65..3.35. addBars also uses it for the 3D face
// extents.
constexpr double kBarWidth = 0.7;        // share of a bar place the bars fill
// Shared by all side-by-side bars of one place, which split it equally.
constexpr double kSideBySideWidth = 0.8; // all bars of one place together
constexpr QChar kZeroWidthSpace(0x200B);
// Subtracted from each label's share in arrangePositionLabels: 2 * 4 + 4 = 12 pixels.
constexpr double kQtLabelPadding = 2 * 4 + 4; // Qt's padding on both sides, and a little air
// Left, top, right and bottom margins. rebuild restores them, and arrangePositionLabels may widen
// the right one for a label on the axis end.
const QMargins kMargins(6, 6, 10, 6);

// Starts from the application font. The family and point size come from `font`, else from
// `fallback`, and when both lack one the application font's value stays.
QFont makeFont(const ChartFont& font, const ChartFont& fallback)
{
    QFont f = QGuiApplication::font();
    const std::string& name = font.name.empty() ? fallback.name : font.name;
    if (!name.empty())
        f.setFamily(fromCp(name));
    const int size = font.size > 0 ? font.size : fallback.size;
    if (size > 0)
        f.setPointSize(size);
    return f;
}

// Chart texts may hold a CR for a line break.
QString plainText(std::string_view cp1252)
{
    // CRLF is replaced first so that it becomes one line break, not two.
    QString text = fromCp(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Qt Charts draws titles, legend entries and labels as rich text.
QString richText(const QString& plain)
{
    // Escaping comes before the <br> insertion, so a "<" in the text is shown as is while the
    // inserted tags stay markup.
    QString html = plain.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

// A value within 1e-9 of a whole number is shown without decimals. Other values get three fixed
// decimals with trailing zeros cut off: 2.5 gives "2.500" and then "2.5".
QString valueText(double v)
{
    if (std::abs(v - std::round(v)) < 1e-9)
        return QString::number(static_cast<long long>(std::llround(v)));
    QString text = QString::number(v, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// A point's own label, when present, is shown instead of its value.
QString markText(const ChartPoint& p)
{
    return p.label.empty() ? valueText(p.y) : plainText(p.label);
}

// Solid, and any value the switch does not name, gives a solid brush.
Qt::BrushStyle hatchStyle(FillPattern p)
{
    switch (p) {
    case FillPattern::Cross: return Qt::CrossPattern;
    case FillPattern::DiagonalCross: return Qt::DiagCrossPattern;
    case FillPattern::BackwardDiagonal: return Qt::BDiagPattern;
    case FillPattern::Horizontal: return Qt::HorPattern;
    case FillPattern::ForwardDiagonal: return Qt::FDiagPattern;
    case FillPattern::Vertical: return Qt::VerPattern;
    case FillPattern::Solid: break;
    }
    return Qt::SolidPattern;
}

// For lines the fill patterns become pen dash styles, two patterns sharing dashes and two sharing
// dots.
Qt::PenStyle lineStyle(FillPattern p)
{
    switch (p) {
    case FillPattern::Cross:
    case FillPattern::ForwardDiagonal: return Qt::DashLine;
    case FillPattern::DiagonalCross:
    case FillPattern::Vertical: return Qt::DotLine;
    case FillPattern::BackwardDiagonal: return Qt::DashDotLine;
    case FillPattern::Horizontal: return Qt::DashDotDotLine;
    case FillPattern::Solid: break;
    }
    return Qt::SolidLine;
}

// A hatch over a background of its own, as a texture (a plain hatch brush has none).
QBrush patternBrush(FillPattern pattern, const QColor& color, const QColor& background)
{
    // A 16x16 tile is filled with the background, the hatch is painted over it, and the brush
    // repeats the tile. With the transparent default background, the hatch lines alone show.
    QPixmap tile(16, 16);
    tile.fill(background);
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QBrush(color, hatchStyle(pattern)));
    painter.end();
    return QBrush(tile);
}

QColor patternBackgroundColor(const ChartSeries& s)
{
    // No pattern background set means transparent, so whatever lies under the fill shows between
    // the hatch lines.
    return s.patternBackground ? toQColor(*s.patternBackground) : QColor(Qt::transparent);
}

// The gradient runs along the bar: `start` at the top (at the end of a horizontal bar).
QBrush fillBrush(const ChartSeries& s, bool horizontal)
{
    // A visible gradient wins over a pattern, and a pattern over the plain colour.
    // ObjectBoundingMode makes the 0..1 coordinates span each bar's own box. With TopToBottom,
    // `start` is at a vertical bar's top (y 0) and at a horizontal bar's right end (x 1);
    // otherwise the ends swap.
    if (s.gradient.visible) {
        const bool down = s.gradient.direction == GradientDirection::TopToBottom;
        QLinearGradient g = horizontal ? QLinearGradient(down ? 1 : 0, 0, down ? 0 : 1, 0)
                                       : QLinearGradient(0, down ? 0 : 1, 0, down ? 1 : 0);
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, toQColor(s.gradient.start));
        g.setColorAt(1, toQColor(s.gradient.end));
        return QBrush(g);
    }
    // The hatch colour falls back to the series colour.
    if (s.pattern != FillPattern::Solid)
        return patternBrush(s.pattern, toQColor(s.patternColor.value_or(s.color)), patternBackgroundColor(s));
    return QBrush(toQColor(s.color));
}

// The colour a bar shows most, for its depth faces.
QColor faceColor(const ChartSeries& s)
{
    // With a gradient, the face colour is the channel-wise mean of its two ends, using integer
    // division: red channels 255 and 0 give 127.
    if (!s.gradient.visible)
        return toQColor(s.color);
    const QColor a = toQColor(s.gradient.start);
    const QColor b = toQColor(s.gradient.end);
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Slices without a colour of their own.
QColor sliceColor(std::size_t i)
{
    static const QRgb palette[] = {0x4E79A7, 0xF28E2B, 0xE15759, 0x76B7B2, 0x59A14F, 0xEDC948,
                                   0xB07AA1, 0xFF9DA7, 0x9C755F, 0xBAB0AC, 0x1F77B4, 0x8C564B};
    // The palette repeats, so slice 12 takes the first colour again.
    return QColor::fromRgb(palette[i % std::size(palette)]);
}

QImage crossMarker(const QColor& color, int width, int size)
{
    // Two diagonals in a transparent square. Their ends are inset by half the pen width so the
    // flat caps stay inside the image: width 1 and size 9 draw from (0.5, 0.5) to (8.5, 8.5).
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    const double m = width / 2.0;
    painter.drawLine(QPointF(m, m), QPointF(size - m, size - m));
    painter.drawLine(QPointF(m, size - m), QPointF(size - m, m));
    return image;
}

Qt::Alignment legendAlign(LegendAlignment a)
{
    // Bottom, and any value the switch does not name, aligns the legend at the bottom.
    switch (a) {
    case LegendAlignment::Top: return Qt::AlignTop;
    case LegendAlignment::Left: return Qt::AlignLeft;
    case LegendAlignment::Right: return Qt::AlignRight;
    case LegendAlignment::Bottom: break;
    }
    return Qt::AlignBottom;
}

double pointX(const ChartPoint& p, std::size_t index)
{
    // A point without an x stands at its index in the series.
    return p.x.value_or(static_cast<double>(index));
}

} // namespace

// NaN and infinities are ignored. The first finite value sets both lo and hi, and readers check
// `any` before using them.
void SkyChart::Range::add(double v)
{
    if (!std::isfinite(v))
        return;
    lo = any ? std::min(lo, v) : v;
    hi = any ? std::max(hi, v) : v;
    any = true;
}

// The overlay is created as a child item of the chart.
SkyChart::SkyChart(QGraphicsItem* parent) : QChart(parent), m_overlay(new ChartOverlay(this))
{
    setTheme(QChart::ChartThemeLight);
    setAnimationOptions(QChart::NoAnimation);
    setBackgroundRoundness(0);
    setMargins(kMargins);
    layout()->setContentsMargins(0, 0, 0, 0);
    setBackgroundPen(Qt::NoPen);
    setPlotAreaBackgroundPen(QPen(QColor(128, 128, 128), 1));
    // The queued connection makes settleLabels run after the current layout change has returned,
    // instead of inside it.
    connect(this, &QChart::plotAreaChanged, this, &SkyChart::settleLabels, Qt::QueuedConnection);
    // The chart starts out built from an empty description.
    rebuild();
}

SkyChart::~SkyChart() = default;

// Every change of description rebuilds all series and axes from scratch.
void SkyChart::setDescription(const ChartDescription& description)
{
    m_description = description;
    rebuild();
}

// A new look also rebuilds everything, because the grid switch is applied in styleAxis and the 3D
// switch is read when marks get room and faces are placed.
void SkyChart::setLook(const ChartLook& look)
{
    m_look = look;
    rebuild();
}

// Forces the pending layout at once, by activating it and delivering posted LayoutRequest events,
// so plotArea() is final before settleLabels measures it. Labels, marks and faces are ready when
// this returns.
void SkyChart::settle()
{
    layout()->activate();
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    settleLabels();
}

// The plain texts of the labels on the category axis as last settled, without trimming and without
// the zero-width spaces added to keep them unique.
QStringList SkyChart::positionLabels() const
{
    return m_shownLabels;
}

// Mark texts the overlay kept, followed by every pie slice label still visible after
// thinPieLabels.
QStringList SkyChart::markTexts() const
{
    QStringList texts;
    for (const ChartOverlay::Text& t : m_overlay->texts())
        texts << t.text;
    for (QAbstractSeries* s : series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(s)) {
            for (const QPieSlice* slice : pie->slices()) {
                if (slice->isLabelVisible())
                    texts << slice->label();
            }
        }
    }
    return texts;
}

// removeAllSeries deletes the series. removeAxis only releases an axis, so each axis is deleted
// here. All derived state is reset so that nothing of the previous description reaches the new
// chart.
void SkyChart::clearChart()
{
    removeAllSeries();
    for (QAbstractAxis* axis : axes()) {
        removeAxis(axis);
        delete axis;
    }
    m_valueAxis = m_positionAxis = m_rightAxis = nullptr;
    m_valueData = m_rightData = m_positionData = Range();
    m_slots.clear();
    m_labelCandidates.clear();
    m_marks.clear();
    m_pieLabels.clear();
    m_bars.clear();
    m_shownLabels.clear();
    m_deferredPoints.clear();
    m_overlay->set(QRectF(), {}, {});
}

// With bar slots, an x is mapped into place-index units by slotPosition; without bars, x stays as
// it is.
double SkyChart::position(double x) const
{
    return m_slots.empty() ? x : slotPosition(m_slots, x);
}

// One axis position per point, in point order; points without an x use their index.
std::vector<double> SkyChart::positionsOf(const ChartSeries& s) const
{
    std::vector<double> result;
    result.reserve(s.points.size());
    for (std::size_t i = 0; i < s.points.size(); ++i)
        result.push_back(position(pointX(s.points[i], i)));
    return result;
}

// Converts axis units to chart pixels through the axes the series is attached to. For horizontal
// bars the position runs along y, so the two values swap.
QPointF SkyChart::pixel(double pos, double value, QAbstractSeries* s)
{
    return mapToPosition(m_horizontal ? QPointF(value, pos) : QPointF(pos, value), s);
}

void SkyChart::rebuild()
{
    // m_building makes settleLabels return at once until the new chart is complete.
    m_building = true;
    clearChart();
    // Restores the right margin, which arrangePositionLabels may have widened for the previous
    // chart.
    setMargins(kMargins);
    const ChartDescription& d = m_description;

    setBackgroundBrush(toQColor(d.panelColor));
    setPlotAreaBackgroundBrush(toQColor(d.backWallColor));
    // The plot area's background and frame are hidden only when there is at least one series and
    // every series is a pie; an empty description keeps them.
    const bool onlyPies = !d.series.empty() && std::all_of(d.series.begin(), d.series.end(), [](const ChartSeries& s) {
        return s.kind == SeriesKind::Pie;
    });
    setPlotAreaBackgroundVisible(!onlyPies);
    QString title = richText(plainText(d.title));
    if (!d.subtitle.empty()) {
        // The subtitle is two thirds of the title size, but at least 8 points: 18 gives 12, and 9
        // gives 8. Only this point size reaches the span below.
        const QFont sub = makeFont({d.titleFont.name, std::max(d.titleFont.size * 2 / 3, 8), kBlack}, d.font);
        // The <br> separates the subtitle only when a title precedes it.
        title += QStringLiteral("%1<span style=\"font-size:%2pt\">%3</span>")
                     .arg(title.isEmpty() ? QString() : QStringLiteral("<br>"))
                     .arg(sub.pointSize())
                     .arg(richText(plainText(d.subtitle)));
    }
    setTitle(title);
    setTitleFont(makeFont(d.titleFont, d.font));
    setTitleBrush(toQColor(d.titleFont.color));

    std::vector<std::size_t> bars;
    std::vector<std::size_t> areas;
    std::vector<std::size_t> xy;
    std::vector<std::size_t> pies;
    // A single horizontal bar series turns the whole chart horizontal, axes included.
    m_horizontal = false;
    // The x of every bar point of every bar series. barSlots turns them into m_slots, whose entry
    // k is the x shown at place k.
    std::vector<double> barXs;
    for (std::size_t i = 0; i < d.series.size(); ++i) {
        const ChartSeries& s = d.series[i];
        switch (s.kind) {
        case SeriesKind::Bar:
            bars.push_back(i);
            m_horizontal = m_horizontal || s.orientation == BarOrientation::Horizontal;
            for (std::size_t p = 0; p < s.points.size(); ++p)
                barXs.push_back(pointX(s.points[p], p));
            break;
        case SeriesKind::Area: areas.push_back(i); break;
        case SeriesKind::Line:
        case SeriesKind::Point: xy.push_back(i); break;
        case SeriesKind::Pie: pies.push_back(i); break;
        }
    }
    // m_slots must exist before collectLabelCandidates and the position() calls that follow.
    if (!bars.empty())
        m_slots = barSlots(barXs);

    // Candidates come before createAxes because they decide whether the position axis is a
    // category axis. Axes come before the series, which attach to them. Ranges are set only after
    // all series have filled the Range data.
    collectLabelCandidates();
    // A chart of only pies gets no axes at all.
    if (bars.size() + areas.size() + xy.size() > 0)
        createAxes();
    if (!bars.empty())
        addBars(bars);
    addAreas(areas);
    addLinesAndPoints(xy);
    addPies(pies);
    setPositionRange();
    setLogRanges();
    setupLegend();
    m_building = false;
    // When the chart is in a scene and has a width, settle at once; otherwise the queued
    // plotAreaChanged settles it later.
    if (scene() && size().width() > 0)
        settle();
}

// Point labels of the series the bottom axis names are used when that source is chosen and the
// series exists and is no pie; a negative index counts as 0. Blank labels are skipped.
void SkyChart::collectLabelCandidates()
{
    const ChartDescription& d = m_description;
    const ChartAxis& b = d.bottom();
    const auto labelSeries = static_cast<std::size_t>(std::max(b.labelSeries, 0));
    if (b.labelSource == AxisLabelSource::PointLabels && labelSeries < d.series.size() &&
        d.series[labelSeries].kind != SeriesKind::Pie) {
        const ChartSeries& s = d.series[labelSeries];
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const double x = pointX(s.points[i], i);
            QString text = plainText(s.points[i].label);
            if (!text.trimmed().isEmpty())
                m_labelCandidates.push_back({position(x), x, std::move(text)});
        }
    }
    // Otherwise, with bar slots, each place gets a candidate at its index, labelled with its x.
    // Without bars and point labels the list stays empty, and the position axis becomes a value
    // axis.
    if (m_labelCandidates.empty()) {
        for (std::size_t k = 0; k < m_slots.size(); ++k)
            m_labelCandidates.push_back({static_cast<double>(k), m_slots[k], valueText(m_slots[k])});
    }
}

void SkyChart::createAxes()
{
    const ChartDescription& d = m_description;
    // Logarithmic axes are base 10 with "%g" labels; a minor tick count of -1 lets Qt work the
    // minor ticks out itself.
    auto valueAxis = [](const ChartAxis& a) -> QAbstractAxis* {
        if (a.logarithmic) {
            auto* log = new QLogValueAxis;
            log->setBase(10);
            log->setLabelFormat(QStringLiteral("%g"));
            log->setMinorTickCount(-1);
            return log;
        }
        return new QValueAxis;
    };
    m_valueAxis = valueAxis(d.left());
    // The value axis stands on the left, or at the bottom when the bars run horizontally; the
    // right axis and the position axis move the same way.
    addAxis(m_valueAxis, m_horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    styleAxis(m_valueAxis, d.left());
    // A right axis exists only when some series that is not a pie asks for it.
    const bool right = std::any_of(d.series.begin(), d.series.end(), [](const ChartSeries& s) {
        return s.kind != SeriesKind::Pie && s.verticalAxis == AxisId::Right;
    });
    if (right) {
        m_rightAxis = valueAxis(d.right());
        addAxis(m_rightAxis, m_horizontal ? Qt::AlignTop : Qt::AlignRight);
        styleAxis(m_rightAxis, d.right());
    }
    // Any label candidate makes the position axis a category axis with its labels on the values.
    // Otherwise it is logarithmic or plain, as the bottom axis asks.
    if (!m_labelCandidates.empty()) {
        auto* category = new QCategoryAxis;
        category->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        m_positionAxis = category;
    } else if (d.bottom().logarithmic) {
        m_positionAxis = valueAxis(d.bottom());
    } else {
        m_positionAxis = new QValueAxis;
    }
    addAxis(m_positionAxis, m_horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    styleAxis(m_positionAxis, d.bottom());
}

// Grid lines show only when both the look's grid switch and the axis's own flag are on; the grid
// width is at least 1, and minor grid and shades stay off.
void SkyChart::styleAxis(QAbstractAxis* axis, const ChartAxis& a) const
{
    const ChartFont& font = m_description.font;
    axis->setVisible(a.visible);
    axis->setLabelsFont(makeFont(a.labelFont, font));
    axis->setLabelsBrush(toQColor(a.labelFont.color));
    axis->setLinePen(QPen(QColor(96, 96, 96), 1));
    axis->setTitleText(richText(plainText(a.title)));
    axis->setTitleVisible(!a.title.empty());
    axis->setTitleFont(makeFont(a.titleFont, font));
    axis->setTitleBrush(toQColor(a.titleFont.color));
    axis->setGridLineVisible(m_look.grid && a.grid);
    axis->setGridLinePen(
        QPen(QColor(176, 176, 176), std::max(a.gridWidth, 1), a.gridDotted ? Qt::DotLine : Qt::SolidLine));
    axis->setMinorGridLineVisible(false);
    axis->setShadesVisible(false);
}

// A series asking for the right axis falls back to the left one when there is no right axis. With
// no axes, as for pies, nothing is attached.
void SkyChart::attach(QAbstractSeries* s, AxisId valueAxisId)
{
    if (m_positionAxis)
        s->attachAxis(m_positionAxis);
    QAbstractAxis* values = valueAxisId == AxisId::Right && m_rightAxis ? m_rightAxis : m_valueAxis;
    if (values)
        s->attachAxis(values);
}

// One mark per point, while positions and tops have entries. Positions and values stay in axis
// units until placeOverlay, and each mark keeps its value axis so that arrangeValueAxis can leave
// room above it.
void SkyChart::addMarks(std::size_t seriesIndex, QAbstractSeries* s, const std::vector<double>& positions,
                        const std::vector<double>& tops)
{
    const ChartSeries& cs = m_description.series[seriesIndex];
    if (!cs.marks.visible)
        return;
    const QFont font = makeFont(cs.marks.font, m_description.font);
    QAbstractAxis* valueAxis = cs.verticalAxis == AxisId::Right && m_rightAxis ? m_rightAxis : m_valueAxis;
    for (std::size_t i = 0; i < cs.points.size() && i < positions.size() && i < tops.size(); ++i)
        m_marks.push_back(
            {positions[i], tops[i], s, valueAxis, markText(cs.points[i]), font, toQColor(cs.marks.font.color)});
}

// All bar series go into one Qt bar series. The first bar series' arrangement holds for all of
// them, with Overlap treated as None. rebuild calls this only when there are bars, so `indexes`
// and m_slots are not empty.
void SkyChart::addBars(const std::vector<std::size_t>& indexes)
{
    const ChartDescription& d = m_description;
    const std::size_t places = m_slots.size();
    const std::size_t count = indexes.size();
    Arrangement arrangement = d.series[indexes.front()].arrangement;
    if (arrangement == Arrangement::Overlap)
        arrangement = Arrangement::None;

    // values[j][k]: bar series j at place k.
    std::vector<std::vector<double>> values(count, std::vector<double>(places, 0.0));
    std::vector<std::vector<std::size_t>> placeOf(count);
    for (std::size_t j = 0; j < count; ++j) {
        const ChartSeries& s = d.series[indexes[j]];
        for (std::size_t p = 0; p < s.points.size(); ++p) {
            // A point lands on the place nearest its position, clamped into 0..places-1; when two
            // points of one series land on one place, the later one wins.
            const double k = std::round(position(pointX(s.points[p], p)));
            const auto place = static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(places - 1)));
            values[j][place] = s.points[p].y;
            placeOf[j].push_back(place);
        }
    }

    // Bars in front of each other: later series drawn over earlier ones, so series j shows only
    // above the tallest later bar. Stacking those visible bands, the last series lowest, draws
    // the same picture with one Qt series (Qt puts separate bar series side by side).
    const bool overlapped = arrangement == Arrangement::None && count > 1;
    // Example at one place: series 0 at 5 and series 1 at 3. Going backwards, series 1 shows 3 and
    // `later` becomes 3, then series 0 shows 5 - 3 = 2. Stacked with series 1 lowest, this draws
    // 0..3 and 3..5, the picture of 5 behind 3.
    std::vector<std::vector<double>> shown = values;
    if (overlapped) {
        for (std::size_t k = 0; k < places; ++k) {
            double later = 0;
            for (std::size_t j = count; j-- > 0;) {
                const double v = values[j][k];
                shown[j][k] = std::max(0.0, v - later);
                later = std::max(later, v);
            }
        }
    }

    QAbstractBarSeries* series = nullptr;
    double width = kBarWidth;
    switch (arrangement) {
    case Arrangement::SideBySide:
        series = m_horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
        width = kSideBySideWidth;
        break;
    case Arrangement::Stacked100:
        series =
            m_horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries) : new QPercentBarSeries;
        break;
    case Arrangement::Stacked:
        series =
            m_horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QStackedBarSeries;
        break;
    // A single series without arrangement is a plain bar series at kBarWidth; overlapping series
    // are stacked.
    default:
        if (overlapped)
            series = m_horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                  : new QStackedBarSeries;
        else
            series = m_horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
        break;
    }
    series->setBarWidth(width);
    for (std::size_t n = 0; n < count; ++n) {
        // Overlapping series are added in reverse, so the last series forms the bottom of each
        // stack.
        const std::size_t j = overlapped ? count - 1 - n : n;
        const ChartSeries& s = d.series[indexes[j]];
        auto* set = new QBarSet(richText(plainText(s.title)));
        for (std::size_t k = 0; k < places; ++k)
            set->append(shown[j][k]);
        set->setBrush(fillBrush(s, m_horizontal));
        const int border = s.borderWidth.value_or(0);
        // Bars with no border width, or 0, get no outline.
        set->setPen(border > 0 ? QPen(faceColor(s).darker(170), border) : QPen(Qt::NoPen));
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    // Qt's own bar labels stay off; marks are drawn by the overlay.
    series->setLabelsVisible(false);
    addSeries(series);
    attach(series, d.series[indexes.front()].verticalAxis);

    // Extents of every bar, in axis units, for the range, the marks and the 3D faces.
    const bool stacked = arrangement == Arrangement::Stacked || arrangement == Arrangement::Stacked100 || overlapped;
    // Every bar counts toward the first bar series' value axis. Adding 0 keeps zero inside the
    // automatic range, so bars grow from zero.
    Range& range = d.series[indexes.front()].verticalAxis == AxisId::Right && m_rightAxis ? m_rightData : m_valueData;
    range.add(0);
    std::vector<std::vector<double>> top(count, std::vector<double>(places, 0.0));
    for (std::size_t k = 0; k < places; ++k) {
        double total = 0;
        for (std::size_t j = 0; j < count; ++j)
            total += std::abs(values[j][k]);
        // Stacked100 scales each place so its absolute values add up to 100: values 1 and 3 become
        // 25 and 75. A place of zeros gets scale 0.
        const double scale = arrangement == Arrangement::Stacked100 ? (total > 0 ? 100.0 / total : 0.0) : 1.0;
        double up = 0;
        double down = 0;
        // `last` is the last series, in stack order, with a non-zero band at this place: the top
        // of the stack, whose end face is drawn in 3D. When not stacked it stays `count`, and
        // every bar gets its end face.
        std::size_t last = count;
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t j = overlapped ? count - 1 - n : n;
            if (stacked && shown[j][k] != 0)
                last = j;
        }
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t j = overlapped ? count - 1 - n : n;
            const double v = shown[j][k] * scale;
            double base = 0;
            double end = v;
            double from = static_cast<double>(k) - width / 2;
            double to = from + width;
            if (stacked) {
                // Positive bands stack upward from `up` and negative ones downward from `down`,
                // each from zero.
                double& edge = v >= 0 ? up : down;
                base = edge;
                end = edge + v;
                edge = end;
                // An overlapping bar's mark sits at the series' own value, not at the end of its
                // visible band.
                top[j][k] = overlapped ? values[j][k] : end;
            } else {
                // Side by side, the place's width is split into `count` sub-bars: width 0.8, two
                // series, place 3 give 2.6..3.0 and 3.0..3.4.
                from += width * static_cast<double>(j) / static_cast<double>(count);
                to = from + width / static_cast<double>(count);
                top[j][k] = v;
            }
            range.add(end);
            // Bars of zero height get no 3D faces.
            if (end != base)
                m_bars.push_back({from, to, base, end, series, faceColor(d.series[indexes[j]]), !stacked || j == last});
        }
    }

    for (std::size_t j = 0; j < count; ++j) {
        std::vector<double> positions;
        std::vector<double> tops;
        for (const std::size_t k : placeOf[j]) {
            double at = static_cast<double>(k);
            // Side-by-side marks sit at the middle of their sub-bar: in the example above, series
            // 1 gets 3 + 0.8 * (-0.5 + 0.75) = 3.2.
            if (arrangement == Arrangement::SideBySide)
                at += width * (-0.5 + (static_cast<double>(j) + 0.5) / static_cast<double>(count));
            positions.push_back(at);
            tops.push_back(top[j][k]);
        }
        addMarks(indexes[j], series, positions, tops);
    }
}

// Each area is filled between an upper and a lower line. Stacked areas share one map keyed by
// position, so a later stacked area starts where the earlier ones ended: y 2 and then y 3 at one
// position give 0..2 and 2..5. Other areas start at 0 and leave the map alone.
void SkyChart::addAreas(const std::vector<std::size_t>& indexes)
{
    const ChartDescription& d = m_description;
    std::map<double, double> stack;
    for (const std::size_t i : indexes) {
        const ChartSeries& s = d.series[i];
        const std::vector<double> positions = positionsOf(s);
        const bool stacked = s.arrangement == Arrangement::Stacked;
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        Range& range = s.verticalAxis == AxisId::Right && m_rightAxis ? m_rightData : m_valueData;
        std::vector<double> tops;
        for (std::size_t p = 0; p < s.points.size(); ++p) {
            const double at = positions[p];
            const double base = stacked ? stack[at] : 0.0;
            const double end = base + s.points[p].y;
            if (stacked)
                stack[at] = end;
            upper->append(m_horizontal ? QPointF(end, at) : QPointF(at, end));
            lower->append(m_horizontal ? QPointF(base, at) : QPointF(at, base));
            range.add(base);
            range.add(end);
            m_positionData.add(at);
            tops.push_back(end);
        }
        // Both lines are given to the area as children, so they are deleted with it.
        auto* area = new QAreaSeries(upper, lower);
        upper->setParent(area);
        lower->setParent(area);
        area->setName(richText(plainText(s.title)));
        // `false`: the gradient of an area always runs vertically.
        area->setBrush(fillBrush(s, false));
        area->setPen(QPen(toQColor(s.color).darker(140), std::max(s.lineWidth, 1)));
        area->setPointsVisible(s.pointMarkers);
        addSeries(area);
        attach(area, s.verticalAxis);
        addMarks(i, area, positions, tops);
    }
}

// Stacking applies only to Line series arranged Stacked, which share one map keyed by position as
// areas do. The points are not put into the series here: they wait in m_deferredPoints until
// fillDeferredPoints, after the labels have settled.
void SkyChart::addLinesAndPoints(const std::vector<std::size_t>& indexes)
{
    const ChartDescription& d = m_description;
    std::map<double, double> stack;
    for (const std::size_t i : indexes) {
        const ChartSeries& s = d.series[i];
        const std::vector<double> positions = positionsOf(s);
        QXYSeries* xy = nullptr;
        if (s.kind == SeriesKind::Line) {
            auto* line = new QLineSeries;
            line->setPen(
                QPen(toQColor(s.color), std::max(s.lineWidth, 1), lineStyle(s.pattern), Qt::RoundCap, Qt::RoundJoin));
            line->setPointsVisible(s.pointMarkers);
            // Markers are at least 6 pixels, else twice the line width plus 2: width 3 gives 8.
            line->setMarkerSize(std::max(6, s.lineWidth * 2 + 2));
            xy = line;
        } else if (s.marker == MarkerStyle::Cross) {
            // Crosses are painted as images at the points of a line that is not drawn: a scatter
            // series makes one graphics item per point, which takes long for thousands.
            auto* crosses = new QLineSeries;
            // The cross image is 7 pixels plus twice the marker width: width 2 gives an 11-pixel
            // image and marker.
            const int size = 7 + 2 * std::max(s.markerWidth, 1);
            crosses->setPen(Qt::NoPen);
            crosses->setMarkerSize(size);
            crosses->setLightMarker(crossMarker(toQColor(s.markerColor), std::max(s.markerWidth, 1), size));
            xy = crosses;
        } else {
            auto* points = new QScatterSeries;
            points->setMarkerSize(7);
            points->setBrush(toQColor(s.color));
            points->setPen(QPen(toQColor(s.color).darker(150), 1));
            xy = points;
        }
        xy->setColor(toQColor(s.color));
        // Cross points take the marker colour, replacing the series colour set just before.
        if (s.kind == SeriesKind::Point && s.marker == MarkerStyle::Cross)
            xy->setColor(toQColor(s.markerColor));
        xy->setName(richText(plainText(s.title)));
        const bool stacked = s.kind == SeriesKind::Line && s.arrangement == Arrangement::Stacked;
        Range& range = s.verticalAxis == AxisId::Right && m_rightAxis ? m_rightData : m_valueData;
        std::vector<double> tops;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(s.points.size()));
        for (std::size_t p = 0; p < s.points.size(); ++p) {
            const double at = positions[p];
            double v = s.points[p].y;
            if (stacked) {
                v += stack[at];
                stack[at] = v;
            }
            points.append(m_horizontal ? QPointF(v, at) : QPointF(at, v));
            range.add(v);
            m_positionData.add(at);
            tops.push_back(v);
        }
        addSeries(xy);
        attach(xy, s.verticalAxis);
        m_deferredPoints.emplace_back(xy, std::move(points));
        addMarks(i, xy, positions, tops);
    }
}

void SkyChart::addPies(const std::vector<std::size_t>& indexes)
{
    const ChartDescription& d = m_description;
    const double n = static_cast<double>(indexes.size());
    for (std::size_t j = 0; j < indexes.size(); ++j) {
        const ChartSeries& s = d.series[indexes[j]];
        auto* pie = new QPieSeries;
        pie->setName(richText(plainText(s.title)));
        pie->setHorizontalPosition((static_cast<double>(j) + 0.5) / n);
        pie->setPieSize((s.marks.visible ? 0.62 : 0.8) / n);
        const QFont font = makeFont(s.marks.font, d.font);
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const ChartPoint& p = s.points[i];
            const QColor color = p.color ? toQColor(*p.color) : sliceColor(i);
            // Negative values count as empty slices; the slice label is the point's mark text.
            auto* slice = new QPieSlice(richText(markText(p)), std::max(p.y, 0.0));
            if (s.slicePatterns) {
                // Patterns repeat after seven slices. Solid entries keep the plain colour; the
                // others hatch a darker shade over white.
                const FillPattern pattern = kPatternStyles[i % 7];
                slice->setBrush(pattern == FillPattern::Solid ? QBrush(color)
                                                              : patternBrush(pattern, color.darker(130), Qt::white));
            } else {
                slice->setBrush(color);
            }
            slice->setPen(QPen(Qt::white, 1));
            slice->setLabelVisible(s.marks.visible);
            // Every labelled slice is remembered, so thinPieLabels can hide and show its label
            // again on each settle.
            if (s.marks.visible)
                m_pieLabels.insert(slice);
            slice->setLabelFont(font);
            slice->setLabelColor(toQColor(s.marks.font.color));
            slice->setLabelPosition(QPieSlice::LabelOutside);
            slice->setLabelArmLengthFactor(0.12);
            pie->append(slice);
        }
        addSeries(pie);
    }
}

// Works on QValueAxis only, which includes category axes but not logarithmic ones. With bar slots
// the range is -0.5..places - 0.5, half a place beyond the outer bars.
void SkyChart::setPositionRange()
{
    auto* axis = qobject_cast<QValueAxis*>(m_positionAxis);
    if (!axis)
        return;
    const ChartAxis& b = m_description.bottom();
    if (!m_slots.empty()) {
        m_positionMin = -0.5;
        m_positionMax = static_cast<double>(m_slots.size()) - 0.5;
    } else {
        // Without slots, the range covers the data and the label positions. It is automatic unless
        // the axis has a fixed end and there are no labels; empty data gives 0..1.
        Range data = m_positionData;
        for (const Label& l : m_labelCandidates)
            data.add(l.position);
        m_positionMin = b.automaticMinimum || !m_labelCandidates.empty() ? (data.any ? data.lo : 0) : b.minimum;
        m_positionMax = b.automaticMaximum || !m_labelCandidates.empty() ? (data.any ? data.hi : 1) : b.maximum;
        // Equal ends are widened to one unit around them: one point at 4 gives 3.5..4.5.
        if (!(m_positionMax > m_positionMin)) {
            m_positionMin -= 0.5;
            m_positionMax = m_positionMin + 1;
        }
    }
    // Only a category axis takes the range here; plain value axes get theirs in arrangeValueAxis.
    if (qobject_cast<QCategoryAxis*>(axis)) {
        axis->setRange(m_positionMin, m_positionMax);
        static_cast<QCategoryAxis*>(axis)->setStartValue(m_positionMin - 1);
    }
}

// Logarithmic axes only. The low end comes from the smallest value if it is positive, else from a
// tenth of the highest, else 1. The high end comes from the highest value if it is positive, else
// 10. A non-positive fixed end counts as automatic, and automatic ends round outward to powers of
// ten: data 3..420 gives 1..1000.
void SkyChart::setLogRanges()
{
    auto logRange = [](QAbstractAxis* axis, const ChartAxis& a, const Range& data) {
        auto* log = qobject_cast<QLogValueAxis*>(axis);
        if (!log)
            return;
        const double lo = data.any && data.lo > 0 ? data.lo : (data.any && data.hi > 0 ? data.hi / 10 : 1);
        const double hi = data.any && data.hi > 0 ? data.hi : 10;
        double min = a.automaticMinimum || a.minimum <= 0 ? std::pow(10.0, std::floor(std::log10(lo))) : a.minimum;
        double max = a.automaticMaximum || a.maximum <= 0 ? std::pow(10.0, std::ceil(std::log10(hi))) : a.maximum;
        // Ends that meet span one decade: data 5..5 rounds to 1..1, so max becomes 10.
        if (!(max > min))
            max = min * 10;
        log->setRange(min, max);
    };
    logRange(m_valueAxis, m_description.left(), m_valueData);
    logRange(m_rightAxis, m_description.right(), m_rightData);
    if (m_positionAxis && !qobject_cast<QCategoryAxis*>(m_positionAxis))
        logRange(m_positionAxis, m_description.bottom(), m_positionData);
}

// Markers with an empty label, for series without a title, are hidden.
void SkyChart::setupLegend()
{
    const ChartLegend& l = m_description.legend;
    QLegend* lg = legend();
    lg->setVisible(l.visible);
    lg->setAlignment(legendAlign(l.alignment));
    lg->setFont(makeFont(l.font, m_description.font));
    lg->setLabelColor(toQColor(l.font.color));
    lg->setShowToolTips(true);
    for (QLegendMarker* marker : lg->markers())
        marker->setVisible(!marker->label().isEmpty());
    // For series titles, a pie shows one entry instead of one per slice. The n-th Qt pie is
    // matched to the n-th pie of the description, the order in which addPies added them. Its first
    // marker takes the pie's title and series colour, and the others are hidden.
    if (l.content != LegendContent::SeriesTitles)
        return;
    // A pie's entry is its title, not its slices.
    std::size_t pieIndex = 0;
    for (QAbstractSeries* s : series()) {
        auto* pie = qobject_cast<QPieSeries*>(s);
        if (!pie)
            continue;
        while (pieIndex < m_description.series.size() && m_description.series[pieIndex].kind != SeriesKind::Pie)
            ++pieIndex;
        if (pieIndex >= m_description.series.size())
            break;
        const ChartSeries& cs = m_description.series[pieIndex++];
        const QList<QLegendMarker*> markers = lg->markers(pie);
        for (qsizetype i = 0; i < markers.size(); ++i) {
            markers[i]->setVisible(i == 0 && !cs.title.empty());
            if (i == 0) {
                markers[i]->setLabel(richText(plainText(cs.title)));
                markers[i]->setBrush(toQColor(cs.color));
            }
        }
    }
}

// m_arranging keeps a call made while arranging from starting a second round. Each step reports
// whether it changed something that affects the layout; after a change the layout is redone, so
// the next pass measures the new plot area. At most four passes are made, and the loop stops at
// the first pass without a change.
void SkyChart::settleLabels()
{
    if (m_building || m_arranging)
        return;
    m_arranging = true;
    for (int pass = 0; pass < 4; ++pass) {
        bool changed = false;
        changed |=
            arrangeValueAxis(qobject_cast<QValueAxis*>(m_valueAxis), m_description.left(), m_valueData, !m_horizontal);
        changed |=
            arrangeValueAxis(qobject_cast<QValueAxis*>(m_rightAxis), m_description.right(), m_rightData, !m_horizontal);
        if (!qobject_cast<QCategoryAxis*>(m_positionAxis))
            changed |= arrangeValueAxis(qobject_cast<QValueAxis*>(m_positionAxis), m_description.bottom(),
                                        m_positionData, m_horizontal);
        changed |= arrangePositionLabels();
        changed |= fitAxisTitles();
        changed |= fitLegend();
        if (!changed)
            break;
        layout()->invalidate();
        layout()->activate();
    }
    // These steps need final pixel positions, so they run once, after the passes.
    fillDeferredPoints();
    placeOverlay();
    thinPieLabels();
    m_arranging = false;
}

// The points are put in all at once per series. The deferred entries follow the description's
// order of line and point series, which lets the loop pair them up for colours of single points.
void SkyChart::fillDeferredPoints()
{
    for (auto& [series, points] : m_deferredPoints)
        series->replace(points);
    // Colours of single points need the points.
    std::size_t next = 0;
    for (const ChartSeries& s : m_description.series) {
        if (s.kind != SeriesKind::Line && s.kind != SeriesKind::Point)
            continue;
        if (next >= m_deferredPoints.size())
            break;
        QXYSeries* xy = m_deferredPoints[next++].first;
        for (std::size_t p = 0; p < s.points.size(); ++p)
            if (s.points[p].color)
                xy->setPointConfiguration(static_cast<int>(p), QXYSeries::PointConfiguration::Color,
                                          toQColor(*s.points[p].color));
    }
    // Cleared so that later settles do not put the points in again.
    m_deferredPoints.clear();
}

// An axis title longer than its axis is drawn smaller (down to 7 points) rather than cut off.
bool SkyChart::fitAxisTitles()
{
    // Nothing is fitted while the plot area is under 20 pixels in either direction, as before the
    // first layout.
    const QRectF area = plotArea();
    if (area.width() < 20 || area.height() < 20)
        return false;
    bool changed = false;
    const auto fit = [&](QAbstractAxis* axis, const ChartAxis& a, bool vertical) {
        if (!axis || a.title.empty())
            return;
        const double room = (vertical ? area.height() : area.width()) - 4;
        const QStringList lines = plainText(a.title).split(QLatin1Char('\n'));
        const auto widest = [&lines](const QFont& f) {
            const QFontMetricsF metrics(f);
            double w = 0;
            for (const QString& line : lines)
                w = std::max(w, metrics.horizontalAdvance(line));
            return w;
        };
        // Each call starts from the configured size, so a title can grow back when the axis grows.
        // It shrinks one point at a time until its widest line fits the axis length less 4, or 7
        // points is reached.
        QFont font = makeFont(a.titleFont, m_description.font);
        while (widest(font) > room && font.pointSizeF() > 7)
            font.setPointSizeF(std::max(7.0, font.pointSizeF() - 1));
        if (font != axis->titleFont()) {
            axis->setTitleFont(font);
            changed = true;
        }
    };
    fit(m_valueAxis, m_description.left(), !m_horizontal);
    fit(m_rightAxis, m_description.right(), !m_horizontal);
    fit(m_positionAxis, m_description.bottom(), m_horizontal);
    return changed;
}

// Qt gives every entry of a legend above or below the chart an equal share of its width and cuts
// off a longer text; the legend is drawn smaller (down to 8 points) until the longest fits.
bool SkyChart::fitLegend()
{
    // Only legends at the top or bottom are fitted.
    const ChartLegend& l = m_description.legend;
    QLegend* lg = legend();
    if (!l.visible || (l.alignment != LegendAlignment::Top && l.alignment != LegendAlignment::Bottom))
        return false;
    QStringList texts;
    for (QLegendMarker* marker : lg->markers())
        if (marker->isVisible())
            texts << QTextDocumentFragment::fromHtml(marker->label()).toPlainText();
    if (texts.isEmpty())
        return false;
    // Each entry needs its text width plus one font height for the marker plus 24 within its
    // share: a chart 624 pixels wide with 4 entries gives each 150.
    const double share = (size().width() - 24) / static_cast<double>(texts.size());
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        double widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        return widest + metrics.height() + 24 <= share;
    };
    // Starts from the configured font every time, so the legend grows back when there is room.
    QFont font = makeFont(l.font, m_description.font);
    while (!fits(font) && font.pointSizeF() > 8)
        font.setPointSizeF(std::max(8.0, font.pointSizeF() - 1));
    if (font == lg->font())
        return false;
    lg->setFont(font);
    return true;
}

// Null and category axes are left alone. Before the plot area is laid out (under 20 pixels), 60 %
// of the chart's height or 70 % of its width stands in for the axis length.
bool SkyChart::arrangeValueAxis(QValueAxis* axis, const ChartAxis& a, const Range& data, bool vertical)
{
    if (!axis || qobject_cast<QCategoryAxis*>(axis))
        return false;
    const QRectF area = plotArea();
    double length = vertical ? area.height() : area.width();
    if (length < 20)
        length = vertical ? size().height() * 0.6 : size().width() * 0.7;
    // Automatic ends follow the data, with 0..1 for no data.
    double lo = a.automaticMinimum ? (data.any ? data.lo : 0) : a.minimum;
    double hi = a.automaticMaximum ? (data.any ? data.hi : 1) : a.maximum;
    // An empty or reversed range is widened by 10 % of the end's size, or by 1 at zero. It widens
    // upward, unless only the minimum is automatic: lo = hi = 50 gives 50..55.
    if (!(hi > lo)) {
        if (a.automaticMaximum || !a.automaticMinimum)
            hi = lo + (lo != 0 ? std::abs(lo) * 0.1 : 1);
        else
            lo = hi - (hi != 0 ? std::abs(hi) * 0.1 : 1);
    }
    // Room above the highest point for its mark.
    if (a.automaticMaximum && axis != m_positionAxis) {
        double extent = 0;
        for (const Mark& m : m_marks) {
            if (m.valueAxis != axis)
                continue;
            const QFontMetricsF markMetrics(m.font);
            const QStringList lines = m.text.split(QLatin1Char('\n'));
            double w = 0;
            for (const QString& line : lines)
                w = std::max(w, markMetrics.horizontalAdvance(line));
            extent = std::max(extent, vertical ? markMetrics.height() * static_cast<double>(lines.size()) + 2 : w + 6);
        }
        if (extent > 0) {
            const double share = std::min(0.4, (extent + 8 + (m_look.threeD ? 10 : 0)) / length);
            hi += (hi - lo) * share / (1 - share);
        }
    }
    const double span = hi - lo;
    const QFontMetricsF fm(axis->labelsFont());
    // How many ticks fit when each label takes `extent` pixels; at most 10 unless the axis has a
    // fixed increment.
    auto ticksFor = [&](double extent) {
        int most = std::max(1, static_cast<int>(length / std::max(extent, 1.0)));
        if (a.increment <= 0)
            most = std::min(most, 10);
        return most;
    };
    auto format = [](double step) { return QStringLiteral("%.%1f").arg(stepDecimals(step)); };
    // The wider of the two ends written with the step's decimals, plus three average characters of
    // air.
    auto widest = [&](double step) {
        const int decimals = stepDecimals(step);
        return std::max(fm.horizontalAdvance(QString::number(lo, 'f', decimals)),
                        fm.horizontalAdvance(QString::number(hi, 'f', decimals))) +
               fm.averageCharWidth() * 3;
    };
    // Vertical labels take 1.6 font heights each. Horizontal widths depend on the decimals, which
    // depend on the step, so a first step is found from the configured increment and the step is
    // then worked out again with its own label widths.
    double step = tickStep(span, a.increment, ticksFor(vertical ? fm.height() * 1.6 : widest(a.increment)));
    if (!vertical)
        step = tickStep(span, a.increment, ticksFor(widest(step)));
    // Automatic ends round outward to multiples of the step, and the 1e-9 keeps an exact multiple
    // from gaining a step: 3..111.1 with step 20 gives 0..120.
    const double min = a.automaticMinimum ? std::floor(lo / step + 1e-9) * step : lo;
    double max = a.automaticMaximum ? std::ceil(hi / step - 1e-9) * step : hi;
    if (!(max > min))
        max = min + step;
    const QString labelFormat = format(step);
    // An unchanged axis reports false, which lets the settling loop end.
    if (axis->min() == min && axis->max() == max && axis->tickType() == QValueAxis::TicksDynamic &&
        axis->tickInterval() == step && axis->labelFormat() == labelFormat)
        return false;
    axis->setRange(min, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts the ticks on multiples of the step.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(labelFormat);
    return true;
}

// Category axes only.
bool SkyChart::arrangePositionLabels()
{
    auto* axis = qobject_cast<QCategoryAxis*>(m_positionAxis);
    if (!axis)
        return false;
    const ChartAxis& b = m_description.bottom();
    const QRectF area = plotArea();
    const bool vertical = m_horizontal;
    const double span = m_positionMax - m_positionMin;
    const QFontMetricsF fm(axis->labelsFont());
    const double eps = 1e-9 * std::max(1.0, std::abs(span));

    std::vector<const Label*> candidates;
    double lastX = 0;
    // Labels outside the range are dropped. With an increment on the bottom axis, a label closer
    // in x than the increment to the last kept one is skipped: increment 7 over daily x keeps one
    // label per week.
    for (const Label& l : m_labelCandidates) {
        if (l.position < m_positionMin - eps || l.position > m_positionMax + eps)
            continue;
        if (b.increment > 0 && !candidates.empty() && l.x < lastX + b.increment - eps)
            continue;
        candidates.push_back(&l);
        lastX = l.x;
    }
    // A label on the right end of a horizontal axis is centred on the plot's edge, so half of it
    // sticks out and the picture would cut it off ("Saturday" on the weekday lines): while that
    // label is shown, the right margin grows to hold it and the labels share the narrower axis.
    const bool lastOnEdge = !vertical && !candidates.empty() && candidates.back()->position >= m_positionMax - eps;
    int edgeMargin = kMargins.right();
    if (lastOnEdge) {
        double lastWidth = 0;
        for (const QString& line : candidates.back()->text.split(QLatin1Char('\n')))
            lastWidth = std::max(lastWidth, fm.horizontalAdvance(line.trimmed()));
        const double besideMargin = size().width() - area.right() - margins().right();
        edgeMargin = std::max(edgeMargin, static_cast<int>(std::ceil(lastWidth / 2 + 2 - besideMargin)));
    }
    // The plot width once the right margin is changed: each extra pixel of margin takes one from
    // the plot.
    const auto widthWith = [&](int rightMargin) { return area.width() - (rightMargin - margins().right()); };

    std::vector<double> shares;
    std::vector<double> extents; // as the text stands, for the overlap rule
    std::vector<double> drawn;   // trimmed, as Qt draws it
    for (const Label* l : candidates) {
        // Where a label sits along the axis, from 0 to 1; with a zero span every label sits in the
        // middle.
        shares.push_back(span > 0 ? (l->position - m_positionMin) / span : 0.5);
        const QStringList lines = l->text.split(QLatin1Char('\n'));
        double extent = 0;
        double trimmed = 0;
        for (const QString& line : lines) {
            extent = std::max(extent, fm.horizontalAdvance(line));
            trimmed = std::max(trimmed, fm.horizontalAdvance(line.trimmed()));
        }
        const double height = fm.height() * static_cast<double>(lines.size());
        extents.push_back(vertical ? height : extent);
        drawn.push_back(vertical ? height : trimmed);
    }
    // The wider edge margin applies only while the set includes the last candidate.
    const auto marginFor = [&](const std::vector<std::size_t>& labels) {
        return lastOnEdge && !labels.empty() && labels.back() + 1 == candidates.size() ? edgeMargin : kMargins.right();
    };
    const auto centresWith = [&](int rightMargin) {
        std::vector<double> centres;
        const double width = widthWith(rightMargin);
        for (const double share : shares)
            centres.push_back(vertical ? area.bottom() - share * area.height() : area.left() + share * width);
        return centres;
    };
    // The right margin takes one of two values, so the centres are worked out once for each.
    const std::vector<double> plainCentres = centresWith(kMargins.right());
    const std::vector<double> edgeCentres = centresWith(edgeMargin);
    const auto centresFor = [&](int rightMargin) -> const std::vector<double>& {
        return rightMargin == edgeMargin ? edgeCentres : plainCentres;
    };
    const auto strided = [&](std::size_t stride) {
        std::vector<std::size_t> every;
        for (std::size_t i = 0; i < candidates.size(); i += stride)
            every.push_back(i);
        return every;
    };
    // thinLabels keeps a subset of labels that do not overlap; when it keeps all of them, the set
    // is overlap-free.
    const auto overlapFree = [&](const std::vector<std::size_t>& labels) {
        const std::vector<double>& centres = centresFor(marginFor(labels));
        std::vector<double> c;
        std::vector<double> e;
        for (const std::size_t i : labels) {
            c.push_back(centres[i]);
            e.push_back(extents[i]);
        }
        return thinLabels(c, e).size() == labels.size();
    };
    std::vector<std::size_t> kept;
    // Where overlapping labels may be dropped on a horizontal axis, Qt's shortening is off and
    // every k-th label is shown, the first one included, with the smallest k whose labels keep
    // apart; Qt would otherwise cut each label to an equal share of the axis ("Thur...").
    const bool ownSpacing = b.dropOverlappingLabels && !vertical;
    // The truncation setting is written only when it differs.
    if (axis->truncateLabels() == ownSpacing)
        axis->setTruncateLabels(!ownSpacing);
    if (ownSpacing) {
        kept = strided(1);
        // The stride grows until the labels keep apart; stride `count` keeps only the first label.
        for (std::size_t stride = 2; !overlapFree(kept) && stride <= candidates.size(); ++stride)
            kept = strided(stride);
    } else {
        if (b.dropOverlappingLabels)
            kept = thinLabels(centresFor(edgeMargin), extents);
        else
            kept = strided(1);
        // Qt shortens every label of a category axis to an equal share of the axis (its length
        // over the label count + 1, less padding). When the labels do not fit their shares, every
        // k-th label is shown instead, the first one included, with the smallest k that fits.
        const auto fits = [&](const std::vector<std::size_t>& labels) {
            const double length = vertical ? area.height() : widthWith(marginFor(labels));
            double widest = 0;
            for (const std::size_t i : labels)
                widest = std::max(widest, drawn[i]);
            // Example: an axis of 600 pixels with 5 labels gives each 600 / 6 = 100; a widest
            // label of 80 plus 12 of padding fits.
            return labels.size() <= 1 || widest + kQtLabelPadding <= length / static_cast<double>(labels.size() + 1);
        };
        for (std::size_t stride = 2; !fits(kept) && stride <= candidates.size(); ++stride) {
            std::vector<std::size_t> every = strided(stride);
            // When overlapping labels may be dropped, a strided set replaces `kept` only if it has
            // no overlaps either.
            if (!b.dropOverlappingLabels || overlapFree(every))
                kept = std::move(every);
        }
    }
    const int rightMargin = marginFor(kept);
    std::vector<const Label*> shown;
    for (const std::size_t i : kept)
        shown.push_back(candidates[i]);
    // The stable sort keeps the candidate order among equal positions, and only the first label at
    // each position is used.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Label* x, const Label* y) { return x->position < y->position; });

    QStringList plain;
    QStringList html;
    std::vector<double> at;
    for (const Label* l : shown) {
        if (!at.empty() && l->position <= at.back())
            continue;
        QStringList lines = l->text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.trimmed();
        QString text = richText(lines.join(QLatin1Char('\n')));
        // Category labels must be unique in a QCategoryAxis, so a repeated text gets zero-width
        // spaces appended until it differs.
        while (html.contains(text))
            text += kZeroWidthSpace;
        plain << l->text;
        html << text;
        at.push_back(l->position);
    }
    // The margin is applied even when the labels stay as they were, and its change alone counts as
    // a change.
    const bool marginChanged = rightMargin != margins().right();
    if (marginChanged) {
        QMargins m = margins();
        m.setRight(rightMargin);
        setMargins(m);
    }
    if (plain == m_shownLabels && axis->categoriesLabels() == html)
        return marginChanged;
    // All old categories are removed before the new ones are appended at their positions.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    for (qsizetype i = 0; i < html.size(); ++i)
        axis->append(html[i], at[static_cast<std::size_t>(i)]);
    m_shownLabels = plain;
    return true;
}

// Each label's box is estimated where Qt draws it: at the end of an arm from the slice's middle,
// reaching right of the arm's end on the right half and left of it on the left half. Larger slices
// are handled first and keep their place. Slices of zero angle never show a label. Every
// remembered label is shown again when its box is free.
void SkyChart::thinPieLabels()
{
    // Qt puts an outside label at the end of an arm from the slice's middle and never checks its
    // neighbours: of labels that would overlap, the one of the larger slice is kept.
    const QRectF area = plotArea();
    for (QAbstractSeries* s : series()) {
        auto* pie = qobject_cast<QPieSeries*>(s);
        if (!pie)
            continue;
        // pieSize is a share of the plot area's shorter side.
        const double radius = std::min(area.width(), area.height()) * pie->pieSize() / 2;
        const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                             area.top() + area.height() * pie->verticalPosition());
        QList<QPieSlice*> slices = pie->slices();
        std::stable_sort(slices.begin(), slices.end(),
                         [](const QPieSlice* a, const QPieSlice* b) { return a->angleSpan() > b->angleSpan(); });
        std::vector<QRectF> taken;
        for (QPieSlice* slice : slices) {
            if (!m_pieLabels.contains(slice))
                continue;
            // Qt's pie angles are degrees clockwise from twelve o'clock, so sin gives x and -cos
            // gives y.
            const double angle = (slice->startAngle() + slice->angleSpan() / 2) * M_PI / 180.0;
            const QPointF edge = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius;
            const QPointF arm =
                edge + QPointF(std::sin(angle), -std::cos(angle)) * radius * slice->labelArmLengthFactor();
            const QFontMetricsF fm(slice->labelFont());
            const double width = fm.horizontalAdvance(slice->label());
            const QRectF box = angle < M_PI ? QRectF(arm.x(), arm.y() - fm.height(), width, fm.height())
                                            : QRectF(arm.x() - width, arm.y() - fm.height(), width, fm.height());
            const bool free = slice->angleSpan() > 0 && std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) {
                                  return t.intersects(box);
                              });
            slice->setLabelVisible(free);
            if (free)
                taken.push_back(box);
        }
    }
}

// In 3D, each bar's pixel rectangle gets faces pushed right and up by 30 % of its thickness, kept
// within 2..10 pixels: a bar 20 pixels wide gets 6. A vertical bar always gets its side face and a
// top face only on its stack's end; horizontal bars swap the two. The deepest face also moves
// marks further out.
void SkyChart::placeOverlay()
{
    std::vector<ChartOverlay::Face> faces;
    std::vector<ChartOverlay::Text> texts;
    double depth = 0;
    if (m_look.threeD) {
        for (const BarBox& bar : m_bars) {
            const QRectF r =
                QRectF(pixel(bar.from, bar.base, bar.series), pixel(bar.to, bar.top, bar.series)).normalized();
            const double d = std::clamp((m_horizontal ? r.height() : r.width()) * 0.3, 2.0, 10.0);
            depth = std::max(depth, d);
            const QPointF off(d, -d);
            const bool topFace = !m_horizontal ? bar.endFace : true;
            const bool sideFace = m_horizontal ? bar.endFace : true;
            if (topFace)
                faces.push_back({QPolygonF({r.topLeft(), r.topLeft() + off, r.topRight() + off, r.topRight()}),
                                 bar.color.lighter(125)});
            if (sideFace)
                faces.push_back({QPolygonF({r.topRight(), r.topRight() + off, r.bottomRight() + off, r.bottomRight()}),
                                 bar.color.darker(135)});
        }
    }
    const QRectF bounds(QPointF(0, 0), size());
    std::vector<QRectF> taken;
    for (const Mark& m : m_marks) {
        const QPointF anchor = pixel(m.position, m.value, m.series);
        // Anchors with no finite pixel are skipped.
        if (!std::isfinite(anchor.x()) || !std::isfinite(anchor.y()))
            continue;
        const QFontMetricsF fm(m.font);
        const QStringList lines = m.text.split(QLatin1Char('\n'));
        double w = 0;
        for (const QString& line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        const QSizeF box(w + 6, fm.height() * static_cast<double>(lines.size()) + 2);
        // A mark's box sits 6 pixels plus the face depth above its anchor, or right of it for
        // horizontal bars. It is then pushed inside the chart, pinned to the left or top edge when
        // larger than the chart.
        QRectF r = m_horizontal
                       ? QRectF(QPointF(anchor.x() + 6 + depth, anchor.y() - box.height() / 2), box)
                       : QRectF(QPointF(anchor.x() - box.width() / 2, anchor.y() - 6 - depth - box.height()), box);
        r.moveLeft(std::clamp(r.left(), bounds.left(), std::max(bounds.left(), bounds.right() - r.width())));
        r.moveTop(std::clamp(r.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - r.height())));
        // A mark that overlaps one already kept is dropped, so earlier marks in m_marks win.
        if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(r); }))
            continue;
        taken.push_back(r);
        texts.push_back({r, anchor, m.text, m.font, m.color});
    }
    // The overlay covers the whole chart, so marks pushed to the edges stay inside its bounds.
    m_overlay->set(bounds, std::move(faces), std::move(texts));
}

} // namespace skyledger
