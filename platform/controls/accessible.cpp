// The default answers of the hooks, and the plug-in that serves them for a window.
#include "controls/accessible.h"

#include "controls/accessible_system.h"

namespace {

// Asks the system's standard object about the window itself, through whichever getter is passed
// in. Name, description, help and keyboard shortcut share one signature, so a single pointer type
// fits all four.
CString GetStandardText(HWND window, decltype(&IAccessible::get_accName) property) {
    const UniqueAccessible standard = CreateStandardAccessible(window);
    BSTR text = nullptr;
    // Only S_OK counts. S_FALSE is a success code that means there is no text, and it gives an
    // empty string just as a failure does.
    if (!standard || (standard.Get()->*property)(NumberVariant(CHILDID_SELF), &text) != S_OK) return {};
    return TakeBstr(text);
}

long GetStandardNumber(HWND window, decltype(&IAccessible::get_accRole) property, long fallback) {
    const UniqueAccessible standard = CreateStandardAccessible(window);
    // Starts as VT_EMPTY, so without a standard object, or after a failed call, the type test
    // below picks the fallback and VariantClear still gets a valid variant.
    VARIANT value{};
    if (standard) (standard.Get()->*property)(NumberVariant(CHILDID_SELF), &value);
    // A role or state may also come as a string. The fallback is used then, and VariantClear frees
    // the string.
    const long number = value.vt == VT_I4 ? value.lVal : fallback;
    VariantClear(&value);
    return number;
}

}  // namespace

CString WCmnUiAccessibleImpl::GetAccName() {
    return GetStandardText(GetAccWindow(), &IAccessible::get_accName);
}

CString WCmnUiAccessibleImpl::GetAccDescription() {
    return GetStandardText(GetAccWindow(), &IAccessible::get_accDescription);
}

CString WCmnUiAccessibleImpl::GetAccHelp() {
    return GetStandardText(GetAccWindow(), &IAccessible::get_accHelp);
}

CString WCmnUiAccessibleImpl::GetAccKeyboardShortcut() {
    return GetStandardText(GetAccWindow(), &IAccessible::get_accKeyboardShortcut);
}

long WCmnUiAccessibleImpl::GetAccRole() {
    return GetStandardNumber(GetAccWindow(), &IAccessible::get_accRole, ROLE_SYSTEM_CLIENT);
}

long WCmnUiAccessibleImpl::GetAccState() {
    return GetStandardNumber(GetAccWindow(), &IAccessible::get_accState, 0);
}

CRect WCmnUiAccessibleImpl::GetAccLocation() {
    const CWnd* window = CWnd::FromHandle(GetAccWindow());
    return window ? window->ClientToScreen(window->GetClientRect()) : CRect();
}

UniqueAccessible WCmnUiAccessibleImpl::GetAccParent() {
    const UniqueAccessible standard = CreateStandardAccessible(GetAccWindow());
    IDispatch* found = nullptr;
    if (!standard || standard.Get()->get_accParent(&found) != S_OK || !found) return {};

    // Takes over the reference from get_accParent and drops it on return. The one that
    // QueryInterface adds goes to the caller.
    const UniqueInterface<IDispatch> parent(found);
    void* accessible = nullptr;
    found->QueryInterface(IID_IAccessible, &accessible);
    return UniqueAccessible(static_cast<IAccessible*>(accessible));
}

long WCmnUiAccessibleImpl::GetAccChildCount() {
    long count = 0;
    if (const UniqueAccessible standard = CreateStandardAccessible(GetAccWindow()))
        standard.Get()->get_accChildCount(&count);
    return count;
}

// With no object of its own, a child is known to clients by its ID alone, which is what
// DescribeChild then hands out.
UniqueAccessible WCmnUiAccessibleImpl::GetAccChild(long /*id*/) {
    return {};
}

const PlugInMessageMap* WCmnUiAccessiblePlugin::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_GETOBJECT, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

// OBJID_CLIENT is -4. A parameter of 0x00000000FFFFFFFC matches it only once cut down to a signed
// 32 bits.
BOOL WCmnUiAccessiblePlugin::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    // Only the low half of the parameter counts in a 64-bit process.
    if (message.message != WM_GETOBJECT || static_cast<LONG>(message.lParam) != OBJID_CLIENT) return FALSE;
    message.result = AnswerWithAccessible(message.wParam, GetAccessible());
    // A result of 0 means that no object was handed over, so the message is reported as not
    // handled.
    return message.result != 0;
}
