// The COM object that a client holds.
#include "controls/accessible.h"

#include "controls/accessible_system.h"
#include "framework/callback.h"

namespace {

using Source = WCmnUiAccessibleImpl;

// The type is tested first because lVal means something only for VT_I4. An empty variant is
// therefore not the object itself, and Delegate turns it down with E_INVALIDARG.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The child's own object if it has one, else its ID.
VARIANT DescribeChild(Source& source, long id) {
    VARIANT child = NumberVariant(id);
    if (UniqueAccessible object = source.GetAccChild(id)) {
        child.vt = VT_DISPATCH;
        // Release hands the reference to the variant, so whoever receives the variant must clear
        // it.
        child.pdispVal = object.Release();
    }
    return child;
}

// Empties the results of a call, so that they are sound after a failure. False if one is missing.
template <class... Result>
bool Clear(Result*... results) {
    // The fold stops at the first null pointer, by which time the results before it are already
    // emptied. An emptied VARIANT is VT_EMPTY, and an emptied pointer is null.
    return ((results && (*results = {}, true)) && ...);
}

// No COM interface has a virtual destructor, and none is ever deleted.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Children have IDs of the source's choosing, so clients cannot count them off, and need the enumerator.
class AccessibleObject : public ComObject<IAccessible>, public IEnumVARIANT {
public:
    // Only Clone passes a position. Objects from GetAccessible start before the first child.
    AccessibleObject(std::weak_ptr<Source*> source, bool enumerates, long passed = 0)
        : m_source(std::move(source)), m_enumerates(enumerates), m_passed(passed) {}

    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        // The enumerator is offered only while the hooks supply the children; otherwise the
        // request goes to the base like any other. IDispatch is asked of the base as IUnknown,
        // since IAccessible derives from IDispatch and the same pointer can serve for both.
        if (id != IID_IEnumVARIANT || !m_enumerates || !result)
            return ComObject::QueryInterface(id == IID_IDispatch ? IID_IUnknown : id, result);
        *result = static_cast<IEnumVARIANT*>(this);
        // This path bypasses the base, so it has to count the reference that the caller will
        // release.
        AddRef();
        return S_OK;
    }
    // IAccessible and IEnumVARIANT each bring their own IUnknown. These overrides send both to the
    // one count in ComObject, so the object lives until the last pointer of either kind is
    // released.
    STDMETHODIMP_(ULONG) AddRef() override { return ComObject::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return ComObject::Release(); }

    // Scripting clients are not served.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return Clear(count) ? S_OK : E_POINTER; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // What the hooks answer.

