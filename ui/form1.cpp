#include "form1.h"

#include "error_box.h"
#include "layout_units.h"
#include "list_combo.h"
#include "picture_box.h"
#include "rotation_scroll_bar.h"
#include "scene.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <chrono>
#include <random>

namespace quorvane {

namespace {

constexpr int kStartPosition = 60;

QFont ProgramFont(qreal pointSize, bool bold)
{
    // The program's own typeface where the machine has it, else a sans-serif
    // of much the same widths (so the texts wrap as designed), else the
    // desktop's sans-serif, always at the same size and weight.
    QFont font(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QLabel *MakeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QFrame *MakeFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

} // namespace

double ClockSeededRandom()
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // 32 random bits over 2^32: always below 1.
    return generator() / 4294967296.0;
}

Form1::Form1(const std::function<double()> &drawRandom, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    createControls();
    setFocusOrder();
    SetErrorSink([this](std::string_view text) {
        QMessageBox::critical(this, QStringLiteral("Quorvane"),
                              QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
    });
    Load(drawRandom);
}

Form1::~Form1()
{
    SetErrorSink({});
}

void Form1::createControls()
{
    const QFont windowFont = ProgramFont(13.5, true);
    const QFont frameFont = ProgramFont(8.25, false);
    // Names each control and sets it in its place, given in layout units
    // from its container's top left corner.
    const auto place = [this](QWidget *control, const char *name, double left, double top, double width,
                              double height) {
        control->setObjectName(QLatin1StringView(name));
        control->setGeometry(LayoutToPixels(QRectF(left, top, width, height), *this));
    };

    setFont(windowFont);
    resize(LayoutToPixels(QRectF(0, 0, 11880, 8490), *this).size());

    m_frame1 = MakeFrame(this);
    m_frame1->setFont(frameFont);
    place(m_frame1, "Frame1", 120, 0, 11655, 8295);

    m_frame2 = MakeFrame(m_frame1);
    m_frame2->setFont(frameFont);
    place(m_frame2, "Frame2", 120, 240, 2775, 4575);

    m_label1 = MakeLabel(QStringLiteral("MEASUREMENT: QUORVANE"), m_frame2);
    m_label1->setFont(windowFont);
    place(m_label1, "Label1", 120, 240, 2535, 1335);

    m_combo2 = new ListCombo(QStringLiteral("SELECT PRISM"),
                             {QStringLiteral("GLASS    (60°)"), QStringLiteral("GLASS    (50°)"),
                              QStringLiteral("GLASS    (40°)")},
                             m_frame2);
    m_combo2->setFont(windowFont);
    place(m_combo2, "Combo2", 0, 1680, 2775, 480);

    m_command1 = new QPushButton(QStringLiteral("RESET"), m_frame2);
    m_command1->setFont(windowFont);
    m_command1->setEnabled(false);
    place(m_command1, "Command1", 240, 2400, 2175, 615);

    m_command2 = new QPushButton(QStringLiteral("QUIT"), m_frame2);
    m_command2->setFont(windowFont);
    place(m_command2, "Command2", 240, 3000, 2175, 615);

    m_combo1 = new ListCombo(QStringLiteral("SELECT A LINE"),
                             {QStringLiteral("RED"), QStringLiteral("YELLOW"), QStringLiteral("GREEN"),
                              QStringLiteral("BLUE-GREEN"), QStringLiteral("BLUE"), QStringLiteral("PURPLE")},
                             m_frame2);
    m_combo1->setFont(windowFont);
    m_combo1->hide();
    place(m_combo1, "Combo1", 0, 3840, 2775, 480);

    m_picture1 = new PictureBox(Qt::black, m_frame1);
    place(m_picture1, "Picture1", 3000, 240, 8535, 7695);

    m_picture2 = new PictureBox(QColor(192, 192, 192), m_picture1);
    m_picture2->hide();
    place(m_picture2, "Picture2", 120, 6600, 8175, 855);

    m_label2 = MakeLabel(QStringLiteral("35"), m_picture2);
    m_label2->setFont(frameFont);
    m_label2->setWordWrap(false);
    m_label2->setAutoFillBackground(true);
    QPalette stripPalette = m_label2->palette();
    stripPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    stripPalette.setColor(QPalette::WindowText, Qt::black);
    m_label2->setPalette(stripPalette);
    place(m_label2, "Label2", 3960, 0, 255, 255);

    m_hscroll1 = new RotationScrollBar(m_frame1);
    m_hscroll1->setRange(0, 120);
    m_hscroll1->setValue(kStartPosition);
    m_hscroll1->setSingleStep(1);
    m_hscroll1->setPageStep(1);
    m_hscroll1->setEnabled(false);
    place(m_hscroll1, "HScroll1", 3000, 7920, 8535, 255);

    m_label3 = MakeLabel(QStringLiteral("Rotate the prism by using the scrollbar"), m_frame1);
    m_label3->setFont(windowFont);
    m_label3->hide();
    place(m_label3, "Label3", 120, 7320, 2775, 855);

    describeForAssistiveTechnology();

    connect(m_combo2, &ListCombo::Click, this, &Form1::Combo2Click);
    connect(m_combo1, &ListCombo::Click, this, &Form1::Combo1Click);
    connect(m_hscroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1Change);
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(m_command2, &QPushButton::clicked, this, &Form1::Command2Click);
}

void Form1::describeForAssistiveTechnology()
{
    // What a screen reader says of each control; the visible texts stay as
    // they are. Labels and buttons are read by their own texts.
    const auto describe = [](QWidget *control, const QString &name, const QString &description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    setAccessibleName(QStringLiteral("Quorvane"));
    setAccessibleDescription(QStringLiteral("Measuring a glass prism's refractive index by minimum deviation"));
    describe(m_frame1, QStringLiteral("Measurement"), QStringLiteral("The controls and the optical bench"));
    describe(m_frame2, QStringLiteral("Controls"), QStringLiteral("Prism, line, reset and quit"));
    describe(m_combo2, QStringLiteral("Prism"),
             QStringLiteral("The glass prism on the bench, by its apex angle: 60, 50 or 40 degrees"));
    describe(m_command1, QStringLiteral("Reset"), QStringLiteral("Turns the prism back to its start position"));
    describe(m_command2, QStringLiteral("Quit"), QStringLiteral("Ends the program"));
    describe(m_combo1, QStringLiteral("Spectral line"),
             QStringLiteral("The spectral line whose deviation the scale marks"));
    describe(m_picture1, QStringLiteral("Optical bench"),
             QStringLiteral("The light source, the protractor, the prism, the white beam and the six coloured "
                            "rays leaving the prism"));
    describe(m_picture2, QStringLiteral("Deviation scale"),
             QStringLiteral("Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the "
                            "colour of the selected line at its deviation"));
    m_label2->setAccessibleDescription(QStringLiteral("The degree at the middle of the deviation scale"));
    describe(m_hscroll1, QStringLiteral("Prism rotation"),
             QStringLiteral("Turns the prism half a degree per step; the start position is in the middle"));
}

void Form1::setFocusOrder()
{
    // Frames, labels and the two pictures take no focus; Qt skips what is
    // disabled or hidden.
    for (QWidget *passive : {static_cast<QWidget *>(m_frame1), static_cast<QWidget *>(m_frame2),
                             static_cast<QWidget *>(m_picture1), static_cast<QWidget *>(m_picture2)})
        passive->setFocusPolicy(Qt::NoFocus);
    QWidget *const order[] = {m_command1, m_hscroll1, m_command2, m_combo1, m_combo2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form1::Load(const std::function<double()> &drawRandom)
{
    // As large as the screen: given the screen's geometry, because a request
    // for full screen alone is ignored where no window manager acts on it.
    const QRect screenArea = screen()->geometry();
    setGeometry(screenArea);

    // The outer frame centred across, at one third of the spare height.
    m_frame1->move((width() - m_frame1->width()) / 2, (height() - m_frame1->height()) / 3);

    InitBenchSize(m_state, m_picture1->Width(), m_picture1->Height());
    m_picture1->Scale(-m_state.HalfWidth, m_state.HalfHeight, m_state.HalfWidth, -m_state.HalfHeight);
    InitGlass(m_state, drawRandom());
}

void Form1::Combo2Click()
{
    ResetPrism();
    Redraw();
    m_command1->setEnabled(true);
    m_label3->show();
    m_hscroll1->setEnabled(true);
}

void Form1::Combo1Click()
{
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
    QCoreApplication::exit(0);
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
    m_hscroll1->setValue(kStartPosition);
    m_combo1->show();
    m_combo2->show();
    SelectApexAngle(m_state, m_combo2->ListIndex());
}

void Form1::Redraw()
{
    RedrawScene(m_state, m_combo2->ListIndex(), *m_picture1,
                {*m_picture2, [this](std::string_view text) {
                     m_label2->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
                 }});
}

} // namespace quorvane
