/*
 * Counts nested input messages so that only the outermost pair records the caret and judges
 * whether it alone moved.
 */
#include "win/CaretWatch.h"

namespace flowkit {

void CaretWatch::inputBegins(int caret)
{
    if (depth_++ > 0)
        return;
    before_ = caret;
    changed_ = false;
}

void CaretWatch::textChanged()
{
    changed_ = true;
}

bool CaretWatch::inputEnds(int caret)
{
    if (depth_ == 0 || --depth_ > 0)
        return false;
    after_ = caret;
    return !changed_ && caret != before_;
}

} // namespace flowkit
