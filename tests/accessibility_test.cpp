// What assistive technology reads of each control, through QAccessible.
#include "window_probe.h"

#include <QAccessible>
#include <QTest>

namespace quorvane {

using testing::WindowProbe;

// A QTest case: each private slot is a test, and a slot ending in _data fills the table that its
// namesake then runs once per row. Every run builds its own WindowProbe, so no row sees another
// row's changes.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Rows are keyed by each control's object name, which WindowProbe::control looks up. An empty
    // description part matches any description, so for the two plain labels only the name and the
    // role are checked.
    void everyControlHasANameAndADescription_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description"); // a part of it
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("editText"); // a list's, which Unix desktops read as its name
        // Given to every row that is not a list; only ComboBox rows read editText, and only on
        // Unix.
        const QString none;
        QTest::newRow("window") << "Form1" << "Quorvane" << "refractive index" << QAccessible::Window << none;
        QTest::newRow("Frame1") << "Frame1" << "Measurement" << "optical bench" << QAccessible::Border << none;
        QTest::newRow("Frame2") << "Frame2" << "Controls" << "Prism" << QAccessible::Border << none;
        QTest::newRow("Label1") << "Label1" << "MEASUREMENT: QUORVANE" << "" << QAccessible::StaticText << none;
        QTest::newRow("Combo2") << "Combo2" << "Prism" << "apex angle" << QAccessible::ComboBox << "SELECT PRISM";
        QTest::newRow("Command1") << "Command1" << "Reset" << "start position" << QAccessible::Button << none;
        QTest::newRow("Command2") << "Command2" << "Quit" << "Ends" << QAccessible::Button << none;
        QTest::newRow("Combo1") << "Combo1" << "Spectral line" << "deviation" << QAccessible::ComboBox << "SELECT A LINE";
        QTest::newRow("Picture1") << "Picture1" << "Optical bench" << "prism" << QAccessible::Client << none;
        QTest::newRow("Picture2") << "Picture2" << "Deviation scale" << "selected line" << QAccessible::Client << none;
        // The scale label's name is the middle number of the scale for the prism the window opens
        // with; scaleLabelIsReadWithItsNumber checks that it changes with the prism.
        QTest::newRow("Label2") << "Label2" << "35" << "middle of the deviation scale" << QAccessible::StaticText << none;
        QTest::newRow("HScroll1") << "HScroll1" << "Prism rotation" << "half a degree" << QAccessible::ScrollBar << none;
        QTest::newRow("Label3") << "Label3" << "Rotate the prism by using the scrollbar" << "" << QAccessible::StaticText << none;
    }

    void everyControlHasANameAndADescription()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, editText);
        WindowProbe probe;
        // The window is not one of the probe's controls, so "Form1" is mapped to probe.form by
        // hand; the QVERIFY stops the row if control() finds no widget of that name.
        QWidget *widget = control == "Form1" ? &probe.form : probe.control(control);
        QVERIFY(widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // For lists the interface's own Name differs by platform, so the name set on the widget is
        // checked directly, and a Label relation must point at an element carrying that name.
        if (role == QAccessible::ComboBox) {
            QCOMPARE(widget->accessibleName(), name);
            // Announced by what it is for: labelled by a label of that name.
            QStringList labels;
            // relations() yields pairs of the related interface and its relation flags; only the
            // related element's name is kept, and the comparison below demands exactly one label.
            for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{name});
#ifdef Q_OS_UNIX
            // On Unix desktops Qt reports an editable list's entry as its
            // name, as AT-SPI expects; the name set here serves elsewhere.
            QCOMPARE(accessible->text(QAccessible::Name), editText);
#else
            QCOMPARE(accessible->text(QAccessible::Name), name);
#endif
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
        // contains() rather than equality, so a row need only give a phrase of the description; on
        // failure the whole description is printed.
        QVERIFY2(accessible->text(QAccessible::Description).contains(description),
                 qPrintable(accessible->text(QAccessible::Description)));
        QCOMPARE(accessible->role(), role);
    }

    void visibleTextsStayAsTheyAre()
    {
        WindowProbe probe;
        // The on-screen captions are in capitals, while the accessible names checked above are
        // not; this keeps the captions fixed while the names change.
        QCOMPARE(probe.command1()->text(), QStringLiteral("RESET"));
        QCOMPARE(probe.command2()->text(), QStringLiteral("QUIT"));
        QCOMPARE(probe.combo2()->currentText(), QStringLiteral("SELECT PRISM"));
        QCOMPARE(probe.combo1()->currentText(), QStringLiteral("SELECT A LINE"));
    }

    void scaleLabelIsReadWithItsNumber()
    {
        WindowProbe probe;
        // Item 2 of the prism list; the QVERIFY stops the test if the pick is not made, so the
        // label is read only after the choice has taken effect.
        QVERIFY(probe.pickFromList(probe.combo2(), 2));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(probe.label2());
        // The 40 degree prism's scale has 25 in its middle, as designed.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("25"));
    }
};

} // namespace quorvane

// QTEST_MAIN creates a full QApplication, which this test needs because it builds widgets, and
// then runs every slot.
QTEST_MAIN(quorvane::AccessibilityTest)
#include "accessibility_test.moc"