    STDMETHODIMP get_accName(VARIANT child, BSTR* text) override {
        return GetText(child, text, &Source::GetAccName, &IAccessible::get_accName);
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
        return GetText(child, text, &Source::GetAccDescription, &IAccessible::get_accDescription);
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* text) override {
        return GetText(child, text, &Source::GetAccHelp, &IAccessible::get_accHelp);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
        return GetText(child, text, &Source::GetAccKeyboardShortcut, &IAccessible::get_accKeyboardShortcut);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(long* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP accHitTest(long x, long y, VARIANT* hit) override;

    // What has no hook.

    STDMETHODIMP get_accValue(VARIANT child, BSTR* text) override {
        // The result is emptied before the question is passed on, because Delegate can fail
        // without reaching anyone who would set it.
        return Clear(text) ? PassOn(child, &IAccessible::get_accValue, text) : E_POINTER;
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* text) override {
        return Clear(text) ? PassOn(child, &IAccessible::get_accDefaultAction, text) : E_POINTER;
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        return PassOn(child, &IAccessible::accDoDefaultAction);
    }
    STDMETHODIMP put_accName(VARIANT child, BSTR text) override {
        return PassOn(child, &IAccessible::put_accName, text);
    }
    STDMETHODIMP put_accValue(VARIANT child, BSTR text) override {
        return PassOn(child, &IAccessible::put_accValue, text);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override {
        // The flags come before the child here, so PassOn does not fit. The same goes for the help
        // topic and for navigation, whose child is not the first argument either.
        return Delegate(child, [&](IAccessible& other, VARIANT id) { return other.accSelect(flags, id); });
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (!Clear(file, topic)) return E_POINTER;
        return Delegate(
            child, [&](IAccessible& other, VARIANT id) { return other.get_accHelpTopic(file, id, topic); });
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!Clear(end)) return E_POINTER;
        return Delegate(
            start, [&](IAccessible& other, VARIANT id) { return other.accNavigate(direction, id, end); });
    }
    STDMETHODIMP get_accFocus(VARIANT* child) override {
        return AskForChild(&IAccessible::get_accFocus, child);
    }
    STDMETHODIMP get_accSelection(VARIANT* child) override {
        return AskForChild(&IAccessible::get_accSelection, child);
    }

    // The enumerator.

    STDMETHODIMP Next(ULONG wanted, VARIANT* children, ULONG* fetched) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override {
        m_passed = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumVARIANT** copy) override {
        // The copy watches the same source and keeps the position: after three children have been
        // passed, both go on with the fourth, each at its own pace.
        if (!copy) return E_POINTER;
        *copy = new (std::nothrow) AccessibleObject(m_source, m_enumerates, m_passed);
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

private:
    // Every path to the hooks runs through here. The lock yields the shared cell that holds the
    // source's address, hence the double dereference. Since clients hold that cell weakly, it goes
    // away with the source's m_link, and the lock then comes back empty.
    template <class Work>
    HRESULT WithSource(Work work) const {
        return GuardCallback(E_FAIL, [&]() -> HRESULT {
            const auto link = m_source.lock();
            return link ? work(**link) : CO_E_OBJNOTCONNECTED;
        });
    }

    // Puts a question to whoever else knows: the child's own object, or the system's for the window.
    template <class Question>
    HRESULT Delegate(VARIANT child, Question ask) const {
        // With enumeration on, child 7 is fetched by GetAccChild(7) and asked about CHILDID_SELF,
        // because to its own object it is not number 7 but itself. With enumeration off, 7 goes
        // unchanged to the system's object, which numbers the window's children its own way.
        // Questions about the object itself go to the system's object in both cases.
        return WithSource([&](Source& source) -> HRESULT {
            if (child.vt != VT_I4) return E_INVALIDARG;
            const bool ownChild = m_enumerates && !IsSelf(child);
            const UniqueAccessible other =
                ownChild ? source.GetAccChild(child.lVal) : CreateStandardAccessible(source.GetAccWindow());
            if (other) return ask(*other.Get(), ownChild ? NumberVariant(CHILDID_SELF) : child);
            // Nobody can answer. For the object itself, that means the member is not supported;
            // for another ID, that the ID leads to no object.
            return IsSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
        });
    }

    // The same for a method that takes the child first.
    template <class Method, class... Argument>
    HRESULT PassOn(VARIANT child, Method method, Argument... arguments) const {
        return Delegate(child,
                        [&](IAccessible& other, VARIANT id) { return (other.*method)(id, arguments...); });
    }

    HRESULT AskForChild(decltype(&IAccessible::get_accFocus) method, VARIANT* child) const {
        if (!Clear(child)) return E_POINTER;
        // CHILDID_SELF makes Delegate choose the system's object, so focus and selection come from
        // there even when the hooks supply the children.
        return Delegate(NumberVariant(CHILDID_SELF),
                        [&](IAccessible& other, VARIANT) { return (other.*method)(child); });
    }

    HRESULT GetText(VARIANT child, BSTR* text, CString (Source::*hook)(),
                    decltype(&IAccessible::get_accName) method) const;

    const std::weak_ptr<Source*> m_source;
    const bool m_enumerates;
    // GetChildId counts from 1, so the next child to ask for is m_passed + 1.
    long m_passed;  // How many children the enumerator has behind it.
};

// Text about the object itself comes from the hook, and text about a child from whoever Delegate
// finds. The default hooks ask the system's standard object rather than this one, so the question
// does not come back here.
HRESULT AccessibleObject::GetText(VARIANT child, BSTR* text, CString (Source::*hook)(),
                                  decltype(&IAccessible::get_accName) method) const {
    if (!Clear(text)) return E_POINTER;
    if (!IsSelf(child)) return PassOn(child, method, text);
    return WithSource([&](Source& source) {
        *text = ToBstr((source.*hook)());
        // A null string means that there is no text, which S_FALSE reports without making it an
        // error.
        return *text ? S_OK : S_FALSE;
    });
}

STDMETHODIMP AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
    if (!Clear(role)) return E_POINTER;
    if (!IsSelf(child)) return PassOn(child, &IAccessible::get_accRole, role);
    return WithSource([&](Source& source) {
        *role = NumberVariant(source.GetAccRole());
        return S_OK;
    });
}

STDMETHODIMP AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
    if (!Clear(state)) return E_POINTER;
    if (!IsSelf(child)) return PassOn(child, &IAccessible::get_accState, state);
    return WithSource([&](Source& source) {
        // Words win over bits: GetAccState is asked only when there are none. The string passes to
        // the variant, and the client frees it.
        if (const BSTR words = ToBstr(source.GetAccStrState())) {
            state->vt = VT_BSTR;
            state->bstrVal = words;
        } else {
            *state = NumberVariant(source.GetAccState());
        }
        return S_OK;
    });
}

STDMETHODIMP AccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!Clear(left, top, width, height)) return E_POINTER;
    if (!IsSelf(child))
        return Delegate(child, [&](IAccessible& other, VARIANT id) {
            return other.accLocation(left, top, width, height, id);
        });
    return WithSource([&](Source& source) {
        // The hook gives edges, but clients want a corner and a size. A rectangle from (10, 20) to
        // (110, 50) is reported as 10, 20, 100, 30.
        const CRect place = source.GetAccLocation();
        *left = place.left;
        *top = place.top;
        *width = place.Width();
        *height = place.Height();
        return S_OK;
    });
}

