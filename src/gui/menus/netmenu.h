#pragma once
// "&Download Textfile..." of the File menu and "Get new &Version" of the Help menu. The transfers
// run on a worker thread: the window stays usable, the status line shows the bytes read and a
// button cancels; while one runs, neither command can start another.

#include "commandhost.h"
#include "net/httpclient.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>

class QPushButton;
class QThread;

namespace skyledger {

struct VersionCheck;
struct VersionCheckOptions;

class NetMenu : public QObject {
    Q_OBJECT

public:
    explicit NetMenu(CommandHost& host);
    // A transfer still running is cancelled and waited for.
    ~NetMenu() override;

    bool transferRunning() const { return m_thread != nullptr; }
    void cancelTransfer() { m_cancel = true; }

signals:
    // A transfer ended (done, failed or cancelled) and its result has been presented.
    void transferEnded();

private:
    using Work = std::function<void(const ProgressCallback& progress)>;
    using ProgressText = std::function<QString(const TransferProgress& progress)>;
    using Done = std::function<void(std::exception_ptr failure)>;

    void downloadTextfile();
    void downloadDone(std::exception_ptr failure);
    void getNewVersion();
    void offerArchive(const VersionCheckOptions& options, const VersionCheck& check);
    void archiveDone(std::exception_ptr failure, const VersionCheck& check, const fs::path& written);
    // The status line of the table shown, after the version check's progress.
    void restoreStatus();

    // Runs `work` on a worker thread with the network commands disabled, the progress in the
    // status line and the cancel button shown; then `done` on this thread.
    void startTransfer(const QString& status, Work work, ProgressText text, Done done);
    void finishTransfer();

    CommandHost& m_host;
    QAction* m_download;
    QAction* m_version;
    QPushButton* m_cancelButton;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    std::exception_ptr m_failure;
    Done m_done;
};

} // namespace skyledger
