// Form1's controls for screen readers: a control asked for its client object (WM_GETOBJECT)
// gives the standard object of its class wrapped in Accessible, which answers the name and
// description of the control's row in window::AccessibleTexts, a result's value, and passes
// every other question on. COM, oleacc and oleaut32 are loaded only when a reader first asks.
#include "window/win32/accessibility.h"

#include <objbase.h>
#include <oleacc.h>

#include <string>

#include "window/win32/wide_text.h"

namespace window {
namespace {

// Wraps the system's standard accessible object of a window so that chosen answers come from this
// program's texts. GiveAccessibleTexts puts AccessibleControlProcedure in front of a control's own
// procedure, with the row and the former procedure kept as window properties. A WM_GETOBJECT for
// the client area then goes through Serve, which creates the standard object, wraps it in
// Accessible and turns the wrapper into the message's result. The form's alert takes the same path
// from AlertObject, with a fixed text instead of a row. The notify functions only send events; the
// texts are fetched by the questions that follow.
constexpr wchar_t RowProperty[] = L"PassaBanda.AccessibleText";
constexpr wchar_t ProcedureProperty[] = L"PassaBanda.Procedure";

// What the window needs of COM, found on the first question, on the window's thread.
struct Com {
    // The three pointers may be used only when started is true; decltype takes just their
    // signatures from the headers.
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocStringLen) allocString = nullptr;
    bool started = false;

