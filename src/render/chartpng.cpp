/*
 * Draws a chart without a window by placing a SkyChart item in a temporary QGraphicsScene and
 * painting that scene into a QImage. chartPictureSize decides the size, renderChartImage draws,
 * and renderChartPng combines both and writes the PNG. The picture is encoded into memory and
 * passed to writeFileAtomic as bytes. Each failure, whether no QApplication, an impossible size,
 * an unreadable existing picture or a failed encode, throws Error.
 */
#include "render/chartpng.h"

#include "base/errors.h"
#include "base/files.h"
#include "render/qtext.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace skyledger {

namespace {

// This limit on each side is checked before the image is allocated.
constexpr int kLargestSide = 20000;

void requireApplication()
{
    // The qobject_cast succeeds only for a QApplication, so a bare QCoreApplication or
    // QGuiApplication is refused here.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Error("Charts can only be drawn while a QApplication exists");
}

void makeWhiteTransparent(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask ignores the alpha byte, so only pixels whose colour is exactly pure white
            // become fully transparent. Near-white antialiased edges keep their colour.
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF)
                line[x] = 0;
        }
    }
}

} // namespace

QImage renderChartImage(const ChartDescription& chart, const ChartLook& look, QSize size)
{
    requireApplication();
    // A default QSize is invalid, so callers that pass none get the description's own width and
    // height.
    if (!size.isValid())
        size = QSize(chart.width, chart.height);
    if (size.width() < 1 || size.height() < 1 || size.width() > kLargestSide || size.height() > kLargestSide)
        throw Error("A chart of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                    " pixels cannot be drawn");

    QGraphicsScene scene;
    // The item is created with new because the scene takes it over in addItem and deletes it when
    // the scene goes out of scope.
    auto* sky = new SkyChart;
    sky->setLook(look);
    sky->setDescription(chart);
    scene.addItem(sky);
    sky->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    sky->settle();

    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        throw Error("Not enough memory for a chart of " + std::to_string(size.width()) + " x " +
                    std::to_string(size.height()) + " pixels");
    // The image is filled with the chart's background colour first, so any area the scene leaves
    // unpainted matches the chart.
    image.fill(sky->backgroundBrush().color());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    scene.render(&painter, area, area);
    // The painter must end before the pixels are edited or the format is converted below.
    painter.end();

    if (chart.transparentWhite)
        makeWhiteTransparent(image);
    else
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

QSize chartPictureSize(const ChartDescription& chart, const fs::path& png)
{
    std::error_code ec;
    // The error_code overload means a missing or inaccessible file simply falls back to the
    // description's size instead of throwing.
    if (!chart.resizeToExistingImage || !fs::is_regular_file(png, ec))
        return QSize(chart.width, chart.height);
    QImageReader reader(fromPath(png));
    // The format is detected from the file's bytes, so a picture saved under a wrong extension
    // still gives its size.
    reader.setDecideFormatFromContent(true);
    const QImage existing = reader.read();
    if (existing.isNull())
        throw Error("Cannot read the picture " + png.string() + ": " + reader.errorString().toStdString());
    return existing.size();
}

void renderChartPng(const ChartDescription& chart, const fs::path& png, const ChartLook& look)
{
    if (png.empty())
        throw Error("No file name for the chart picture");
    const QImage image = renderChartImage(chart, look, chartPictureSize(chart, png));
    // The PNG is encoded into memory first, so a failed encode throws before the target file is
    // touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Error("Cannot write file " + png.string() + ": " + writer.errorString().toStdString());
    writeFileAtomic(png, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace skyledger
