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
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        takeValuesOver();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-html-menu.shtml")); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    RestoreWindowControls(this, objectName());
    takeValuesOver();
}

void Thtmlpagesettings::takeValuesOver()
{
    m_settings.title = ToCp(m_pagetitle->text());
    m_settings.header = m_newpage->isChecked();
    m_settings.footer = m_footer->isChecked();
}

void Thtmlpagesettings::done(int result)
{
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

} // namespace skyledger
