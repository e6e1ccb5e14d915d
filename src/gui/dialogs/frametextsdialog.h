#pragma once
// "HTML Text Prporties": the hand-written HTML put before </head>, after <body> and before
// </body> of every new page, kept in three files of the common folder.

#include "settings/folders.h"
#include "report/reportcontext.h"

#include <QDialog>

class QPlainTextEdit;

namespace skyledger {

class FrameTextsDialog : public QDialog {
    Q_OBJECT

public:
    FrameTextsDialog(const Folders& folders, const HtmlFrameTexts& texts, QWidget* parent = nullptr);
    // Every close, "Abbrechen" included, takes the editors' texts over and writes the files.
    void done(int result) override;

    HtmlFrameTexts texts() const { return m_texts; }

private:
    void takeValuesOver();

    Folders m_folders;
    QPlainTextEdit* m_head;
    QPlainTextEdit* m_body;
    QPlainTextEdit* m_end;
    HtmlFrameTexts m_texts;
};

} // namespace skyledger
