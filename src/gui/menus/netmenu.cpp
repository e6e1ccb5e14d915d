/*
 * Runs the two network commands, the launch log download and the version check with an optional
 * archive download, on a worker thread. startTransfer allows one transfer at a time. It disables
 * both actions, shows the cancel button and a busy cursor, and throttles progress texts back to
 * the status line. When the thread ends, finishTransfer restores the window and then calls the
 * handler for that transfer with any failure captured on the worker. The version check chains a
 * second transfer from inside its done handler, and the order in finishTransfer allows this.
 */
#include "menus/netmenu.h"

#include "dialogs/fieldselectiondialog.h"
#include "guihelpers.h"
#include "model/recordtablemodel.h"
#include "render/qtext.h"
#include "session/netcommands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <memory>

namespace skyledger {

namespace {

QStatusBar* statusBarOf(CommandHost& host)
{
    // The host's window may not be a QMainWindow, and then there is no status bar; callers skip
    // the status bar work on null.
    auto* window = qobject_cast<QMainWindow*>(host.window());
    return window ? window->statusBar() : nullptr;
}

// The version check speaks the user's language, as the about box does.
Language userLanguage()
{
    return QLocale().language() == QLocale::German ? Language::German : Language::English;
}

char userDecimalSeparator()
{
    // Only a single ASCII character is used, and anything else falls back to '.'. For example, a
    // German locale gives ',', while a multi-character or non-ASCII separator gives '.'.
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

// The core's texts separate lines with "\r".
QString messageText(const std::string& cp1252)
{
    return fromCp(cp1252).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool wasCancelled(const std::exception_ptr& failure)
{
    // Rethrowing is the way to test the stored exception's type. Callers pass it only after
    // checking that failure is non-null.
    try {
        std::rethrow_exception(failure);
    } catch (const TransferCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString failureText(const std::exception_ptr& failure)
{
    try {
        // The exception text is read as code-page text. Anything not derived from std::exception
        // gets a fixed English text.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return fromCp(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

NetMenu::NetMenu(CommandHost& host)
    : m_host(host), m_download(host.command("DownloadTextfile")), m_version(host.command("GetnewVersion")),
      m_cancelButton(new QPushButton(tr("Cancel"), host.window()))
{
    connect(m_download, &QAction::triggered, this, &NetMenu::downloadTextfile);
    connect(m_version, &QAction::triggered, this, &NetMenu::getNewVersion);
    // The button is created hidden, is shown only while a transfer runs, and lives permanently on
    // the status bar when there is one.
    m_cancelButton->setObjectName(QStringLiteral("CancelTransfer"));
    m_cancelButton->setToolTip(tr("Stops the download; no file is changed"));
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &NetMenu::cancelTransfer);
    if (QStatusBar* bar = statusBarOf(host))
        bar->addPermanentWidget(m_cancelButton);
}

NetMenu::~NetMenu()
{
    // A running worker is asked to stop and is waited for before it is deleted. The done handler
    // is not called in this case.
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void NetMenu::startTransfer(const QString& status, Work work, ProgressText text, Done done)
{
    // A second start while a worker exists is ignored; the disabled actions normally prevent it
    // anyway.
    if (m_thread)
        return;
    // Cancel and failure state are reset per transfer, so a cancel or error from the last transfer
    // cannot leak into this one.
    m_cancel = false;
    m_failure = nullptr;
    m_done = std::move(done);
    m_download->setEnabled(false);
    m_version->setEnabled(false);
    m_cancelButton->show();
    if (QStatusBar* bar = statusBarOf(m_host))
        bar->setStyleSheet(QStringLiteral("QStatusBar { background: #9be09b; }"));
    m_host.window()->setCursor(Qt::BusyCursor);
    m_host.showStatus(status);

    // The worker reads only what it was given; texts reach the status line through the event
    // loop, at most ten a second.
    const ProgressCallback progress =
        [this, text, last = std::chrono::steady_clock::time_point()](const TransferProgress& p) mutable {
            if (m_cancel)
                return false;
            const auto now = std::chrono::steady_clock::now();
            if (now - last >= std::chrono::milliseconds(100) || (p.total > 0 && p.received == p.total)) {
                last = now;
                QMetaObject::invokeMethod(
                    this,
                    [this, shown = text(p)] {
                        // A text that arrives after finishTransfer has cleared m_thread is
                        // dropped, so it cannot overwrite the final status.
                        if (m_thread)
                            m_host.showStatus(shown);
                    },
                    Qt::QueuedConnection);
            }
            return true;
        };
    m_thread = QThread::create([this, work = std::move(work), progress] {
        try {
            work(progress);
        } catch (...) {
            // Any exception is kept for the done handler instead of ending the thread.
            m_failure = std::current_exception();
        }
    });
    // Queued so finishTransfer runs on this object's thread, after the progress texts already
    // posted.
    connect(m_thread, &QThread::finished, this, &NetMenu::finishTransfer, Qt::QueuedConnection);
    m_thread->start();
}

void NetMenu::finishTransfer()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_cancelButton->hide();
    if (QStatusBar* bar = statusBarOf(m_host))
        bar->setStyleSheet(QString());
    m_host.window()->unsetCursor();
    m_download->setEnabled(true);
    m_version->setEnabled(true);
    // The handler is moved out and m_thread is cleared before the call, so the handler can start
    // the next transfer, as getNewVersion does through offerArchive. transferEnded is emitted only
    // after the handler returns.
    const Done done = std::move(m_done);
    m_done = nullptr;
    done(std::exchange(m_failure, nullptr));
    emit transferEnded();
}

void NetMenu::downloadTextfile()
{
    Session& session = m_host.session();
    const NetSettings settings = readNetSettings(session.folders());
    bool ok = false;
    const QString url = QInputDialog::getText(
        m_host.window(), tr("Download from the data server"), fromCp(kUrlPrompt), QLineEdit::Normal,
        fromCp(defaultLogUrl(settings.dataServer, session.flags().shortLog)), &ok);
    if (!ok)
        return;
    // The typed address is trimmed, parsed tolerantly and percent-encoded before downloadOptions
    // reads it.
    const std::string typed = QUrl(url.trimmed(), QUrl::TolerantMode).toEncoded().toStdString();
    const DownloadOptions options = downloadOptions(typed, settings);
    // Folders and options are copied into the worker lambda, so the worker reads no session state
    // while it runs.
    const Folders folders = session.folders();
    startTransfer(
        fromCp(kLoadingText), [options, folders](const ProgressCallback& p) { fetchLaunchData(folders, options, p); },
        [](const TransferProgress& p) { return fromCp(bytesReadText(p)); },
        [this](std::exception_ptr failure) { downloadDone(failure); });
}

void NetMenu::downloadDone(std::exception_ptr failure)
{
    if (failure && wasCancelled(failure)) {
        m_host.showStatus(tr("Download cancelled; nothing was changed."));
        return;
    }
    Session& session = m_host.session();
    std::string message;
    // The import runs on the GUI thread under a wait cursor, after the download. An exception from
    // it is reported in the same way as a failed download.
    if (!failure) {
        try {
            WaitCursor wait;
            message = importDownloadedData(session, m_host.services().messages);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        m_host.showError(messageText(downloadErrorMessage(toCp(failureText(failure)))));
        m_host.showStatus(fromCp(kDownloadAbortedText));
        return;
    }
    m_host.showSelection();
    m_host.setOpen(true);
    m_host.dialogs().fieldSelection->setValueLists(session.nameLists(), session.orbitModes());
    m_host.services().messages.info(message);
    m_host.showStatus(fromCp(kDownloadFinishedText));
}

void NetMenu::restoreStatus()
{
    // The status line is rebuilt from the model's records, replacing the transfer texts.
    m_host.showStatus(fromCp(statusLine(*m_host.model()->records())));
}

void NetMenu::getNewVersion()
{
    const Folders& folders = m_host.session().folders();
    VersionCheckOptions options;
    try {
        // Settings are read before any thread starts, so a settings error is shown at once and no
        // transfer begins.
        options = versionCheckOptions(readNetSettings(folders), folders);
    } catch (const std::exception& e) {
        m_host.showError(fromCp(e.what()));
        return;
    }
    // The shared result lets the worker write the check and the done handler read it later; both
    // lambdas keep it alive.
    auto check = std::make_shared<VersionCheck>();
    const Language language = userLanguage();
    startTransfer(
        fromCp(bytesDownloadedText(language, {})),
        [options, check](const ProgressCallback& p) { *check = checkVersion(options, p); },
        [language](const TransferProgress& p) { return fromCp(bytesDownloadedText(language, p)); },
        [this, options, check](std::exception_ptr failure) {
            restoreStatus();
            if (failure && wasCancelled(failure))
                return;
            if (failure) {
                m_host.showError(failureText(failure));
                return;
            }
            // The archive is offered only after a successful check; a cancel ends quietly, and
            // other failures show their text.
            offerArchive(options, *check);
        });
}

void NetMenu::offerArchive(const VersionCheckOptions& options, const VersionCheck& check)
{
    const Language language = userLanguage();
    const char separator = userDecimalSeparator();
    const VersionTexts& texts = versionTexts(language);
    QWidget* window = m_host.window();
    const QString title = QApplication::applicationDisplayName();
    // The user decides whether the published version is worth it, also when it is the same.
    if (QMessageBox::question(window, title,
                              messageText(versionQuestion(language, check.installed, check.published, separator)),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The proposed file sits next to the program, with the program file's name up to its last
    // suffix plus ".zip"; for example "app.exe" gives "app.zip".
    const QString proposed =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".zip"));
    QFileDialog dialog(window, title, proposed, fromCp(texts.saveFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const fs::path target = toPath(dialog.selectedFiles().constFirst());
    // The worker stores the path that fetchArchive returns here, and archiveDone opens that path
    // rather than target.
    auto written = std::make_shared<fs::path>();
    startTransfer(
        fromCp(bytesDownloadedText(language, {})),
        [options, target, written](const ProgressCallback& p) { *written = fetchArchive(options, target, p); },
        [language](const TransferProgress& p) { return fromCp(bytesDownloadedText(language, p)); },
        [this, check, written](std::exception_ptr failure) { archiveDone(failure, check, *written); });
}

void NetMenu::archiveDone(std::exception_ptr failure, const VersionCheck& check, const fs::path& written)
{
    // The status line is restored before the cancel check, so it is restored on every outcome.
    restoreStatus();
    const Language language = userLanguage();
    const VersionTexts& texts = versionTexts(language);
    QWidget* window = m_host.window();
    const QString title = QApplication::applicationDisplayName();
    if (failure && wasCancelled(failure))
        return;
    if (failure) {
        QMessageBox::information(window, title, fromCp(texts.serverFailure) + QLatin1Char('\n') + failureText(failure));
        return;
    }
    // Handed to the desktop's application for ".zip" files; the program itself runs nothing it
    // downloaded.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(written))))
        QMessageBox::information(window, title, fromCp(texts.archiveNotOpened));
    QMessageBox::information(
        window, title,
        messageText(archiveStoredText(language, check.installed, check.published, userDecimalSeparator())));
}

} // namespace skyledger
