// Makes the README's picture: the window after the user has typed 20, painted on the
// offscreen platform and written as a PNG file to the path given as the argument.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "tests/support/qt/Widget.h"
#include "win/TApplication.h"

#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    int qtArgc = 1;
    flowkit::TApplication app(qtArgc, argv);
    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    QWidget* window = flowkit::widgetOf(scheme.MainWindow->form());
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    auto* input = qobject_cast<QLineEdit*>(flowkit::widgetOf(*scheme.InputEdit->window()));
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("20"));
    app.processMessages();
    const bool saved = window->grab().save(output, "PNG");
    scheme.MainWindow->form().close();
    app.processMessages();
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