STDMETHODIMP AccessibleObject::get_accParent(IDispatch** parent) {
    if (!Clear(parent)) return E_POINTER;
    // Release passes the parent's reference on to the client. An empty result leaves null,
    // reported as S_FALSE.
    return WithSource([&](Source& source) {
        *parent = source.GetAccParent().Release();
        return *parent ? S_OK : S_FALSE;
    });
}

STDMETHODIMP AccessibleObject::get_accChildCount(long* count) {
    if (!Clear(count)) return E_POINTER;
    return WithSource([&](Source& source) {
        *count = source.GetAccChildCount();
        return S_OK;
    });
}

STDMETHODIMP AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
    if (!Clear(object)) return E_POINTER;
    // Delegate serves only the case without enumeration. With it on, Delegate would ask the
    // child's object for its own child CHILDID_SELF instead of returning that object, so the hook
    // is called directly below.
    if (!m_enumerates) return PassOn(child, &IAccessible::get_accChild, object);
    return WithSource([&](Source& source) {
        if (child.vt == VT_I4) *object = source.GetAccChild(child.lVal).Release();
        return *object ? S_OK : E_INVALIDARG;
    });
}

STDMETHODIMP AccessibleObject::accHitTest(long x, long y, VARIANT* hit) {
    if (!Clear(hit)) return E_POINTER;
    return WithSource([&](Source& source) {
        const CPoint point(x, y);
        // The window's own children are known to the system, so its answer is final here. Without
        // a standard object, for instance when there is no window, the hooks below decide.
        if (!m_enumerates) {
            if (const UniqueAccessible standard = CreateStandardAccessible(source.GetAccWindow()))
                return standard.Get()->accHitTest(x, y, hit);
        }
        // Outside the location, hit stays VT_EMPTY and S_FALSE says that nothing was hit. Inside
        // it, a point that belongs to no child counts as the object itself.
        if (!source.GetAccLocation().PtInRect(point)) return S_FALSE;
        long id = CHILDID_SELF;
        *hit = source.AccHitTest(point, &id) ? DescribeChild(source, id) : NumberVariant(CHILDID_SELF);
        return S_OK;
    });
}

// Resumes after the children already passed. With five children, m_passed at 3 and four wanted, it
// fetches numbers 4 and 5, is refused number 6, reports 2 with S_FALSE and leaves m_passed at 5.
STDMETHODIMP AccessibleObject::Next(ULONG wanted, VARIANT* children, ULONG* fetched) {
    // Kept outside the work so that fetched is set on failure too: to 0 when the source is gone or
    // children is null.
    ULONG count = 0;
    const HRESULT result = WithSource([&](Source& source) {
        if (!children) return E_POINTER;
        // The count is compared first, so that no child is looked up beyond those wanted. m_passed
        // moves on only after a child has been stored.
        for (long id = 0; count < wanted && source.GetChildId(m_passed + 1, &id); ++count, ++m_passed) {
            children[count] = DescribeChild(source, id);
        }
        return count == wanted ? S_OK : S_FALSE;
    });
    if (fetched) *fetched = count;
    return result;
}

// Walks the IDs without creating child objects. With three children left and a count of 5, it
// moves to the end and returns S_FALSE; the position is not put back.
STDMETHODIMP AccessibleObject::Skip(ULONG count) {
    return WithSource([&](Source& source) {
        for (long id = 0; count > 0 && source.GetChildId(m_passed + 1, &id); --count) ++m_passed;
        return count == 0 ? S_OK : S_FALSE;
    });
}

}  // namespace

// Each caller gets an object of its own, so that clients do not share an enumerator.
UniqueAccessible WCmnUiAccessibleImpl::GetAccessible() {
    // The cell is made on the first request and shared by all later ones, so every client loses
    // its connection together when the source goes. It does not keep the source alive.
    if (!m_link) m_link = std::make_shared<WCmnUiAccessibleImpl*>(this);
    // The enumeration setting is fixed at this moment. A later EnableChildEnum affects only
    // objects handed out after it.
    return UniqueAccessible(new AccessibleObject(m_link, m_childEnum));
}
