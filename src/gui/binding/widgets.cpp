/*
 * Small Qt widgets for the dialogs: a titled group of radio buttons chosen by index, a list whose
 * items carry check boxes, a line edit with a folder-browse button, and a push button showing a
 * colour swatch. Each offers a plain getter and setter that the control wrappers use.
 */
#include "render/qtext.h"
#include "binding/widgets.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace skyledger {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Each button's id is its place in items, which makes checkedId the item index, or -1 when
        // none is checked.
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
    // idToggled fires both for the button turning off and for the one turning on; only the latter
    // emits, so one change gives one signal.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit itemIndexChanged(id);
    });
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = m_group->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {}

void CheckListBox::setItems(const QStringList& items, bool checked)
{
    // Replaces all items; each new one is user-checkable and starts in the given state.
    clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool CheckListBox::isItemChecked(int row) const
{
    const QListWidgetItem* it = item(row);
    // A row outside the list reads as unchecked, and setting it does nothing.
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setItemChecked(int row, bool checked)
{
    if (QListWidgetItem* it = item(row))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

PathEdit::PathEdit(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Choose a folder"));
    layout->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, [this] {
        // Opens at the current text; a cancelled dialog returns an empty string and leaves the
        // path as it was.
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), m_edit->text());
        if (!folder.isEmpty())
            setPath(folder);
    });
}

QString PathEdit::path() const
{
    return m_edit->text();
}
void PathEdit::setPath(const QString& path)
{
    m_edit->setText(path);
}

ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setColor(kWhite);
}

void ColorButton::setColor(Color color)
{
    m_color = color;
    QPixmap swatch(24, 14);
    swatch.fill(toQColor(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // Drawn one pixel inside the edges so that the whole black frame stays on the 24 by 14 pixmap.
    painter.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    setIcon(QIcon(swatch));
}

bool ColorButton::chooseColor()
{
    // The button caption becomes the dialog title; an invalid colour means the dialog was
    // cancelled, and the colour stays unchanged.
    const QColor chosen = QColorDialog::getColor(toQColor(m_color), this, text());
    if (!chosen.isValid())
        return false;
    setColor(fromQColor(chosen));
    return true;
}

} // namespace skyledger
