// The peer of the window benchmarks: the smallest Qt Widgets program with what the tool's
// window shows to the user at start, a fixed-size window with two line edits and a label.
//
//   minimal_window [--tool-texts]
//
// With --tool-texts it shows what the tool's window shows, made as plainly as Qt allows: its
// Cyrillic title and two labels, in the desktop's face at 8 points, and its three boxes (two
// line edits and a plain text edit), without the readout. The start of the tool against
// this one is the cost of the tool's own layers; against the plain one, also the cost of
// what it shows.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool toolTexts = argc > 1 && std::strcmp(argv[1], "--tool-texts") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(326, 199);
    if (!toolTexts) {
        window.setWindowTitle(QStringLiteral("minimal"));
        QLabel label(QStringLiteral("Value"), &window);
        label.setGeometry(8, 8, 200, 16);
        QLineEdit input(&window);
        input.setGeometry(8, 28, 150, 21);
        QLineEdit result(&window);
        result.setGeometry(8, 60, 150, 21);
        window.show();
        return app.exec();
    }
    window.setWindowTitle(QStringLiteral("перевод виброскорости из  дБ в м/с"));
    QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setPointSize(8);
    window.setFont(font);
    QLabel prompt(QStringLiteral("Введите виброскорость в дБ"), &window);
    prompt.setGeometry(20, 15, 157, 17);
    QLineEdit input(&window);
    input.setGeometry(20, 40, 50, 20);
    QLabel resultLabel(QStringLiteral("Значение виброскорости в м/с"), &window);
    resultLabel.setGeometry(20, 70, 175, 17);
    QLineEdit result(&window);
    result.setGeometry(20, 120, 280, 20);
    QPlainTextEdit warnings(&window);
    warnings.setGeometry(15, 150, 290, 25);
    window.show();
    return app.exec();
}
