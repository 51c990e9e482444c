// A single-line box's own behaviour: every event of the user's input is watched for where
// it leaves the caret.
#include "win/TEdit.h"

#include "win/TCustomEditImpl.h"

namespace flowkit {

namespace {

struct LineData final : TCustomEdit::BoxData
{
    explicit LineData(TCustomEdit& edit) : BoxData(edit, false) {}

    void inputBegins() override { caret.eventBegins(box().selStart()); }
    void inputEnds() override
    {
        auto& edit = static_cast<TEdit&>(box());
        if (caret.eventEnds(edit.selStart()) && edit.onCaretMove)
            edit.onCaretMove();
    }
};

} // namespace

TEdit::TEdit(TControl* parent)
    : TCustomEdit(parent, [](TCustomEdit& box) -> std::unique_ptr<BoxData> {
          return std::make_unique<LineData>(box);
      })
{
}

TEdit::~TEdit()
{
    destroyWindow();
}

int TEdit::caretBeforeChange() const
{
    return data().caret.caretBefore();
}

} // namespace flowkit
