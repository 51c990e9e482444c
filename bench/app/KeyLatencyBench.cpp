// A key event to its result painted: the tool's window against a plain Qt peer, on the
// offscreen platform, in one run. Each iteration types one key into the entry box ('1' or
// Backspace in turn, so the text goes 20 -> 201 -> 20 and every key converts), then lets
// Qt deliver what the key posted, which paints the changed widgets.
//
// The peer: a QLineEdit whose change slot converts with QString::toDouble and sets another
// QLineEdit, as a hand-written Qt program would.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "tests/support/qt/Widget.h"
#include "win/TApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

void typeAndPaint(QWidget* box, bool forward)
{
    if (forward)
        QTest::keyClick(box, Qt::Key_1);
    else
        QTest::keyClick(box, Qt::Key_Backspace);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_ToolKeyToPaint(benchmark::State& state)
{
    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    QWidget* window = flowkit::widgetOf(scheme.MainWindow->form());
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        state.SkipWithError("the window was not shown");
    auto* input = qobject_cast<QLineEdit*>(flowkit::widgetOf(*scheme.InputEdit->window()));
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("20"));
    QCoreApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        typeAndPaint(input, forward);
        forward = !forward;
    }
    scheme.MainWindow->form().close();
    flowkit::TApplication::instance()->processMessages();
}
BENCHMARK(BM_ToolKeyToPaint);

void BM_QtPeerKeyToPaint(benchmark::State& state)
{
    QWidget window;
    window.setFixedSize(326, 199);
    QLineEdit input(&window);
    input.setGeometry(8, 28, 150, 21);
    QLineEdit result(&window);
    result.setGeometry(8, 60, 150, 21);
    QObject::connect(&input, &QLineEdit::textChanged, &result, [&result](const QString& text) {
        bool ok = false;
        const double level = text.toDouble(&ok);
        if (ok)
            result.setText(QString::number(5e-8 * std::exp(level * 0.1151292546), 'g', 15));
    });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("the window was not shown");
    input.setFocus();
    QTest::keyClicks(&input, QStringLiteral("20"));
    QCoreApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        typeAndPaint(&input, forward);
        forward = !forward;
    }
}
BENCHMARK(BM_QtPeerKeyToPaint);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "key_latency_bench";
    char* qtArgv[] = {name, nullptr};
    flowkit::TApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
