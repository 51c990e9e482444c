/*
 * Ties the top-level form to the program's start and shutdown. The constructor creates the window
 * and registers the start action, applySettings() shapes the form, and closeQuery() decides
 * whether a close goes ahead. The destructor withdraws both registrations that refer to this
 * object.
 */
#include "components/TKMainForm.h"

#include "core/StartList.h"
#include "win/TApplication.h"

namespace flowkit {

TKMainForm::TKMainForm() : TKWin(nullptr)
{
    if (TApplication* app = TApplication::instance())
        app->createWindow();
    // form() dereferences the window, so it must exist before the callback is set. Called from a
    // constructor, this reaches TKMainForm's createWindow() and not an override in a derived
    // class.
    ensureWindow();
    form().onCloseQuery = [this] { return closeQuery(); };
    addStartAction(this, &TKMainForm::startAction);
}

TKMainForm::~TKMainForm()
{
    removeStartActions(this);
    form().onCloseQuery = nullptr;
}

std::unique_ptr<TControl> TKMainForm::createWindow(TControl*)
{
    return std::make_unique<TForm>();
}

TForm& TKMainForm::form() const
{
    return static_cast<TForm&>(*window());
}

void TKMainForm::applySettings()
{
    TForm& f = form();
    f.setBorderStyle(borderStyleOf(borderStyle));
    TKWin::applySettings();
    // Replaces the outer size that the base has just applied from the same two fields.
    if (clientSizeGiven)
        f.setClientSize(width, height);
    f.setCaption(caption);
    f.setIcon(icon);
    if (TApplication* app = TApplication::instance()) {
        app->setIcon(icon);
        // Centring needs the final outer size, so it follows the sizing. A form 1101 wide on a
        // screen 1024 wide gets left = -77 / 2 = -38.
        if (centered) {
            // By the outer size; the division truncates toward zero.
            left = (app->screenWidth() - f.width()) / 2;
            top = (app->screenHeight() - f.height()) / 2;
            f.setBounds(left, top, f.width(), f.height());
        }
    }
}

void TKMainForm::startAction()
{
    TData none;
    // Handlers of start run while the window is still hidden, and visible is read only after them.
    fireOutput(start, none);
    if (visible)
        form().show();
}

bool TKMainForm::closeQuery()
{
    // Every close request here is an ordinary one: the may-close answer decides.
    TData incoming;
    if (toInteger(readInput(incoming, mayClose)) != 0)
        return false;
    TData none;
    fireOutput(close, none);
    // Dispatch goes off only after close has been fired, so that its handlers are still reached.
    setDispatch(false);
    return true;
}

} // namespace flowkit
