// A form's keyboard navigation on Qt: the key presses of its tab stops' widgets pass by
// it first.
#pragma once

#include "win/Navigation.h"

#include <memory>

namespace flowkit {

class FormNavigation final : public Navigation
{
public:
    FormNavigation();
    ~FormNavigation() override;

    void addTabStop(TControl* control) override;
    void removeTabStop(TControl* control) override;

private:
    class KeyFilter;
    std::unique_ptr<KeyFilter> keys_;
};

} // namespace flowkit
