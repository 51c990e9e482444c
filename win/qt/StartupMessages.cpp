#include "win/qt/StartupMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flowkit {

namespace {

// The name in the first message that says a platform plugin could not be found, as in
// 'Could not find the Qt platform plugin "wayland" in ""'; empty when there is none.
QString missingPlugin(const std::vector<std::pair<QtMsgType, QString>>& messages)
{
    const QString marker = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const auto& message : messages) {
        const qsizetype at = message.second.indexOf(marker);
        if (at < 0)
            continue;
        const qsizetype start = at + marker.size();
        const qsizetype end = message.second.indexOf(QLatin1Char('"'), start);
        if (end > start)
            return message.second.mid(start, end - start);
    }
    return {};
}

// The display the window system says it could not connect to, as in 'could not connect to
// display :99'; empty when no message says so, or names none.
QString unreachableDisplay(const std::vector<std::pair<QtMsgType, QString>>& messages)
{
    const QString marker = QStringLiteral("could not connect to display");
    for (const auto& message : messages) {
        const qsizetype at = message.second.indexOf(marker);
        if (at >= 0)
            return message.second.mid(at + marker.size()).trimmed();
    }
    return {};
}

// The display named on the command line by the window system's option "-display NAME" (or
// "--display NAME"); empty when there is none.
std::string displayOption(int argc, const char* const* argv)
{
    std::string name;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "-display" || arg == "--display")
            name = argv[i + 1] ? argv[i + 1] : "";
    }
    return name;
}

// The plugins the fatal message lists after "Available platform plugins are: ", comma
// separated; empty when it lists none.
QString availablePlugins(const QString& fatal)
{
    const QString marker = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(marker);
    if (at < 0)
        return {};
    QString list = fatal.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    return list;
}

// Messages the window system gives while it looks for a display. They are held back: when
// no display can be opened, one line of our own replaces them and the process ends; when
// one can, they are passed on.
struct StartupMessages
{
    static inline std::vector<std::pair<QtMsgType, QString>> held;
    static inline std::string program;
    static inline std::string displayArgument; // -display NAME
    static inline QtMessageHandler previous = nullptr;

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtFatalMsg) {
            held.emplace_back(type, text);
            return;
        }
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const bool noDisplay =
            (!display || !*display) && (!wayland || !*wayland) && displayArgument.empty();
        // The display tried: the one the window system names, else the one the command line
        // names, else the session's.
        std::string tried = unreachableDisplay(held).toLocal8Bit().toStdString();
        if (tried.empty())
            tried = displayArgument;
        if (tried.empty())
            tried = display && *display ? display : wayland ? wayland : "";
        const QString missing = missingPlugin(held);
        if (!missing.isEmpty()) {
            // Debian ships the Wayland plugins apart from the others.
            const QString package = missing.startsWith(QLatin1String("wayland"))
                                        ? QStringLiteral("; on Debian it comes with the "
                                                         "package qt6-wayland")
                                        : QString();
            const QString available = availablePlugins(text);
            std::fprintf(stderr,
                         "%s: cannot open a window: the Qt platform plugin \"%s\" is not "
                         "installed%s%s%s\n",
                         program.c_str(), missing.toLocal8Bit().constData(),
                         package.toLocal8Bit().constData(),
                         available.isEmpty() ? "" : "; installed are: ",
                         available.toLocal8Bit().constData());
        } else if (platform && *platform) {
            std::fprintf(stderr,
                         "%s: cannot open a window: the window system \"%s\" could not be "
                         "started%s\n",
                         program.c_str(), platform,
                         noDisplay ? " (there is no display: DISPLAY and WAYLAND_DISPLAY are "
                                     "not set)"
                                   : "");
        } else if (noDisplay) {
            std::fprintf(stderr,
                         "%s: cannot open a window: there is no display (DISPLAY and "
                         "WAYLAND_DISPLAY are not set)\n",
                         program.c_str());
        } else {
            std::fprintf(stderr, "%s: cannot open a window: the display \"%s\" cannot be reached\n",
                         program.c_str(), tried.c_str());
        }
        std::_Exit(1);
    }
};

std::string programName(const char* path)
{
    std::string name = path ? path : "vibroconv";
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

void holdStartupMessages(int argc, const char* const* argv)
{
    StartupMessages::program = programName(argc > 0 ? argv[0] : nullptr);
    StartupMessages::displayArgument = displayOption(argc, argv);
    StartupMessages::previous = qInstallMessageHandler(StartupMessages::handle);
}

void releaseStartupMessages()
{
    qInstallMessageHandler(std::exchange(StartupMessages::previous, nullptr));
    for (const auto& [type, text] : std::exchange(StartupMessages::held, {}))
        qt_message_output(type, QMessageLogContext(), text);
}

} // namespace flowkit
