// Starts the window system once for every test of this executable: Qt's offscreen
// platform with one screen of 1024 x 768 pixels. Each process writes its own screen file:
// tests run side by side and must not read a file another one is rewriting.
#include "tests/support/WindowTesting.h"
#include "tests/support/qt/Widget.h"
#include "win/TApplication.h"
#include "win/TForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class WindowSystem : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString config = QDir::temp().filePath(QStringLiteral("vibroconv-test-screen-%1.json")
                                                         .arg(QCoreApplication::applicationPid()));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1024, "height": 768,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        config_ = config;
        app_ = std::make_unique<flowkit::TApplication>(argc_, argv_);
    }
    void TearDown() override
    {
        app_.reset();
        QFile::remove(config_);
    }

private:
    int argc_ = 1;
    char name_[16] = "vibroconv_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<flowkit::TApplication> app_;
    QString config_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new WindowSystem);

} // namespace

namespace flowkit {

bool activate(TForm& form)
{
    form.show();
    QWidget* window = widgetOf(form);
    if (window == nullptr)
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void stillCarets()
{
    QApplication::setCursorFlashTime(0);
}

} // namespace flowkit
