// Renders the main window and every dialog into PNG files, to look at them without a desktop:
//   gui_screenshots --home DIR OUTDIR
#include "dialogs/tchartsettingsform.h"
#include "dialogs/texportselectform.h"
#include "dialogs/tfieldselectform.h"
#include "dialogs/thtmlpagesettings.h"
#include "dialogs/thtmltextform.h"
#include "dialogs/ttitleform.h"
#include "dialogs/tyearsettingsform.h"
#include "dialogs/tdelimitersetform.h"
#include "dialogs/thtmlparameterform.h"
#include "dialogs/tinfodialog.h"
#include "dialogs/tspaltenselectformular.h"
#include "qtext.h"
#include "settingsfile.h"
#include "tskyledgerkonvert.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QStyleFactory>

using namespace skyledger;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Skyledger Converter"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() != 4 || args[1] != QStringLiteral("--home"))
        return 2;
    SetRunFolders(DetermineFolders(ToPath(args[2])));
    const QDir out(args[3]);

    Session session(RunFolders());
    Tskyledgerkonvert window(session);
    window.createDialogs();
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        window.resize(size);
        window.show();
        QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("main-%1.png").arg(size.width())));
    }
    auto shoot = [&](QWidget* w, const QString& name) {
        w->show();
        w->adjustSize();
        QApplication::processEvents();
        w->grab().save(out.filePath(name + QStringLiteral(".png")));
        w->hide();
    };
    shoot(window.findChild<Thtmlparameterform*>(), QStringLiteral("colors"));
    shoot(window.findChild<Tdelimitersetform*>(), QStringLiteral("delimiters"));
    shoot(window.findChild<Tchartsettingsform*>(), QStringLiteral("folders"));
    shoot(window.findChild<TSpaltenselectFormular*>(), QStringLiteral("columns"));
    shoot(window.findChild<Texportselectform*>(), QStringLiteral("exportchoice"));
    shoot(window.findChild<Ttitleform*>(), QStringLiteral("titles"));
    shoot(window.findChild<Thtmlpagesettings*>(), QStringLiteral("pagesettings"));
    shoot(window.findChild<Tfieldselectform*>(), QStringLiteral("fieldselect"));
    Thtmltextform frame(HtmlFrameTexts{"<meta name=\"x\" content=\"y\">", "<p class=\"top\">Hello</p>", "<!-- end -->"},
                        &window);
    shoot(&frame, QStringLiteral("frametexts"));
    TYearSettingsForm years(&window);
    shoot(&years, QStringLiteral("yearsettings"));
    Tinfodialog info(&window);
    shoot(&info, QStringLiteral("info"));
    QMenu* settings = window.menuBar()->findChildren<QMenu*>().at(2);
    settings->popup(QPoint(0, 0));
    QApplication::processEvents();
    settings->grab().save(out.filePath(QStringLiteral("settings-menu.png")));
    return 0;
}
