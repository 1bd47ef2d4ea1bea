// The giving side of drag and drop, and the data that it offers.
#include "framework/drag_drop.h"

#include <cstring>
#include <map>

#include "framework/callback.h"
#include "framework/tracking_loop.h"
#include "framework/window.h"

#include <shlobj.h>

namespace {

const COleDataSource* g_runningDrag = nullptr;

FORMATETC GlobalFormat(CLIPFORMAT format) {
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

std::vector<BYTE> BytesOf(HGLOBAL memory) {
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(memory));
    if (!bytes) return {};
    const ScopeExit unlock([memory] { GlobalUnlock(memory); });
    return {bytes, bytes + GlobalSize(memory)};
}

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

bool IsAnyButtonDown() {
    return IsDown(VK_LBUTTON) || IsDown(VK_RBUTTON) || IsDown(VK_MBUTTON);
}

bool IsMouseMessage(const MSG& message) {
    return message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST;
}

bool IsKeyMessage(const MSG& message) {
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

CRect AroundPointer() {
    CPoint pointer;
    GetCursorPos(&pointer);
    return {pointer.x - DD_DEFDRAGMINDIST, pointer.y - DD_DEFDRAGMINDIST, pointer.x + DD_DEFDRAGMINDIST + 1,
            pointer.y + DD_DEFDRAGMINDIST + 1};
}

// OLE holds this only while the drag runs.
class DropSourceInterface : public ComObject<IDropSource> {
public:
    explicit DropSourceInterface(COleDropSource& source) : m_source(source) {}

    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keys) override {
        return GuardCallback(DRAGDROP_S_CANCEL,
                             [&] { return m_source.QueryContinueDrag(escapePressed, keys); });
    }

    STDMETHODIMP GiveFeedback(DWORD effect) override {
        return GuardCallback(DRAGDROP_S_USEDEFAULTCURSORS, [&] { return m_source.GiveFeedback(effect); });
    }

private:
    COleDropSource& m_source;
};

}  // namespace

UniqueGlobal CopyToGlobal(std::span<const BYTE> bytes) {
    UniqueGlobal memory(GlobalAlloc(GMEM_FIXED, bytes.size()));
    if (memory && !bytes.empty()) std::memcpy(memory, bytes.data(), bytes.size());
    return memory;
}

std::optional<std::vector<BYTE>> COleDataObject::GetGlobalBytes(CLIPFORMAT format) const {
    FORMATETC wanted = GlobalFormat(format);
    STGMEDIUM medium{};
    if (!m_data || FAILED(m_data->GetData(&wanted, &medium))) return std::nullopt;
    const ScopeExit release([&] { ReleaseStgMedium(&medium); });
    if (medium.tymed != TYMED_HGLOBAL) return std::nullopt;
    return BytesOf(medium.hGlobal);
}

BOOL COleDropSource::OnBeginDrag(CWnd* window) {
    m_dwButtonDrop = IsDown(VK_LBUTTON) ? MK_LBUTTON : MK_RBUTTON;
    m_dwButtonCancel = IsDown(VK_LBUTTON) ? MK_RBUTTON : MK_LBUTTON;
    if (!IsDown(VK_LBUTTON) && !IsDown(VK_RBUTTON)) return FALSE;

    const ScopedCapture capture(*window);
    return RunTrackingLoop(*window, [this](const MSG& message) {
        if (message.message == WM_MOUSEMOVE)
            return m_rectStartDrag.PtInRect(message.pt) ? Tracking::Swallow : Tracking::Finish;
        if (IsKeyMessage(message)) return message.wParam == VK_ESCAPE ? Tracking::Cancel : Tracking::Swallow;
        return IsMouseMessage(message) ? Tracking::Cancel : Tracking::Dispatch;
    });
}

HRESULT COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
    if (escapePressed || (keys & m_dwButtonCancel)) return DRAGDROP_S_CANCEL;
    return keys & m_dwButtonDrop ? S_OK : DRAGDROP_S_DROP;
}

HRESULT COleDropSource::GiveFeedback(DROPEFFECT) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

void COleDropSource::OnEndDrag(CWnd* window, bool) {
    if (!IsAnyButtonDown()) return;
    const ScopedCapture capture(*window);
    RunTrackingLoop(*window, [](const MSG& message) {
        if (!IsMouseMessage(message)) return IsKeyMessage(message) ? Tracking::Swallow : Tracking::Dispatch;
        return IsAnyButtonDown() ? Tracking::Swallow : Tracking::Finish;
    });
}

class COleDataSource::Formats : public ComObject<IDataObject> {
public:
    void Put(CLIPFORMAT format, UniqueGlobal data) { m_data[format] = std::move(data); }

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (const HRESULT result = QueryGetData(format); result != S_OK) return result;
        return GuardCallback(E_OUTOFMEMORY, [&] {
            *medium = {};
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = CopyToGlobal(BytesOf(m_data.at(format->cfFormat))).Release();
            return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
        });
    }

    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        if (!m_data.contains(format->cfFormat)) return DV_E_FORMATETC;
        return format->tymed & TYMED_HGLOBAL ? S_OK : DV_E_TYMED;
    }

    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        return GuardCallback(E_OUTOFMEMORY, [&] {
            std::vector<FORMATETC> formats;
            formats.reserve(m_data.size());
            for (const auto& [format, data] : m_data) formats.push_back(GlobalFormat(format));
            return SHCreateStdEnumFmtEtc(formats.size(), formats.data(), result);
        });
    }

    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::map<CLIPFORMAT, UniqueGlobal> m_data;
};

COleDataSource::COleDataSource() : m_formats(new Formats) {}

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheGlobalData(CLIPFORMAT format, UniqueGlobal data) {
    m_formats.Get()->Put(format, std::move(data));
}

IDataObject* COleDataSource::GetDataObject() const {
    return m_formats;
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, const RECT* startRect, COleDropSource& source) {
    // A window of its own holds the mouse, since others take the loss of the capture for a cancelled gesture.
    CWnd holder;
    if (!AfxOleInit() ||
        !holder.CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0))
        return DROPEFFECT_NONE;
    source.m_rectStartDrag = startRect ? CRect(*startRect) : AroundPointer();
    if (!source.OnBeginDrag(&holder)) return DROPEFFECT_NONE;

    const ScopedValue running(g_runningDrag, this);
    const UniqueInterface<IDropSource> dropSource(new DropSourceInterface(source));
    DROPEFFECT effect = DROPEFFECT_NONE;
    const bool dropped = ::DoDragDrop(GetDataObject(), dropSource, allowed, &effect) == DRAGDROP_S_DROP;
    source.OnEndDrag(&holder, dropped);
    return dropped ? effect : DROPEFFECT_NONE;
}

const COleDataSource* COleDataSource::GetRunningDrag() {
    return g_runningDrag;
}
