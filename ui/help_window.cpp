/*
 * Builds the F1 help dialog: a rich-text browser filled once with the text that helpText composes
 * for the sample code given, over a single Close button. helpText assembles its HTML from
 * translated paragraphs, a key table (the controls' own keys, then every row of the shortcut
 * table) and the prism list's entries, and writes the sample code in twice. setZoom rescales the
 * font and the window from fixed starting values, so it can be called any number of times in any
 * order.
 */
#include "help_window.h"

#include "control_table.h"
#include "shortcut_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The window's size at zoom 1; setZoom scales from it, so zoom 1.5 gives 930 by 960.
constexpr QSize kDesignedSize(620, 640);

} // namespace

HelpWindow::HelpWindow(const QString &sampleCode, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quorvane: how to measure"));
    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setHtml(helpText(sampleCode));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // In the program's own words: Qt has no translation of its own for some
    // of the program's languages (Hindi).
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // The box's Close button has the reject role, so pressing it emits rejected, which closes the
    // dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(kDesignedSize);
}

void HelpWindow::setZoom(double zoom)
{
    // Starts from the application's font each time, not the current one, so zooms do not compound:
    // 1.5 and then 2 leaves twice the application's size, not three times.
    QFont zoomed = QApplication::font(this);
    zoomed.setPointSizeF(zoomed.pointSizeF() * zoom);
    setFont(zoomed);
    // Also from the designed size, so a size the user dragged the window to is replaced by the
    // zoomed one.
    resize(kDesignedSize * zoom);
}

QString HelpWindow::helpText(const QString &sampleCode)
{
    // The keys of the controls themselves first, then the window's
    // shortcuts from their table.
    const QString controlKeys[][2] = {
        {tr("Left, Right"), tr("turn the prism half a degree (when the scroll bar has the focus)")},
        {tr("Up, Down"), tr("turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale "
                            "turns it a step per notch")},
        {tr("Tab, Shift+Tab"), tr("move between the lists, the buttons and the scroll bar")},
        {tr("F4 or Alt+Down"), tr("open a list; the arrow keys pick in it")},
        {tr("Enter, Return, Space"), tr("press the button that has the focus")},
    };
    QString keyRows;
    // Both cells are escaped, so a key or translation containing < or & shows as text, not markup.
    const auto addKeyRow = [&keyRows](const QString &key, const QString &what) {
        keyRows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key.toHtmlEscaped(), what.toHtmlEscaped());
    };
    for (const auto &[key, what] : controlKeys)
        addKeyRow(key, what);
    // The table's key names and texts are translated here, in this window's translation context.
    for (const ShortcutRow &shortcut : kShortcuts)
        addKeyRow(tr(shortcut.helpKeys), tr(shortcut.helpText));

    // The prisms as the prism list names them.
    QStringList prisms;
    // Translated in Form1's context, so the help names each prism exactly as the prism list does.
    for (const char *entry : kPrismEntries)
        prisms << QCoreApplication::translate("Form1", entry).toHtmlEscaped();

    // The first arg call fills the lowest placeholders, %1 to %9; the second call fills those
    // left, %10 to %14, in order. The inserted texts are not scanned again, so a % inside a
    // translation stays as it is.
    return QStringLiteral("<h2>%1</h2><p>%2</p>"
                          "<h2>%3</h2><ol><li>%4</li><li>%5</li><li>%6</li><li>%7</li><li>%8</li><li>%9</li></ol>"
                          "<h2>%10</h2><table cellspacing=\"4\">%11</table>"
                          "<h2>%12</h2><p><b>%13</b></p><p>%14</p>")
        .arg(tr("What you measure"),
             tr("A glass prism bends each spectral line away from the straight beam: the angle between them is "
                "the line's deviation. As you turn the prism, the deviation falls, stops, and rises again. Its "
                "smallest value is the minimum deviation. With the prism's apex angle it gives the refractive "
                "index of this sample's glass; your teacher gives you the method."),
             tr("How to measure"),
             tr("Pick a prism in the first list: %1.")
                 .arg(prisms.join(tr(", ", "between the prisms named in the help"))),
             tr("Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its "
                "deviation; until you pick a line, the red line is marked."),
             tr("Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° "
                "prism the mark starts off the scale and comes onto it as the prism turns to the right."),
             tr("Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum "
                "deviation: turn the prism back and forth around that place to find it exactly."),
             tr("Read the angle off the scale: the long marks are whole degrees, the short ones every 10 "
                "minutes of arc. The loupe shows the scale around the mark four times larger, with every degree "
                "numbered: rest the pointer on the scale, or press M."),
             tr("Write the prism, the line and your reading on your lab sheet, with this sample's code."))
        .arg(tr("Keys"), keyRows, tr("This sample"), tr("Sample %1").arg(sampleCode),
             tr("Your teacher can check your readings with this code. To measure the same glass again, or the "
                "sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code "
                "(here %1).")
                 .arg(sampleCode));
}

} // namespace quorvane
