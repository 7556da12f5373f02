// The help window (F1): what the student measures, how to use the program,
// which way to turn first, the keys, and the run's sample code for the lab
// sheet. It gives no index and no formula: the method is the teacher's.
#pragma once

#include <QDialog>

namespace quorvane {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const QString &sampleCode, QWidget *parent = nullptr);

    // The help's text and size times the window's zoom, for a room.
    void setZoom(double zoom);

    // The help as shown, in rich text.
    static QString helpText(const QString &sampleCode);
};

} // namespace quorvane
