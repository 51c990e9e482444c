/*
 * Answers accessibility requests by wrapping the system's standard object for a window and
 * overriding its name, value and role. A window's facts hang on it as a property, set by
 * setAccessibleFacts and looked up anew by each overridden call. answerAccessibility builds the
 * wrapper on request and hands it to the client through LresultFromObject; from then on the
 * wrapper lives by its COM reference count and keeps the system's object alive with it.
 */
#include "win/win32/Accessible.h"

#include "win/win32/WideText.h"

#include <oleacc.h>

namespace flowkit {

namespace {

// The interface's identity from its declaration: the import library's IID_IAccessible
// names a stub in oleacc.dll, not the identity.
const IID& accessibleId = __uuidof(IAccessible);

// The caller owns the string returned. It is null only when memory runs out, which the getters
// report as E_OUTOFMEMORY; an empty text gives a valid empty string. The explicit length keeps any
// null characters inside the text.
BSTR toBstr(const std::string& cp1251)
{
    const std::wstring text = toWide(cp1251);
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// The type is tested first because lVal means something only in a VT_I4 variant. Any other child
// is a part of the window, and questions about it go to the system's object.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

const wchar_t factsProperty[] = L"Flowkit.Accessible";

// What the window tells of itself now; null once it no longer belongs to the layer.
const AccessibleFacts* factsOf(HWND hwnd)
{
    return static_cast<const AccessibleFacts*>(GetPropW(hwnd, factsProperty));
}

// The system's description of the window, with the window's own name (and value and role
// for a picture) put in. The facts are looked up by the window at every question: an
// object a client still holds after the window has left the layer answers as the
// system's.
class AccessibleControl final : public IAccessible
{
public:
    AccessibleControl(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        if (!out)
            return E_POINTER;
        // The three identities share one pointer, as COM asks for IUnknown and as IAccessible's
        // single line of inheritance allows.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == accessibleId) {
            *out = static_cast<IAccessible*>(this);
            // The reference belongs to the caller, who has to release it.
            AddRef();
            return S_OK;
        }
        // Other interfaces come straight from the system's object, which counts the reference
        // itself.
        return standard_->QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&count_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The decision rests on the value the decrement returned, not on count_, which another
        // thread may change meanwhile and which is gone after the delete.
        const LONG left = InterlockedDecrement(&count_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return ULONG(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override
    {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override
    {
        return standard_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT n, LCID l,
                                            DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID id, LCID l, WORD f, DISPPARAMS* p, VARIANT* r,
                                     EXCEPINFO* e, UINT* a) override
    {
        return standard_->Invoke(d, id, l, f, p, r, e, a);
    }

    // IAccessible: what the control says itself
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const AccessibleFacts* facts = factsOf(hwnd_);
        // An empty name leaves the question to the system, and so does a null pointer, whose error
        // is then the system's to report.
        if (!name || !facts || !isSelf(child) || facts->accessibleName().empty())
            return standard_->get_accName(child, name);
        *name = toBstr(facts->accessibleName());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        const AccessibleFacts* facts = factsOf(hwnd_);
        // Only a picture has a value of its own. Unlike an empty name, an empty value is given as
        // it is and not replaced by the system's.
        if (!value || !facts || !isSelf(child) || !facts->showsPicture())
            return standard_->get_accValue(child, value);
        *value = toBstr(facts->accessibleValue());
        return *value ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const AccessibleFacts* facts = factsOf(hwnd_);
        if (!role || !facts || !isSelf(child) || !facts->showsPicture())
            return standard_->get_accRole(child, role);
        // The role is a number inside the variant, so there is nothing for the caller to free.
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override
    {
        return standard_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override
    {
        return standard_->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** p) override
    {
        return standard_->get_accChild(c, p);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* s) override
    {
        return standard_->get_accDescription(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override
    {
        return standard_->get_accState(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* s) override
    {
        return standard_->get_accHelp(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override
    {
        return standard_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* s) override
    {
        return standard_->get_accKeyboardShortcut(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override
    {
        return standard_->get_accFocus(c);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override
    {
        return standard_->get_accSelection(c);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* s) override
    {
        return standard_->get_accDefaultAction(c, s);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override
    {
        return standard_->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override
    {
        return standard_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override
    {
        return standard_->accNavigate(d, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override
    {
        return standard_->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override
    {
        return standard_->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR s) override
    {
        return standard_->put_accName(c, s);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR s) override
    {
        return standard_->put_accValue(c, s);
    }

private:
    // Private, so that the object can only be created with new and ends through Release.
    ~AccessibleControl() = default;

    // Serves only to look up the facts; the window is not kept alive by it.
    HWND hwnd_;
    // Owned: the reference obtained at creation is taken over and given back by the last Release.
    IAccessible* standard_;
    // Starts at 1 for the creator, who has to release that reference.
    LONG count_ = 1;
};

} // namespace

void setAccessibleFacts(HWND hwnd, const AccessibleFacts* facts)
{
    // The property holds the bare pointer, not a copy, so the facts have to live until they are
    // removed with null. The const_cast is only for the property's type; factsOf hands the pointer
    // back as const.
    if (facts)
        SetPropW(hwnd, factsProperty, const_cast<AccessibleFacts*>(facts));
    else
        RemovePropW(hwnd, factsProperty);
}

LRESULT answerAccessibility(HWND hwnd, WPARAM flags)
{
    const AccessibleFacts* facts = factsOf(hwnd);
    // A value alone is no reason for an object, as it is told only for a picture.
    if (!facts || (facts->accessibleName().empty() && !facts->showsPicture()))
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, accessibleId,
                                         reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    // Takes over the reference to standard, so it is not released here.
    auto* object = new AccessibleControl(hwnd, standard);
    const LRESULT answer = LresultFromObject(accessibleId, flags, object);
    object->Release(); // the answer holds its own reference
    // A failure comes back as a negative error code, which must not reach the client as an answer.
    // In that case the Release above was the last one and has already destroyed the wrapper and
    // the system's object.
    return answer < 0 ? 0 : answer;
}

} // namespace flowkit
