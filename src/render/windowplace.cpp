#include "render/windowplace.h"

#include "settings/formposition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <optional>

namespace skyledger {

namespace {

QRect screenArea(const QWidget* window, bool available)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1280, 800);
    return available ? screen->availableGeometry() : screen->geometry();
}

// The frame's extra height: known once the window manager has framed the window, else the
// title bar of the style as an estimate.
long frameExtraHeight(const QWidget* window)
{
    const long known = window->frameGeometry().height() - window->geometry().height();
    if (known > 0)
        return known;
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
}

// How far the frame of the window reaches above and left of its client area while the window
// is neither maximised nor minimised. Window managers frame a maximised window differently (no
// border), and a new frame size moves pos() without a move event, so it is read as the window
// leaves that state.
class NormalPlace : public QObject {
public:
    NormalPlace(QWidget* window, const QRect& restored) : QObject(window), m_window(window), m_restored(restored)
    {
        setObjectName(QStringLiteral("skyledgerNormalPlace"));
        window->installEventFilter(this);
    }
    std::optional<QPoint> frameOffset() const { return m_offset; }
    // The place set at the start, for a window that was never shown otherwise than maximised.
    QRect restored() const { return m_restored; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
            if (!(old & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) && m_window->isVisible() &&
                m_window->frameGeometry() != m_window->geometry())
                m_offset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QRect m_restored;
    std::optional<QPoint> m_offset;
};

NormalPlace* normalPlace(const QWidget* window)
{
    return window->findChild<NormalPlace*>(QStringLiteral("skyledgerNormalPlace"), Qt::FindDirectChildrenOnly);
}

} // namespace

bool restoreWindowPlace(QWidget* window, std::string_view section, const fs::path& settingsFile)
{
    const QRect area = screenArea(window, false);
    const QPoint at = window->pos();
    const QSize size = window->size();
    WindowGeometry g = restoreFormPosition(settingsFile, section, {size.width(), size.height(), at.x(), at.y()},
                                           area.width(), area.height());
    const QRect available = screenArea(window, true);
    g.top -= available.top();
    g = keepInsideScreen(g, frameExtraHeight(window), available.bottom() + 1 - available.top());
    g.top += available.top();
    window->resize(static_cast<int>(g.width), static_cast<int>(g.height));
    // Never placed before: the window manager (a dialog: Qt, centred on its parent) places it.
    const IniFile ini(settingsFile);
    if (ini.hasKey(section, "Left") || ini.hasKey(section, "Top"))
        window->move(static_cast<int>(g.left), static_cast<int>(g.top));
    if (!normalPlace(window))
        new NormalPlace(window, QRect(window->pos(), window->size()));
    return restoreFormMaximized(settingsFile, section);
}

void saveWindowPlace(const QWidget* window, std::string_view section, const fs::path& settingsFile)
{
    const bool maximized = window->isMaximized() || window->isFullScreen();
    QRect place(window->pos(), window->size());
    if (const QRect normalGeometry = window->normalGeometry(); maximized && normalGeometry.isValid()) {
        // The normal geometry is the client area's; the frame of the normal window around it.
        const NormalPlace* normal = normalPlace(window);
        if (normal && normal->frameOffset())
            place = QRect(normalGeometry.topLeft() - *normal->frameOffset(), normalGeometry.size());
        else if (normal)
            place = normal->restored();
        else
            place = QRect(normalGeometry.topLeft() - (window->geometry().topLeft() - window->frameGeometry().topLeft()),
                          normalGeometry.size());
    }
    saveFormPosition(settingsFile, section, {place.width(), place.height(), place.x(), place.y()}, maximized);
}

void keepFrameOnScreen(QWidget* window)
{
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    const QRect available = screenArea(window, true);
    const QRect frame = window->frameGeometry();
    if (frame.bottom() <= available.bottom() || frame.top() <= available.top())
        return;
    const int up = std::min(frame.bottom() - available.bottom(), frame.top() - available.top());
    window->move(window->pos() - QPoint(0, up));
}

} // namespace skyledger
