// The peer of the window benchmarks: the smallest Qt Widgets program with what the tool's
// window shows to the user at start, a fixed-size window with two line edits and a label.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(326, 199);
    QLabel label(QStringLiteral("Value"), &window);
    label.setGeometry(8, 8, 200, 16);
    QLineEdit input(&window);
    input.setGeometry(8, 28, 150, 21);
    QLineEdit result(&window);
    result.setGeometry(8, 60, 150, 21);
    window.show();
    return app.exec();
}
