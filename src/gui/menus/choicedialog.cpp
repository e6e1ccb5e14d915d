/*
 * Builds a modal dialog with a bold heading, a fixed prompt and two radio buttons, and reports
 * which of the two is checked when the user presses OK.
 */
#include "menus/choicedialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skyledger {

std::optional<int> askWhich(QWidget* parent, const QString& title, const QString& first, const QString& second)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("SkyledgerConverter"));
    auto* layout = new QVBoxLayout(&dialog);
    // The title is HTML-escaped because it sits inside bold tags, so any markup characters in it
    // are shown as plain text.
    auto* heading = new QLabel(QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>"), &dialog);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QObject::tr("Select Which?"), &dialog));
    auto* one = new QRadioButton(first, &dialog);
    auto* two = new QRadioButton(second, &dialog);
    // Two radio buttons with the same parent exclude each other, so with the first preselected
    // exactly one is checked and the result is 1 only when the second was picked.
    one->setChecked(true);
    layout->addWidget(one);
    layout->addWidget(two);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel and closing the window both end here with no value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return one->isChecked() ? 0 : 1;
}

} // namespace skyledger
