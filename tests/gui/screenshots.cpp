// Renders the main window and every dialog into PNG files, to look at them without a desktop:
//   gui_screenshots --home DIR OUTDIR
#include "dialogs/foldersdialog.h"
#include "dialogs/exportcolumnsdialog.h"
#include "dialogs/summaryfielddialog.h"
#include "dialogs/pagesettingsdialog.h"
#include "dialogs/frametextsdialog.h"
#include "dialogs/titlesdialog.h"
#include "dialogs/yearpagesdialog.h"
#include "dialogs/delimitersdialog.h"
#include "dialogs/tablecolorsdialog.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/visiblecolumnsdialog.h"
#include "dialogs/orbitclassesdialog.h"
#include "dialogs/orbitxydialog.h"
#include "dialogs/comparechartsdialog.h"
#include "dialogs/completeoptionsdialog.h"
#include "render/qtext.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QStyleFactory>

using namespace skyledger;

int main(int argc, char** argv)
{
    // A QApplication must exist before any widget is built.
    QApplication app(argc, argv);
    // The Fusion style makes the images look the same whatever the platform's native style is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    // The arguments must be exactly the program, "--home", the home directory and the output
    // directory; otherwise the program exits with code 2 and writes nothing.
    if (args.size() != 4 || args[1] != QStringLiteral("--home"))
        return 2;
    // The session and every dialog below read their files from the folders derived from the given
    // home.
    const Folders folders = determineFolders(toPath(args[2]));
    const QDir out(args[3]);

    Session session(folders);
    MainWindow window(session);
    window.createDialogs();
    // The main window is grabbed at two sizes into main-1280.png and main-1920.png. processEvents
    // lets layout and painting finish before each grab.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        window.resize(size);
        window.show();
        QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("main-%1.png").arg(size.width())));
    }
    // Each dialog is shown, shrunk to its size hint, painted by processEvents, grabbed to NAME.png
    // and hidden again, so only one dialog is open at a time.
    auto shoot = [&](QWidget* w, const QString& name) {
        w->show();
        w->adjustSize();
        QApplication::processEvents();
        w->grab().save(out.filePath(name + QStringLiteral(".png")));
        w->hide();
    };
    // These dialogs are looked up among the window's children, which are the ones createDialogs
    // built.
    shoot(window.findChild<TableColorsDialog*>(), QStringLiteral("colors"));
    shoot(window.findChild<DelimitersDialog*>(), QStringLiteral("delimiters"));
    shoot(window.findChild<FoldersDialog*>(), QStringLiteral("folders"));
    shoot(window.findChild<VisibleColumnsDialog*>(), QStringLiteral("columns"));
    shoot(window.findChild<ExportColumnsDialog*>(), QStringLiteral("exportchoice"));
    shoot(window.findChild<TitlesDialog*>(), QStringLiteral("titles"));
    shoot(window.findChild<PageSettingsDialog*>(), QStringLiteral("pagesettings"));
    shoot(window.findChild<SummaryFieldDialog*>(), QStringLiteral("fieldselect"));
    // The remaining dialogs are built here on the stack with the window as parent and sample HTML
    // snippets as content.
    FrameTextsDialog frame(
        folders, HtmlFrameTexts{"<meta name=\"x\" content=\"y\">", "<p class=\"top\">Hello</p>", "<!-- end -->"},
        &window);
    shoot(&frame, QStringLiteral("frametexts"));
    YearPagesDialog years(folders, &window);
    shoot(&years, QStringLiteral("yearsettings"));
    AboutDialog info(QString(), &window);
    shoot(&info, QStringLiteral("info"));
    shoot(window.findChild<OrbitClassesDialog*>(), QStringLiteral("orbitclasses"));
    OrbitXYDialog orbitXY(folders, &window);
    shoot(&orbitXY, QStringLiteral("orbitxy"));
    CompareChartsDialog compare(folders, &window);
    shoot(&compare, QStringLiteral("comparecharts"));
    shoot(window.findChild<CompleteOptionsDialog*>(), QStringLiteral("completeoptions"));
    // Every menu titled "&Charts" is written to the same file, so if there are several, the last
    // one wins.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        if (menu->title() != QStringLiteral("&Charts"))
            continue;
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        menu->grab().save(out.filePath(QStringLiteral("charts-menu.png")));
        menu->hide();
    }
    // This menu is picked by its position, the third QMenu child of the menu bar, not by its
    // title. It is left open when the program returns.
    QMenu* settings = window.menuBar()->findChildren<QMenu*>().at(2);
    settings->popup(QPoint(0, 0));
    QApplication::processEvents();
    settings->grab().save(out.filePath(QStringLiteral("settings-menu.png")));
    return 0;
}
