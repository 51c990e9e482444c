// A multi-line edit box. Created with a sunken edge; a tab stop. Its text separates lines
// by "\r\n"; a lone "\r" or "\n" given to it becomes a line break too.
#pragma once

#include "win/TCustomEdit.h"

#include <string>

namespace flowkit {

class TMemo : public TCustomEdit
{
public:
    explicit TMemo(TControl* parent);
    ~TMemo() override;

    std::string text() const override;
    int selStart() const override;
    int selLength() const override;
    void setSelection(int start, int length) override;
    void setMaxLength(int length) override;
    void setAlignment(Alignment alignment) override;

    // On: long lines wrap at the right edge. Off: they run on.
    void setWordWrap(bool on);
    void setScrollBars(ScrollBars bars);

protected:
    void setTextQuietly(const std::string& text) override;

private:
    class Widget;
    Widget* widget() const;
};

} // namespace flowkit
