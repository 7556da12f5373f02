// The main window on the test's stack, shown and active, with a fixed glass
// (the sample of the middle glass, offset 0.015, unless another is given),
// and the means to drive it as a user does and to look at it.
// Error messages are recorded instead of shown, and any that appeared fail
// the test when the probe goes.
#pragma once

#include "control_table.h"
#include "error_box.h"
#include "form1.h"
#include "image_columns.h"
#include "list_combo.h"
#include "picture_box.h"
#include "scene.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace quorvane::testing {

class WindowProbe {
public:
    // The sample whose r is next below 0.5: its glass offset, in single
    // precision, is the same as the middle glass's, 0.015.
    static constexpr std::uint32_t kMiddleGlass = kSampleCount / 2;

    explicit WindowProbe(std::uint32_t sample = kMiddleGlass) : form([sample] { return sample; })
    {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the window did not become active");
        m_clears = std::make_unique<QSignalSpy>(picture1(), &PictureBox::cleared);
        m_windowSink = SetErrorSink([this](std::string_view text) { errors << QString::fromUtf8(text); });
    }

    ~WindowProbe()
    {
        SetErrorSink(std::move(m_windowSink));
        if (!errors.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("error messages: ") + errors.join(QStringLiteral(", "))),
                         __FILE__, __LINE__);
    }

    WindowProbe(const WindowProbe &) = delete;
    WindowProbe &operator=(const WindowProbe &) = delete;

    Form1 form;
    QStringList errors;

    // Lets the window's own message box show the messages again.
    void useTheWindowsErrorBox() { SetErrorSink(m_windowSink); }

    QWidget *control(const QString &name) const { return form.findChild<QWidget *>(name); }
    ListCombo *combo1() const { return form.findChild<ListCombo *>(QStringLiteral("Combo1")); }
    ListCombo *combo2() const { return form.findChild<ListCombo *>(QStringLiteral("Combo2")); }
    QPushButton *command1() const { return form.findChild<QPushButton *>(QStringLiteral("Command1")); }
    QPushButton *command2() const { return form.findChild<QPushButton *>(QStringLiteral("Command2")); }
    QScrollBar *hscroll1() const { return form.findChild<QScrollBar *>(QStringLiteral("HScroll1")); }
    PictureBox *picture1() const { return form.findChild<PictureBox *>(QStringLiteral("Picture1")); }
    PictureBox *picture2() const { return form.findChild<PictureBox *>(QStringLiteral("Picture2")); }
    PictureBox *loupe() const { return form.findChild<PictureBox *>(QStringLiteral("Loupe")); }
    QLabel *label2() const { return form.findChild<QLabel *>(QStringLiteral("Label2")); }
    QLabel *label3() const { return form.findChild<QLabel *>(QStringLiteral("Label3")); }
    const QImage &bench() const { return picture1()->image(); }
    const QImage &strip() const { return picture2()->image(); }

    static QString textOf(const QWidget *control)
    {
        if (const auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        if (const auto *combo = qobject_cast<const QComboBox *>(control))
            return combo->currentText();
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            return button->text();
        return {};
    }

    // Redraws counted by the bench being cleared.
    int redraws() const { return m_clears->count(); }
    void resetRedrawCount() { m_clears->clear(); }

    // Opens the list from the keyboard and clicks the entry with the mouse.
    // (A list opened by a mouse press ignores releases for a double-click
    // interval, which a test would have to sit out.) Says whether the list
    // opened and closed again with the pick.
    bool pickFromList(ListCombo *combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *view = combo->view();
        if (!view->isVisible())
            return false;
        const QRect entry = view->visualRect(view->model()->index(index, 0));
        QTest::mouseMove(view->viewport(), entry.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        return !view->isVisible();
    }

    // Where one part of the scroll bar (an arrow, the page area, the thumb)
    // stands in it now.
    QRect scrollBarPart(QStyle::SubControl part) const
    {
        QScrollBar *bar = hscroll1();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    // A click on one part of the scroll bar: an arrow or the page area.
    void clickScrollBar(QStyle::SubControl part)
    {
        QRect rect = scrollBarPart(part);
        if (part == QStyle::SC_ScrollBarAddPage || part == QStyle::SC_ScrollBarSubPage) {
            // Far from the thumb, so the click is on the page area alone.
            const QRect thumb = scrollBarPart(QStyle::SC_ScrollBarSlider);
            rect = part == QStyle::SC_ScrollBarAddPage ? QRect(thumb.right() + 20, rect.top(), 1, rect.height())
                                                       : QRect(thumb.left() - 20, rect.top(), 1, rect.height());
        }
        QTest::mouseClick(hscroll1(), Qt::LeftButton, {}, rect.center());
    }

    // Presses the thumb, drags it dx pixels, runs whileDragged, then releases.
    void dragThumb(int dx, const std::function<void()> &whileDragged)
    {
        QScrollBar *bar = hscroll1();
        const QPoint start = scrollBarPart(QStyle::SC_ScrollBarSlider).center();
        const QPoint end = start + QPoint(dx, 0);
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + QPoint(dx * step / 4, 0);
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(bar, &move);
        }
        whileDragged();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    }

    // The object names that Tab visits, once round, from the first focus.
    QStringList focusCycle()
    {
        QStringList cycle;
        QTest::keyClick(&form, Qt::Key_Tab);
        QWidget *first = QApplication::focusWidget();
        QWidget *current = first;
        do {
            cycle << (current ? current->objectName() : QStringLiteral("(none)"));
            QTest::keyClick(current ? current : &form, Qt::Key_Tab);
            current = QApplication::focusWidget();
        } while (current != first && cycle.size() < 20);
        // Report the cycle starting from its first control in the table's order.
        for (const ControlRow *row : FocusCycle()) {
            const qsizetype at = cycle.indexOf(QLatin1StringView(row->name));
            if (at >= 0)
                return cycle.mid(at) + cycle.mid(0, at);
        }
        return cycle;
    }

    bool benchIsEmpty() const
    {
        const QImage &image = bench();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
        return true;
    }

    // The controls as they stand while the window waits for a prism.
    bool isWaitingForAPrism() const
    {
        return !combo1()->isVisible() && !command1()->isEnabled() && !hscroll1()->isEnabled() &&
               !label3()->isVisible() && !picture2()->isVisible() && benchIsEmpty();
    }

    // The controls as they stand once a prism has been chosen.
    bool isPrismChosen() const
    {
        return combo1()->isVisible() && command1()->isEnabled() && hscroll1()->isEnabled() &&
               label3()->isVisible() && picture2()->isVisible() && !benchIsEmpty();
    }

    // Whether the pictures (the bench, the strip and the loupe) equal those
    // a fresh redraw of the window's state paints on pictures of the same
    // size, zoom and typeface.
    bool picturesMatchAFreshRedraw()
    {
        BenchState state = form.state();
        for (auto [fresh, shown] : {std::pair{&m_freshBench, picture1()}, std::pair{&m_freshStrip, picture2()},
                                    std::pair{&m_freshLoupe, loupe()}}) {
            fresh->setPlace(QRectF(0, 0, shown->Width(), shown->Height()), shown->zoom());
            fresh->setFont(shown->font());
        }
        m_freshBench.Scale(-state.HalfWidth, state.HalfHeight, state.HalfWidth, -state.HalfHeight);
        QString label;
        RedrawScene(state, combo2()->ListIndex(), m_freshBench,
                    {m_freshStrip, [&label](std::string_view text) { label = QString::fromUtf8(text); }, &m_freshLoupe});
        return m_freshBench.image() == bench() && m_freshStrip.image() == strip() &&
               m_freshLoupe.image() == loupe()->image() && label == label2()->text();
    }

    // The strip's device-pixel columns that hold a pixel of this colour.
    QList<int> stripColumnsOf(QColor colour) const { return ColumnsHolding(strip(), colour); }

    // The device-pixel column of a degree on the strip, whose scale begins
    // where the picked prism's does.
    double stripColumnOf(double degrees) const
    {
        const int prism = combo2()->ListIndex();
        Q_ASSERT(prism >= 0);
        return StripColumn(degrees, kPrisms[prism].scaleOrigin, strip().width());
    }

private:
    // Made once with the window: making and dropping top-level widgets
    // between the steps of a test made the next pick from a list fail on
    // the offscreen platform.
    PictureBox m_freshBench{kBenchBackground};
    PictureBox m_freshStrip{kStripBackground};
    PictureBox m_freshLoupe{kStripBackground};
    std::unique_ptr<QSignalSpy> m_clears;
    ErrorSink m_windowSink;
};

// The window whose error box a message of the model shows in, with the box
// closed at once; none when no box shows.
inline QWidget *WindowShowingAModelError()
{
    QWidget *window = nullptr;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&window] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(0);
    ShowErrorBox("arcsin error"); // returns once the box is closed, at once when none shows
    closer.stop();
    return window;
}

} // namespace quorvane::testing
