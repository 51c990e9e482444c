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
        if (caret.eventEnds(box().selStart()) && edit && edit->onCaretMove)
            edit->onCaretMove();
    }

    // The box as a TEdit once it is one: the native box already tells of events (a new
    // font, say) while the TCustomEdit part is being made, before onCaretMove exists.
    TEdit* edit = nullptr;
};

} // namespace

TEdit::TEdit(TControl* parent)
    : TCustomEdit(parent, [](TCustomEdit& box) -> std::unique_ptr<BoxData> {
          return std::make_unique<LineData>(box);
      })
{
    static_cast<LineData&>(data()).edit = this;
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
