// Screenshots of the desktop program as a window manager frames it: the whole screen with the
// main window, and with each dialog over it. Run on an X display with a window manager
// (tools/screenshots.sh starts Xvfb and openbox for it):
//   gui_desktop_screenshots --home DIR OUTDIR
#include "dialogs/charttypedialog.h"
#include "dialogs/fieldselectiondialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/yearpagesdialog.h"
#include "menus/summarymenu.h"
#include "render/chartwindow.h"
#include "render/qtext.h"
#include "chart/datecharts.h"
#include "mainwindow.h"
#include "startoptions.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace skyledger;

namespace {

// Ten rounds of event processing, each followed by a 50 ms wait, give about half a second for the
// window manager to map, frame and paint a window before it is grabbed.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(50);
    }
}

// The whole screen, or the frame of `window` with it.
void shootScreen(const QDir& out, const QString& name, const QWidget* window = nullptr)
{
    settle();
    // A width and height of -1 tell grabWindow to take everything to the right and bottom edges,
    // so with no window the whole screen is saved.
    QRect area(0, 0, -1, -1);
    // frameGeometry includes the title bar and border the window manager adds, so the shot shows
    // the window as framed.
    if (window)
        area = window->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(out.filePath(name + QStringLiteral(".png")));
}

void shootDialog(QWidget* dialog, const QDir& out, const QString& name)
{
    // Raising and activating put the dialog in front with an active frame, and hiding it
    // afterwards keeps it out of the next shot.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    shootScreen(out, name, dialog);
    dialog->hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    configureApplication();
    const QStringList args = QApplication::arguments();
    // Exactly --home DIR OUTDIR must follow the program name; anything else exits with 2 before
    // any window is made.
    if (args.size() != 4 || args[1] != QStringLiteral("--home"))
        return 2;
    const Folders folders = determineFolders(toPath(args[2]));
    const QDir out(args[3]);

    Session session(folders);
    MainWindow window(session);
    window.createDialogs();
    window.showRestored();
    shootScreen(out, QStringLiteral("main"));

    shootDialog(window.dialogs().fieldSelection, out, QStringLiteral("select-by-field"));
    TitlesDialog* titles = window.dialogs().titles;
    titles->deactivateTitles();
    titles->activateTitles(2);
    shootDialog(titles, out, QStringLiteral("titles"));
    ChartTypeDialog* chartType = window.dialogs().chartType;
    chartType->setKinds(
        {QObject::tr("Area chart"), QObject::tr("Bar chart"), QObject::tr("Line chart"), QObject::tr("Pie chart")});
    shootDialog(chartType, out, QStringLiteral("chart-type"));
    const auto gmt = createGmtDifferenceDialog(&window);
    shootDialog(gmt.get(), out, QStringLiteral("gmt-difference"));
    YearPagesDialog years(folders, &window);
    shootDialog(&years, out, QStringLiteral("year-settings"));

    // A pie of the months, as "Summary by Month" draws it, in the chart window.
    ChartRun run;
    run.settings = session.settings().chart;
    // The sink shows each chart in the chart window and drops save requests, so drawing the pie
    // writes no file.
    struct ShowSink : ChartSink {
        ChartWindow* window;
        void show(const ChartDescription& d) override { window->setChart(d); }
        void save(const ChartDescription&, const fs::path&) override {}
    } sink;
    sink.window = window.dialogs().chartWindow;
    ChartJob job{run, sink, session.language(), "Launches per month"};
    drawDateChart(job, session.currentSelection(), {}, {DateChart::Month, PieChart, 5, false, 0});
    // The zero timer fires once exec below has started the modal loop and shown the chart window;
    // rejecting it ends exec so main can go on.
    QTimer::singleShot(0, &window, [&] {
        shootScreen(out, QStringLiteral("chart-window-pie"), window.dialogs().chartWindow);
        window.dialogs().chartWindow->reject();
    });
    window.dialogs().chartWindow->exec();

    QMenu* charts = nullptr;
    // The menu is found by its title; if no menu has it, the menu shot is skipped.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("&Charts"))
            charts = menu;
    if (charts) {
        // Making its action active opens the menu as a click on the menu bar would.
        window.menuBar()->setActiveAction(charts->menuAction());
        shootScreen(out, QStringLiteral("charts-menu"));
        charts->hide();
    }
    window.close();
    return 0;
}
