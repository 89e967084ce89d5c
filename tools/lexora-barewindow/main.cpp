// The baseline of the start-up benchmark: a bare Qt program that shows one window of the main
// window's size and says so once it is shown, as the program does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, [] {
        std::puts("Window shown");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
