// A static text (label). Created flat; not a tab stop. Its caption is shown as plain text.
#pragma once

#include "win/TControl.h"

#include <memory>
#include <string>

namespace flowkit {

class TStaticText : public TControl
{
public:
    explicit TStaticText(TControl* parent);
    ~TStaticText() override;

    void setCaption(const std::string& caption);
    std::string caption() const;
    // On: the text takes the size of its caption whenever the caption or the font changes.
    void setAutoSize(bool on);
    bool autoSize() const;
    void setAlignment(Alignment alignment);

private:
    struct LabelData;
    std::unique_ptr<LabelData> l_;
};

} // namespace flowkit
