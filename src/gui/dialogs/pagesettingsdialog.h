#pragma once
// "HTML Page specific Settings": page title, header and footer flags of the HTML outputs.

#include "settings/folders.h"
#include "report/reportcontext.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace skyledger {

class PageSettingsDialog : public QDialog {
    Q_OBJECT

public:
    PageSettingsDialog(const Folders& folders, QWidget* parent = nullptr);
    void done(int result) override;

    // The values the last OK step took over (also run at creation).
    HtmlPageSettings settings() const { return m_settings; }

private:
    void takeValuesOver();

    Folders m_folders;
    QLineEdit* m_pageTitle;
    QCheckBox* m_newPage;
    QCheckBox* m_footer;
    HtmlPageSettings m_settings;
};

} // namespace skyledger
