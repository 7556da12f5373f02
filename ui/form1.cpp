#include "form1.h"

#include "control_table.h"
#include "error_box.h"
#include "help_window.h"
#include "layout_units.h"
#include "list_combo.h"
#include "picture_box.h"
#include "rotation_scroll_bar.h"
#include "sample_dialog.h"
#include "scene.h"
#include "shortcut_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace quorvane {

namespace {

// The optics model's three messages, which the window shows in the user's
// language.
[[maybe_unused]] constexpr const char *kModelMessages[] = {
    QT_TRANSLATE_NOOP("ErrorBox", "arcsin error"),
    QT_TRANSLATE_NOOP("ErrorBox", "arccos error"),
    QT_TRANSLATE_NOOP("ErrorBox", "NO SOLUTION"),
};

// A text of the control table in the user's language.
QString FormText(const char *source)
{
    return QCoreApplication::translate("Form1", source);
}

QFont ProgramFont(TypeFace face, double zoom)
{
    // The program's own typeface where the machine has it, else a sans-serif
    // of much the same widths (so the texts wrap as designed), else the
    // desktop's sans-serif, always at the same size and weight.
    QFont font(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(DesignedPointSize(face) * zoom);
    font.setBold(face == TypeFace::Window);
    return font;
}

QLabel *MakeLabel(const ControlRow &row, QWidget *parent)
{
    auto *label = new QLabel(row.text ? FormText(row.text) : QString(), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(row.wraps);
    if (row.background) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ToQColor(*row.background));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

QFrame *MakeFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

ListCombo *MakeList(const ControlRow &row, QWidget *parent)
{
    QStringList entries;
    for (const char *entry : row.entries)
        entries << FormText(entry);
    return new ListCombo(FormText(row.text), entries, parent);
}

QPushButton *MakeButton(const ControlRow &row, QWidget *parent)
{
    auto *button = new QPushButton(FormText(row.text), parent);
    // Enter and Return press the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

PictureBox *MakePicture(const ControlRow &row, QWidget *parent)
{
    auto *picture = new PictureBox(row.background.value_or(kBenchBackground), parent);
    // A picture does nothing with keys: it would be a dead Tab stop.
    picture->setFocusPolicy(Qt::NoFocus);
    return picture;
}

// Announces the window as a window: Qt announces a plain top-level widget as
// a client area ("filler" to a screen reader).
QAccessibleInterface *AccessibleWindow(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Form1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

double FitZoom(QSize area, const QPaintDevice &device)
{
    const QRectF frame = ControlNamed("Frame1").place;
    const QSize designed = LayoutToPixels(frame, device).size();
    double zoom = std::min(double(area.width()) / designed.width(), double(area.height()) / designed.height());
    // Whole pixels may round a place up: step down until the frame fits.
    while (zoom > Form1::kZoomSteps[0]) {
        const QSize zoomed = LayoutToPixels(frame, device, zoom).size();
        if (zoomed.width() <= area.width() && zoomed.height() <= area.height())
            break;
        zoom -= 0.001;
    }
    return zoom;
}

Form1::Form1(const std::function<std::uint32_t()> &drawSample, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    static const bool announcedAsAWindow = (QAccessible::installFactory(AccessibleWindow), true);
    Q_UNUSED(announcedAsAWindow);
    createControls();
    setFocusOrder();
    addShortcuts();
    InstallErrorSink(this, [this](std::string_view text) {
        m_pendingErrors.emplace_back(text);
        // During a drawing the boxes wait for its end (see Redraw).
        if (!m_redrawing)
            showPendingErrors();
    });
    Load(drawSample);
}

Form1::~Form1()
{
    RemoveErrorSink(this);
}

void Form1::createControls()
{
    // Each control is placed as it is made, in the table's order: a
    // container's typeface is set before its controls exist, so that none is
    // laid out twice.
    for (const ControlRow &row : kControls) {
        QWidget *control = row.kind == ControlKind::Window ? this : createControl(row);
        control->setObjectName(QLatin1StringView(row.name));
        if (row.kind == ControlKind::Window)
            resize(LayoutToPixels(row.place, *this).size());
        placeControl(row, control);
        if (!row.shown)
            control->hide();
        control->setEnabled(row.enabled);
        if (row.accessibleName)
            control->setAccessibleName(FormText(row.accessibleName));
        if (row.accessibleDescription)
            control->setAccessibleDescription(FormText(row.accessibleDescription));
    }
    for (const ControlRow &row : kControls) {
        if (row.names)
            findChild<QLabel *>(QLatin1StringView(row.name))
                ->setBuddy(findChild<QWidget *>(QLatin1StringView(row.names)));
    }

    m_frame1 = findChild<QWidget *>(QStringLiteral("Frame1"));
    m_combo2 = findChild<ListCombo *>(QStringLiteral("Combo2"));
    m_command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    m_command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    m_combo1 = findChild<ListCombo *>(QStringLiteral("Combo1"));
    m_picture1 = findChild<PictureBox *>(QStringLiteral("Picture1"));
    m_picture2 = findChild<PictureBox *>(QStringLiteral("Picture2"));
    m_label2 = findChild<QLabel *>(QStringLiteral("Label2"));
    m_hscroll1 = findChild<RotationScrollBar *>(QStringLiteral("HScroll1"));
    m_loupe = findChild<PictureBox *>(QStringLiteral("Loupe"));
    m_sampleLabel = findChild<QLabel *>(QStringLiteral("SampleLabel"));
    m_picture2->installEventFilter(this);
    m_sampleLabel->installEventFilter(this);
    for (QWidget *overTheBench : {static_cast<QWidget *>(m_picture1), static_cast<QWidget *>(m_label2),
                                  static_cast<QWidget *>(m_loupe)})
        overTheBench->installEventFilter(this);
    m_sampleLabel->setCursor(Qt::PointingHandCursor);

    connect(m_combo2, &ListCombo::Click, this, &Form1::Combo2Click);
    connect(m_combo1, &ListCombo::Click, this, &Form1::Combo1Click);
    // A pick from an opened list puts the keyboard where the student goes
    // next: the line list until a line is picked, then the scroll bar, so
    // that the arrow keys turn the prism and M shows the loupe. (Stepping
    // through a closed list with the arrow keys leaves it there.)
    connect(m_combo2, &ListCombo::PickedFromOpenList, this, [this] {
        (m_linePicked ? static_cast<QWidget *>(m_hscroll1) : m_combo1)->setFocus(Qt::OtherFocusReason);
    });
    connect(m_combo1, &ListCombo::PickedFromOpenList, this,
            [this] { m_hscroll1->setFocus(Qt::OtherFocusReason); });
    connect(m_hscroll1, &RotationScrollBar::Change, this, &Form1::HScroll1Change);
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(m_command2, &QPushButton::clicked, this, &Form1::Command2Click);
}

QWidget *Form1::createControl(const ControlRow &row)
{
    auto *container = findChild<QWidget *>(QLatin1StringView(row.container));
    QWidget *parent = container ? container : this;
    switch (row.kind) {
    case ControlKind::Frame:
        return MakeFrame(parent);
    case ControlKind::Label:
        return MakeLabel(row, parent);
    case ControlKind::List:
        return MakeList(row, parent);
    case ControlKind::Button:
        return MakeButton(row, parent);
    case ControlKind::Picture:
        return MakePicture(row, parent);
    case ControlKind::ScrollBar:
        return new RotationScrollBar(parent);
    case ControlKind::Window:
        break;
    }
    return this;
}

void Form1::addShortcuts()
{
    for (const ShortcutRow &row : kShortcuts) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(KeySequences(row));
        connect(shortcut, &QShortcut::activated, this, [this, action = row.action] { carryOut(action); });
    }
}

void Form1::carryOut(WindowAction action)
{
    switch (action) {
    case WindowAction::ToggleLoupe:
        return toggleLoupe();
    case WindowAction::ZoomIn:
        return zoomIn();
    case WindowAction::ZoomOut:
        return zoomOut();
    case WindowAction::DesignedSize:
        return setZoom(1);
    case WindowAction::FitToScreen:
        return setZoom(fitZoom());
    case WindowAction::AnotherSample:
        return askForAnotherSample();
    case WindowAction::Help:
        return showHelp();
    }
}

QString Form1::sampleCode() const
{
    return QString::fromStdString(SampleCode(m_sample));
}

void Form1::askForAnotherSample()
{
    // One dialog, kept for the next time once closed; window-modal, so that
    // it works in a browser too.
    if (!m_sampleDialog) {
        m_sampleDialog = new SampleDialog(this);
        connect(m_sampleDialog, &SampleDialog::sampleChosen, this, &Form1::anotherSampleChosen);
    }
    m_sampleDialog->open();
}

void Form1::showHelp()
{
    // One help window, kept for the next F1 once closed.
    if (!m_help)
        m_help = new HelpWindow(sampleCode(), this);
    m_help->setZoom(m_zoom);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

// A control at its place in layout units and in its typeface, times the
// zoom; the window itself keeps its size.
void Form1::placeControl(const ControlRow &row, QWidget *control)
{
    if (row.typeFace != TypeFace::Inherited)
        control->setFont(ProgramFont(row.typeFace, m_zoom));
    if (auto *picture = qobject_cast<PictureBox *>(control))
        picture->setPlace(row.place, m_zoom);
    else if (row.kind != ControlKind::Window)
        control->setGeometry(LayoutToPixels(row.place, *this, m_zoom));
}

QWidget *Form1::controlOf(const ControlRow &row)
{
    return row.kind == ControlKind::Window ? this : findChild<QWidget *>(QLatin1StringView(row.name));
}

void Form1::placeControls()
{
    for (const ControlRow &row : kControls)
        placeControl(row, controlOf(row));
}

void Form1::centreFrame()
{
    // The outer frame centred across, at one third of the spare height.
    m_frame1->move((width() - m_frame1->width()) / 2, (height() - m_frame1->height()) / 3);
}

void Form1::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    placeControls();
    centreFrame();
    if (m_help)
        m_help->setZoom(zoom);
    // The pictures are drawn anew at their new size, not stretched.
    if (m_prismChosen)
        Redraw();
    emit zoomChanged(zoom);
}

void Form1::zoomIn()
{
    // The next step, but never beyond the screen (the frame would be cut).
    const auto *next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), m_zoom + 1e-9);
    if (next == std::end(kZoomSteps))
        return;
    setZoom(std::min(*next, std::max(fitZoom(), m_zoom)));
}

void Form1::zoomOut()
{
    const auto *below = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), m_zoom - 1e-9);
    if (below != std::begin(kZoomSteps))
        setZoom(*(below - 1));
}

