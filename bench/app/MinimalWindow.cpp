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
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstring>
#include <optional>

namespace {

// What a window shows at start: its title, a label above the entry, and where the entry and
// the result are.
struct Shown
{
    QString title;
    QString label;
    QRect labelBounds, inputBounds, resultBounds;
};

} // namespace

int main(int argc, char** argv)
{
    const bool toolTexts = argc > 1 && std::strcmp(argv[1], "--tool-texts") == 0;
    QApplication app(argc, argv);
    const Shown shown =
        toolTexts ? Shown{QStringLiteral("перевод виброскорости из  дБ в м/с"),
                          QStringLiteral("Введите виброскорость в дБ"), QRect(20, 15, 157, 17),
                          QRect(20, 40, 50, 20), QRect(20, 120, 280, 20)}
                  : Shown{QStringLiteral("minimal"), QStringLiteral("Value"), QRect(8, 8, 200, 16),
                          QRect(8, 28, 150, 21), QRect(8, 60, 150, 21)};
    QWidget window;
    window.setWindowTitle(shown.title);
    window.setFixedSize(326, 199);
    if (toolTexts) {
        QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        font.setPointSize(8);
        window.setFont(font);
    }
    QLabel label(shown.label, &window);
    label.setGeometry(shown.labelBounds);
    QLineEdit input(&window);
    input.setGeometry(shown.inputBounds);
    QLineEdit result(&window);
    result.setGeometry(shown.resultBounds);
    // The tool's window also has the result's label and the box for warnings.
    std::optional<QLabel> resultLabel;
    std::optional<QPlainTextEdit> warnings;
    if (toolTexts) {
        resultLabel.emplace(QStringLiteral("Значение виброскорости в м/с"), &window);
        resultLabel->setGeometry(20, 70, 175, 17);
        warnings.emplace(&window);
        warnings->setGeometry(15, 150, 290, 25);
    }
    window.show();
    return app.exec();
}
