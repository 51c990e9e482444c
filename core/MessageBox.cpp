/*
 * Sends each message to one process-wide hook, or to standard error while that hook is empty.
 */
#include "core/MessageBox.h"

#include <cstdio>
#include <utility>

namespace flowkit {

namespace {

MessageBoxHook& currentHook()
{
    // Built on first use, so it is ready even during another file's static initialisation.
    static MessageBoxHook hook;
    return hook;
}

} // namespace

MessageBoxHook setMessageBoxHook(MessageBoxHook hook)
{
    return std::exchange(currentHook(), std::move(hook));
}

void showMessageBox(const std::string& text, const std::string& caption)
{
    if (currentHook()) {
        currentHook()(text, caption);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

} // namespace flowkit