    // If a library or function is missing, started stays false and Serve answers 0. The modules
    // are never freed, because the pointers into them are used until the process ends.
    Com() {
        const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        if (!ole32 || !oleacc || !oleaut32) return;
        const auto initialize = reinterpret_cast<decltype(&CoInitializeEx)>(
            reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")));
        createStandard = reinterpret_cast<decltype(createStandard)>(
            reinterpret_cast<void*>(GetProcAddress(oleacc, "CreateStdAccessibleObject")));
        lresultFromObject = reinterpret_cast<decltype(lresultFromObject)>(
            reinterpret_cast<void*>(GetProcAddress(oleacc, "LresultFromObject")));
        allocString = reinterpret_cast<decltype(allocString)>(
            reinterpret_cast<void*>(GetProcAddress(oleaut32, "SysAllocStringLen")));
        // CoInitializeEx comes last in the chain, so COM is entered only when every function was
        // found. S_FALSE, for a thread already in such an apartment, counts as success; a thread
        // in another threading model gives an error and leaves started false.
        started = initialize && createStandard && lresultFromObject && allocString &&
                  SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }
};

// The static is built once, so a failed start is remembered too and is not tried again at the next
// question.
const Com& TheCom() {
    static const Com com;
    return com;
}

// CHILDID_SELF means the object itself; any other child is left to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The BSTR is a copy made by length, so text may be a temporary and needs no terminating null; the
// caller of the interface frees it. An empty text gives an empty BSTR, not an error.
HRESULT Answer(std::wstring_view text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = TheCom().allocString(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The standard object of a window with the texts of one row, or of the alert.
class Accessible final : public IAccessible {
public:
    // A control of AccessibleTexts.
    Accessible(IAccessible* standard, HWND control, const AccessibleText& row)
        : standard_(standard), control_(control), row_(&row) {}
    // The alert: its text fixed when it is asked for.
    Accessible(IAccessible* standard, std::wstring_view alert)
        : standard_(standard), alert_(alert) {}

    // A copy would release standard_ a second time.
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            // The pointer handed out carries its own reference, which the caller must release.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        // The count comes from the local variable, since the members are gone after the delete.
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible: the texts of the row, the rest from the standard object.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return standard_->get_accName(child, name);
        // A null row_ marks the alert, here and in the other methods that test it.
        if (!row_) return Answer(alert_, name);
        // The control's text is read at each question, so the name follows what the control shows
        // now. The temporaries live until Answer has copied them.
        return Answer(WideText(AccessibleName(*row_, DesignText(TextOf(control_)))), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child) || !row_) return standard_->get_accDescription(child, description);
        return Answer(WideText(row_->description), description);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // Only a result's value is answered here; an entry box's comes from the standard object.
        if (!IsSelf(child) || !row_ || !row_->Result()) return standard_->get_accValue(child, value);
        return Answer(TextOf(control_), value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // The test is the reverse of the others: a control keeps the role of its class, and only
        // the alert gets its own.
        if (!IsSelf(child) || row_) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_ALERT;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
        return standard_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object can end only through Release; it gives back the reference that
    // Serve obtained with the standard object.
    ~Accessible() { standard_->Release(); }

    // Starts at one for the creator, which Serve drops once the object is handed over.
    LONG references_ = 1;
    IAccessible* standard_;
    HWND control_ = nullptr;
    // Not owned: the row must outlive every object made from it, and a reader may hold one for
    // longer than the control exists.
    const AccessibleText* row_ = nullptr;
    // A copy, because the form's announcement may be replaced while a reader still holds this
    // alert.
    std::wstring alert_;
};

// The standard client object of `window` wrapped with `make`, handed over as WM_GETOBJECT's
// answer; 0 when none can be made, so that the system answers itself.
template <typename Make>
LRESULT Serve(HWND window, WPARAM wParam, Make make) {
    const Com& com = TheCom();
    if (!com.started) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(com.createStandard(window, OBJID_CLIENT, IID_IAccessible,
                                  reinterpret_cast<void**>(&standard))))
        return 0;
    Accessible* object = make(standard);
    // LresultFromObject takes references of its own, so after the Release below the object lives
    // on for the reader. If the call failed, that Release brings the count from 1 to 0 and deletes
    // the wrapper and the standard object with it.
    const LRESULT answer = com.lresultFromObject(IID_IAccessible, wParam, object);
    object->Release();
    // A negative result is an error code, which must not be returned as the message's answer.
    return answer > 0 ? answer : 0;
}

LRESULT CALLBACK AccessibleControlProcedure(HWND control, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    // Read before the WM_NCDESTROY branch removes the property, as the last line still needs it
    // for that same message.
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(control, ProcedureProperty));
    // Only the low 32 bits of lParam hold the object ID: OBJID_CLIENT is -4, which may arrive in
    // 64 bits as 0x00000000FFFFFFFC and would then not compare equal without the cast.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const auto* row = static_cast<const AccessibleText*>(GetPropW(control, RowProperty));
        if (const LRESULT answer = row ? Serve(control, wParam, [&](IAccessible* standard) {
                return new Accessible(standard, control, *row);
            })
                                       : 0)
            return answer;
    } else if (message == WM_NCDESTROY) {
        // The former procedure is put back before its property goes, so no later message can reach
        // this one without it.
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(control, ProcedureProperty);
        RemovePropW(control, RowProperty);
    }
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

// Call it once per control: a second call would store AccessibleControlProcedure as its own
// predecessor, and it would call itself without end. The row's address is kept, not a copy.
void GiveAccessibleTexts(HWND control, const AccessibleText& row) {
    SetPropW(control, RowProperty, const_cast<AccessibleText*>(&row));
    // Both properties are set before the procedure is exchanged, because the new one needs the
    // former for whatever message comes first.
    SetPropW(control, ProcedureProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    SetWindowLongPtrW(control, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&AccessibleControlProcedure));
}

// Call it after the text is set: the events carry no text, and a reader that reacts asks the
// control for it.
void NotifyTextChanged(HWND control, Kind kind) {
    if (kind != Kind::EntryBox)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT AlertObject(HWND form, WPARAM wParam, LPARAM lParam, std::wstring_view announcement) {
    if (static_cast<LONG>(lParam) != AnnouncementObject) return 0;
    // The form's own standard object is wrapped, so the alert's place, state and parent are those
    // of the form's client area.
    return Serve(form, wParam, [&](IAccessible* standard) {
        return new Accessible(standard, announcement);
    });
}

// The announcement must be stored before this call, since a reader may ask for the alert's name as
// soon as the event arrives.
void RaiseAlert(HWND form) {
    NotifyWinEvent(EVENT_SYSTEM_ALERT, form, AnnouncementObject, CHILDID_SELF);
}

}  // namespace window