void Form1::toggleLoupe()
{
    m_loupeByKey = !m_loupeByKey;
    showOrHideLoupe();
}

void Form1::showOrHideLoupe()
{
    m_loupe->setVisible(m_prismChosen && (m_loupeByKey || m_pointerOnStrip));
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer comes to rest on the strip, or leaves it (into the strip's
    // own label it stays on the strip).
    if (watched == m_picture2 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_pointerOnStrip = event->type() == QEvent::Enter;
        showOrHideLoupe();
    }
    if (watched == m_sampleLabel && event->type() == QEvent::MouseButtonRelease)
        askForAnotherSample();
    // The wheel over the bench or the scale (its strip, its number or the
    // loupe) turns the prism, once there is one to turn.
    const bool overTheBench =
        watched == m_picture1 || watched == m_picture2 || watched == m_label2 || watched == m_loupe;
    if (overTheBench && event->type() == QEvent::Wheel && m_hscroll1->isEnabled()) {
        m_hscroll1->turnByWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::setFocusOrder()
{
    // Qt skips what is disabled or hidden.
    const std::vector<const ControlRow *> cycle = FocusCycle();
    for (std::size_t i = 1; i < cycle.size(); ++i)
        setTabOrder(findChild<QWidget *>(QLatin1StringView(cycle[i - 1]->name)),
                    findChild<QWidget *>(QLatin1StringView(cycle[i]->name)));
}

void Form1::Load(const std::function<std::uint32_t()> &drawSample)
{
    // As large as the screen: given the screen's geometry, because a request
    // for full screen alone is ignored where no window manager acts on it.
    // And so it stays when the screen itself changes size (a browser's
    // window is the program's screen).
    const auto fillScreen = [this](const QRect &area) {
        setGeometry(area);
        centreFrame();
    };
    fillScreen(screen()->geometry());
    connect(screen(), &QScreen::geometryChanged, this, fillScreen);

    InitBenchSize(m_state, m_picture1->Width(), m_picture1->Height());
    m_picture1->Scale(-m_state.HalfWidth, m_state.HalfHeight, m_state.HalfWidth, -m_state.HalfHeight);
    m_sample = drawSample();
    InitGlass(m_state, SampleRandom(m_sample));
    m_sampleLabel->setText(FormText(ControlNamed("SampleLabel").text).arg(sampleCode()));

    // Picking a prism is the first thing to do: the keyboard starts there,
    // with the list's text selected so that the focus shows.
    m_combo2->setFocus(Qt::OtherFocusReason);
    m_combo2->lineEdit()->selectAll();
}

void Form1::Combo2Click()
{
    ResetPrism();
    Redraw();
    enterPrismChosenState();
    m_prismChosen = true;
    showOrHideLoupe();
}

void Form1::enterPrismChosenState()
{
    // Again at every pick, which changes nothing after the first.
    for (const ControlRow &row : kControls) {
        if (row.shownByPrismPick)
            controlOf(row)->show();
        if (row.enabledByPrismPick)
            controlOf(row)->setEnabled(true);
    }
}

void Form1::Combo1Click()
{
    m_linePicked = true;
    SelectLine(m_state, m_combo1->ListIndex());
    Redraw();
}

void Form1::HScroll1Change(int position)
{
    RotateToScrollPosition(m_state, position);
    Redraw();
}

void Form1::Command1Click()
{
    ResetPrism();
    Redraw();
    m_hscroll1->setFocus(Qt::OtherFocusReason);
}

void Form1::Command2Click()
{
#ifdef Q_OS_WASM
    // In a browser the event loop never returns to main: the program ends
    // through the runtime, which tells the web page.
    emscripten_force_exit(0);
#else
    QCoreApplication::exit(0);
#endif
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The desktop's close request ends the program just as QUIT does.
    event->accept();
    Command2Click();
}

void Form1::ResetPrism()
{
    PlaceApexAtStart(m_state, m_picture1->Height());
    // Raises HScroll1's change at once when the position was elsewhere.
    m_hscroll1->setValue(kStartScrollPosition);
    for (const ControlRow &row : kControls) {
        if (row.shownByPrismReset)
            controlOf(row)->show();
    }
    SelectApexAngle(m_state, m_combo2->ListIndex());
}

void Form1::Redraw()
{
    // A drawing never starts inside another: a request that arrives while
    // one is under way (nothing in a drawing should make one) is drawn
    // right after it, from the state as it is then.
    if (m_redrawing) {
        m_redrawAgain = true;
        return;
    }
    m_redrawing = true;
    do {
        m_redrawAgain = false;
        RedrawScene(m_state, m_combo2->ListIndex(), *m_picture1,
                    {*m_picture2,
                     [this](std::string_view text) {
                         m_label2->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
                     },
                     m_loupe});
    } while (m_redrawAgain);
    m_redrawing = false;
    // The model's messages of this drawing, in their order, now that the
    // pictures are complete: a modal box's event loop must not run while a
    // painter is active on them.
    showPendingErrors();
}

void Form1::showPendingErrors()
{
    while (!m_pendingErrors.empty()) {
        const std::string message = m_pendingErrors.front();
        m_pendingErrors.erase(m_pendingErrors.begin());
        QMessageBox::critical(this, QStringLiteral("Quorvane"), QCoreApplication::translate("ErrorBox", message.c_str()),
                              QMessageBox::Ok);
    }
}

} // namespace quorvane
