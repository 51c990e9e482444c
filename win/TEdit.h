// A single-line edit box. Created with a sunken edge; a tab stop.
#pragma once

#include "TCustomEdit.h"

#include <functional>
#include <memory>
#include <string>

namespace flowkit {

class TEdit : public TCustomEdit
{
public:
    explicit TEdit(TControl* parent);
    ~TEdit() override;

    std::string text() const override;
    int selStart() const override;
    int selLength() const override;
    void setSelection(int start, int length) override;
    void setMaxLength(int length) override;
    void setAlignment(int alignment) override;

    // 0: the text is shown as it is; else every character is shown as this one.
    void setPasswordChar(char c);

    // When set, called for the Enter key, which then goes no further; when not set, the
    // key has the default handling.
    std::function<void()> onReturnPressed;

protected:
    void setTextQuietly(const std::string& text) override;

private:
    class Widget;
    Widget* widget() const;
};

} // namespace flowkit
