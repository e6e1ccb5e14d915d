/*
 * A modal dialog for an HTML page's title and its header and footer flags. takeValuesOver copies
 * the controls into m_settings on OK and once after the window restore, so m_settings holds the
 * restored values even if the dialog is never confirmed. done stores the window on every close.
 */
#include "dialogs/thtmlpagesettings.h"

#include "binding/controlbinding.h"
#include "help.h"
#include "qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

Thtmlpagesettings::Thtmlpagesettings(QWidget* parent)
    : QDialog(parent), m_pagetitle(new QLineEdit(this)),
      m_newpage(new QCheckBox(tr("Write Header and create new Page"), this)),
      m_footer(new QCheckBox(tr("Write Footer"), this))
{
    setObjectName(QStringLiteral("htmlpagesettings"));
    setWindowTitle(tr("HTML Page specific Settings"));
    setModal(true);
    m_pagetitle->setObjectName(QStringLiteral("pagetitle"));
    m_newpage->setObjectName(QStringLiteral("newpage"));
    m_footer->setObjectName(QStringLiteral("footer"));
    m_pagetitle->setMinimumWidth(320);

    auto* form = new QFormLayout;
    form->addRow(tr("Title"), m_pagetitle);
    form->addRow(m_newpage);
    form->addRow(m_footer);
    QDialogButtonBox* buttons =
        OkCancelHelpButtons(this, tr("&Cancel"), tr("&Help"), QStringLiteral("/skyledger-html-menu.shtml"), [this] {
            takeValuesOver();
            accept();
        });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The restore must come before takeValuesOver, or m_settings would hold the empty defaults.
    RestoreWindowControls(this, objectName());
    takeValuesOver();
}

void Thtmlpagesettings::takeValuesOver()
{
    // The title is converted with ToCp, so m_settings holds it in that encoding.
    m_settings.title = ToCp(m_pagetitle->text());
    m_settings.header = m_newpage->isChecked();
    m_settings.footer = m_footer->isChecked();
}

void Thtmlpagesettings::done(int result)
{
    // Runs on Cancel too, so the window is stored even when m_settings is left unchanged.
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

} // namespace skyledger
