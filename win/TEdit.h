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

protected:
    void setTextQuietly(const std::string& text) override;

private:
    class Widget;
    Widget* widget() const;
};

} // namespace flowkit
