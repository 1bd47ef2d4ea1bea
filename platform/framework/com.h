// The little that is needed to hold a COM interface, and to implement one.
#pragma once

#include <atomic>

#include "framework/handle.h"
#include "framework/scoped.h"
#include "framework/win32.h"

#include <ole2.h>

// Starts OLE on the calling thread, where it stays until the thread ends. Whatever needs OLE calls this.
ZRVFW_API BOOL AfxOleInit();

struct ReleaseInterface {
    void operator()(IUnknown* object) const { object->Release(); }
};

// Owns one reference.
template <class Interface>
using UniqueInterface = UniqueHandle<Interface*, ReleaseInterface>;

// No COM interface has a virtual destructor, and none is ever deleted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Base of an object with one interface. It is made with one reference, and deletes itself with the last.
template <class Interface>
class ComObject : public Interface, NonCopyable {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = id == IID_IUnknown || id == __uuidof(Interface) ? static_cast<Interface*>(this) : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> m_references = 1;
};

#pragma GCC diagnostic pop
