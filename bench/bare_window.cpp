// The floor for start-up time and memory: a bare Qt Widgets program that only
// shows an empty frameless window of the screen's size. Built a second time
// with BARE_WINDOW_WITH_TEXT, it also shows one line of text, which shows
// what Qt's font system alone adds to both figures.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->geometry());
#ifdef BARE_WINDOW_WITH_TEXT
    QLabel text(QStringLiteral("Quorvane"), &window);
    text.move(20, 20);
#endif
    window.show();
    return QApplication::exec();
}
