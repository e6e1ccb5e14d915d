/*
 * Edits the three HTML frame texts in monospaced, unwrapped editors, each with a small HTML
 * highlighter. The stored texts use CR LF line ends; they are turned into editor text after the
 * window state is restored, and takeValuesOver turns them back. done() runs on every close, accept
 * or reject. It saves the window state, takes the editors' texts into m_texts and writes them with
 * saveHtmlFrameTexts into the common folder. "OK" additionally takes the texts over once before it
 * accepts.
 */
#include "dialogs/frametextsdialog.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace skyledger {

namespace {

// Tags, attributes, quoted values and comments; a comment or a tag may run over several lines.
class HtmlHighlighter : public QSyntaxHighlighter {
public:
    // The four formats are fixed at construction: tags bold, comments italic, and each kind in its
    // own foreground colour.
    explicit HtmlHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        m_tag.setForeground(QColor(0x00, 0x00, 0x80));
        m_tag.setFontWeight(QFont::Bold);
        m_attribute.setForeground(QColor(0x80, 0x00, 0x00));
        m_value.setForeground(QColor(0x00, 0x70, 0x00));
        m_comment.setForeground(QColor(0x80, 0x80, 0x80));
        m_comment.setFontItalic(true);
    }

protected:
    // A per-line state machine. The state passed on to the next line is 0 outside markup, 1 inside
    // an unclosed "<!--" comment and 2 inside an unclosed tag. previousBlockState() is -1 for the
    // first line, which is read as Normal.
    void highlightBlock(const QString& text) override
    {
        enum State { Normal = 0, InComment = 1, InTag = 2 };
        int state = previousBlockState() < 0 ? Normal : previousBlockState();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            if (state == InComment) {
                // Everything up to and including "-->" is formatted as comment. For example, in "a
                // --> <b>" the close is at 2, the end at 5, and scanning goes on from 5 as Normal.
                // With no "-->" the rest of the line is comment and the state stays InComment.
                const qsizetype close = text.indexOf(QStringLiteral("-->"), i);
                const qsizetype end = close < 0 ? n : close + 3;
                setFormat(int(i), int(end - i), m_comment);
                i = end;
                if (close >= 0)
                    state = Normal;
            } else if (state == InTag) {
                const QChar c = text[i];
                if (c == QLatin1Char('>')) {
                    setFormat(int(i), 1, m_tag);
                    ++i;
                    state = Normal;
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    // A quote runs to the next quote of the same kind. If it is unclosed, the rest
                    // of the line is coloured as a value, but the state stays InTag, so the next
                    // line is not treated as part of the value.
                    const qsizetype close = text.indexOf(c, i + 1);
                    const qsizetype end = close < 0 ? n : close + 1;
                    setFormat(int(i), int(end - i), m_value);
                    i = end;
                } else if (c.isLetter()) {
                    const qsizetype start = i;
                    while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('-') ||
                                     text[i] == QLatin1Char(':') || text[i] == QLatin1Char('_')))
                        ++i;
                    setFormat(int(start), int(i - start), m_attribute);
                } else {
                    if (c == QLatin1Char('/'))
                        setFormat(int(i), 1, m_tag);
                    ++i;
                }
            } else {
                // With no further '<' the rest of the line stays plain and the state stays Normal.
                const qsizetype open = text.indexOf(QLatin1Char('<'), i);
                if (open < 0)
                    break;
                if (text.mid(open, 4) == QStringLiteral("<!--")) {
                    state = InComment;
                    // i is not advanced, so the comment branch formats from the '<' of "<!--"
                    // onwards.
                    i = open;
                    continue;
                }
                // A '/' or '!' may follow '<', as in closing tags or "<!DOCTYPE". If no letter
                // comes next, as in "a < b", the '<' is plain text and scanning resumes after it.
                qsizetype end = open + 1;
                if (end < n && (text[end] == QLatin1Char('/') || text[end] == QLatin1Char('!')))
                    ++end;
                if (end >= n || !text[end].isLetter()) {
                    i = open + 1;
                    continue;
                }
                while (end < n && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('-')))
                    ++end;
                // Trace of "<td class=x>": "<td" gets the tag format, "class" the attribute
                // format, '=' is skipped, the unquoted "x" also gets the attribute format, and '>'
                // ends the tag with the tag format.
                setFormat(int(open), int(end - open), m_tag);
                i = end;
                state = InTag;
            }
        }
        // When a line's end state changes, QSyntaxHighlighter re-highlights the following line as
        // well. This is how a comment opened or closed here spreads down the text.
        setCurrentBlockState(state);
    }

