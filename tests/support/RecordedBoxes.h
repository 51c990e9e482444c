// Message boxes recorded instead of shown, for as long as a RecordedBoxes lives.
#pragma once

#include "core/MessageBox.h"

#include <string>
#include <utility>
#include <vector>

// A RecordedBoxes puts its own hook in place of the current one and collects each box's caption
// and text; its destructor restores the earlier hook, so nested recorders must end in reverse
// order.
struct RecordedBox
{
    std::string caption;
    std::string text;
};

class RecordedBoxes
{
public:
    RecordedBoxes()
        : previous_(flowkit::setMessageBoxHook(
              [this](const std::string& text, const std::string& caption) {
                  // The hook gets the text first, RecordedBox starts with the caption.
                  boxes.push_back({caption, text});
              }))
    {
    }
    ~RecordedBoxes() { flowkit::setMessageBoxHook(std::move(previous_)); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    // Declared before previous_, so it exists before the hook goes in.
    std::vector<RecordedBox> boxes;

private:
    flowkit::MessageBoxHook previous_;
};
