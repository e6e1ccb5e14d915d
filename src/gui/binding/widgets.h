#pragma once
// Small widgets for the control kinds Qt has no single class for.

#include "settings/tablecolors.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class QButtonGroup;

namespace skyledger {

// A titled group of radio buttons with one item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_group;
};

// A list whose items carry check marks.
class CheckListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CheckListBox(QWidget* parent = nullptr);
    void setItems(const QStringList& items, bool checked);
    bool isItemChecked(int row) const;
    void setItemChecked(int row, bool checked);
};

// A folder edit: the path and a button that opens the folder chooser.
class PathEdit : public QWidget {
    Q_OBJECT

public:
    explicit PathEdit(QWidget* parent = nullptr);
    QString path() const;
    void setPath(const QString& path);

private:
    QLineEdit* m_edit;
};

// A button showing a colour; clicking opens the colour chooser unless a handler takes the click.
class ColorButton : public QPushButton {
    Q_OBJECT

public:
    ColorButton(const QString& caption, QWidget* parent = nullptr);
    Color color() const { return m_color; }
    void setColor(Color color);
    // Opens the colour chooser preset to the button's colour; true when a colour was chosen.
    bool chooseColor();

private:
    Color m_color = kWhite;
};

} // namespace skyledger