private:
    QTextCharFormat m_tag;
    QTextCharFormat m_attribute;
    QTextCharFormat m_value;
    QTextCharFormat m_comment;
};

// The stored texts end every line with CR LF; the editor shows each line with a bare line break,
// so that a trailing empty line survives the way back.
QString editorText(const std::string& stored)
{
    // Every line from splitLines, including the last, is ended with a bare '\n'.
    QString text;
    for (const std::string& line : splitLines(stored))
        text += fromCp(line) + QLatin1Char('\n');
    return text;
}

std::string storedText(const QPlainTextEdit* editor)
{
    // The reverse of editorText: the editor text is converted with toCp, split into lines and
    // joined again with CR LF.
    return joinLinesCrLf(splitLines(toCp(editor->toPlainText())));
}

} // namespace

FrameTextsDialog::FrameTextsDialog(const Folders& folders, const HtmlFrameTexts& texts, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_head(new QPlainTextEdit(this)), m_body(new QPlainTextEdit(this)),
      m_end(new QPlainTextEdit(this)), m_texts(texts)
{
    // Names are set before restoreWindowControls, which uses objectName() as its section.
    setObjectName(fromCp(kFrameTextsSection));
    setWindowTitle(tr("HTML Text Prporties"));
    setModal(true);
    m_head->setObjectName(fromCp(kHeadTextKey.key));
    m_body->setObjectName(fromCp(kBodyTextKey.key));
    m_end->setObjectName(fromCp(kEndTextKey.key));

    auto* layout = new QVBoxLayout(this);
    // The fixed-pitch font and the lack of wrapping keep hand-written HTML lined up as typed. Tab
    // moves the focus instead of inserting a tab character.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const std::pair<QString, QPlainTextEdit*> groups[] = {{tr("HTML Text before </head>"), m_head},
                                                          {tr("HTML Text after <body>"), m_body},
                                                          {tr("HTML Text before </body>"), m_end}};
    for (const auto& [caption, editor] : groups) {
        auto* box = new QGroupBox(caption, this);
        auto* boxLayout = new QVBoxLayout(box);
        editor->setFont(fixed);
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor->setTabChangesFocus(true);
        // The highlighter's parent is the document, so it is deleted together with the document.
        new HtmlHighlighter(editor->document());
        boxLayout->addWidget(editor);
        // Each box has stretch 1, so the three editors share the height equally.
        layout->addWidget(box, 1);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
    // After takeValuesOver, accept() goes through done(), which takes the texts over again and
    // writes the files.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        takeValuesOver();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-html-settings.shtml")); });
    layout->addWidget(buttons);
    resize(640, 600);

    // The texts are set after the restore, so the editors show the texts passed in, whatever the
    // restore put there.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    m_head->setPlainText(editorText(texts.head));
    m_body->setPlainText(editorText(texts.body));
    m_end->setPlainText(editorText(texts.end));
}

void FrameTextsDialog::takeValuesOver()
{
    m_texts.head = storedText(m_head);
    m_texts.body = storedText(m_body);
    m_texts.end = storedText(m_end);
}

void FrameTextsDialog::done(int result)
{
    // Unlike the OK path, this also runs on "Abbrechen" and on closing the window.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    takeValuesOver();
    saveHtmlFrameTexts(m_folders.common, m_texts);
    QDialog::done(result);
}

} // namespace skyledger
