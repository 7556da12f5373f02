#include "sample_dialog.h"

#include "sample_code.h"
#include "typed_input.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {

SampleDialog::SampleDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SampleDialog"));
    setWindowTitle(tr("Measure another sample"));
    auto *prompt = new QLabel(tr("The &code of the sample your teacher gave you:"), this);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("SampleCodeField"));
    // A code with its dashes and blanks, and some room to mistype.
    m_code->setMaxLength(2 * kCodeLength + 4);
    prompt->setBuddy(m_code);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("SampleCodeRefusal"));
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // In the program's own words: Qt has no translation of its own for some
    // of the program's languages (Hindi).
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SampleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SampleDialog::reject);
    // A new try hides the last refusal.
    connect(m_code, &QLineEdit::textEdited, m_refusal, &QWidget::hide);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_code);
    layout->addWidget(m_refusal);
    layout->addWidget(buttons);
}

QString SampleDialog::refusal() const
{
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

void SampleDialog::accept()
{
    // Read as the command line reads it, once: the refusal is the command
    // line's own words.
    QString refusal;
    const std::optional<std::uint32_t> sample = ReadCode(m_code->text(), refusal);
    if (!sample) {
        // Under the field; the dialog stays.
        m_refusal->setText(refusal);
        m_refusal->show();
        showRefusalWhole();
        QAccessibleEvent alert(m_refusal, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        m_code->setFocus(Qt::OtherFocusReason);
        m_code->selectAll();
        return;
    }
    QDialog::accept();
    emit sampleChosen(*sample);
}

void SampleDialog::showRefusalWhole()
{
    // A window does not grow by itself to the height that a wrapped label
    // needs at its width: the dialog keeps its width and grows as tall as
    // the refusal's lines need.
    layout()->activate();
    resize(width(), std::max(height(), heightForWidth(width())));
}

} // namespace quorvane
