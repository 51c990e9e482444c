// The root class of every component: what a link's target is.
#pragma once

namespace flowkit {

class TObject
{
public:
    virtual ~TObject() = default;
};

} // namespace flowkit
