// "Measure another sample" (Ctrl+N, or a click on the sample code): a field
// for a code that the teacher assigned, typed as a person types it (any
// case, with or without blanks and dashes), the reason under the field when
// it is not a code, and OK and Cancel. OK with a good code gives its sample.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;

namespace quorvane {

class SampleDialog : public QDialog {
    Q_OBJECT

public:
    explicit SampleDialog(QWidget *parent = nullptr);

    QLineEdit *codeField() const { return m_code; }
    // Why the code typed is refused, as shown under the field; empty while
    // none is refused.
    QString refusal() const;

signals:
    // OK was pressed with a good code: the sample it names.
    void sampleChosen(std::uint32_t sample);

public slots:
    void accept() override;

private:
    void showRefusalWhole();

    QLineEdit *m_code = nullptr;
    QLabel *m_refusal = nullptr;
};

} // namespace quorvane
