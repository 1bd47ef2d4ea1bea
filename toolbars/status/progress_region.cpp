#include "zrvui/toolbars/status_region.h"

#include <algorithm>
#include <cstdio>

#include "framework/module.h"
#include "utilities/platform_info.h"
#include "zrvui/toolbars/status_bar.h"

namespace {

constexpr UINT kRegionId = 10;
constexpr UINT kMeterId = 13;

constexpr int kMeterHeight = 12;
constexpr int kFullMeterWidth = 150;
constexpr int kLeastMeterWidth = 75;
constexpr int kGap = 5;          // Between the text and the meter.
constexpr int kTextPadding = 4;  // After a text.
constexpr int kInset = 2;        // Round what a non-modal region shows.

struct ProgressLayout {
    CRect title;
    CRect text;
    CRect meter;
    int right;
};

// A modal region has the width of `area`, and any other the width that it needs.
ProgressLayout LayOutProgress(const CRect& area, bool modal, int titleWidth, CSize text) {
    const bool twoRows = area.Height() >= text.cy + kMeterHeight;
    const int meterOffset = twoRows ? text.cy + kGap : 0;
    const int top = area.top + (area.Height() - meterOffset - kMeterHeight) / 2;
    // Beside a long text the meter gives up some of its length.
    const int meterWidth =
        twoRows ? kFullMeterWidth
                : std::clamp<int>(2 * kFullMeterWidth - text.cx, kLeastMeterWidth, kFullMeterWidth);

    int right = area.right;
    int meterLeft = right - meterWidth;
    if (!modal) {
        const int width = twoRows ? std::max<int>(meterWidth, text.cx) : text.cx + kGap + meterWidth;
        right = width + 2 * kInset;
        meterLeft = kInset + (twoRows ? area.left : width - meterWidth);
    }

    const int titleTop = area.top + (area.Height() - (twoRows ? text.cy : kMeterHeight)) / 2;
    return {.title = CRect(CPoint(area.left, titleTop), CSize(titleWidth, text.cy)),
            .text = CRect(CPoint(twoRows ? meterLeft : meterLeft - kGap - text.cx, top), text),
            .meter = CRect(CPoint(meterLeft, top + meterOffset), CSize(meterWidth, kMeterHeight)),
            .right = right};
}

CString LoadLabel(const ProgressInitData& init) {
    if (init.labelId) return LoadResourceString(init.labelId);
    return init.flags & kProgressDefaultLabel ? LoadResourceString(IDS_ZRVUI_PROGRESS_LABEL) : CString();
}

CString LoadTitle(const ProgressInitData& init) {
    if (init.titleId) return LoadResourceString(init.titleId);
    if (init.flags & kProgressFirstTitle) return LoadResourceString(IDS_ZRVUI_PROGRESS_FIRST_TITLE);
    return init.flags & kProgressSecondTitle ? LoadResourceString(IDS_ZRVUI_PROGRESS_SECOND_TITLE)
                                             : CString();
}

bool ReplaceText(CString& text, const CString* wanted) {
    if (!wanted || wanted->IsEmpty() || *wanted == text) return false;
    text = *wanted;
    return true;
}

}  // namespace

IMPLEMENT_DYNCREATE(WSBProgressRegion, WSBRegion);

BEGIN_MESSAGE_MAP(WSBProgressRegion, WSBRegion)
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL WSBProgressRegion::CreateSBRegion(WZorvaStatusBar* bar, DWORD_PTR initData) {
    const ProgressInitData init = initData ? *reinterpret_cast<ProgressInitData*>(initData)
                                           : ProgressInitData{kProgressDefaultLabel | kProgressPercent};
    m_flags = init.flags;
    m_modal = init.modal;
    m_label = LoadLabel(init);
    if (m_modal) m_title = LoadTitle(init);

    CRect room;
    bar->GetAdjustedRect(&room);
    m_layoutRect = CRect(0, kInset, room.Width(), room.Height());
    CalcProgressLayout(bar);
    if (!CreateRegionWindow(bar, kRegionId)) return FALSE;

    m_meter = std::make_unique<CProgressCtrl>();
    const DWORD style = WS_CHILD | WS_VISIBLE | (UTLIsUIShell() ? 0 : WS_BORDER);
    return m_meter->Create(style, m_meterRect, this, kMeterId);
}

void WSBProgressRegion::CalcProgressLayout(WZorvaStatusBar* bar) {
    if (!bar || !bar->m_hWnd) return;
    const CClientDC dc(bar);
    const ScopedSelect font(dc, bar->GetFont());
    const auto paddedWidth = [&](const CString& text) {
        return text.IsEmpty() ? 0 : dc.GetTextExtent(text.Str()).cx + kTextPadding;
    };
    const CSize percent = dc.GetTextExtent("100%");
    CSize text(paddedWidth(m_label), percent.cy);
    if (m_flags & kProgressPercent) text.cx += percent.cx + (m_label.IsEmpty() ? kTextPadding : 0);

    const ProgressLayout layout = LayOutProgress(m_layoutRect, m_modal, paddedWidth(m_title), text);
    m_layoutRect.right = layout.right;
    m_titleRect = layout.title;
    m_textRect = layout.text;
    m_meterRect = layout.meter;
    if (m_meter) m_meter->MoveWindow(m_meterRect);
}

int WSBProgressRegion::GetWidthFromHeight(int height) {
    if (height != 0) {
        m_layoutRect.bottom = height;
        CalcProgressLayout(GetStatusBar());
    }
    return m_layoutRect.Width();
}

void WSBProgressRegion::OnWindowPosChanged(WINDOWPOS* position) {
    if (m_modal && m_meter) {
        m_layoutRect.right = GetClientRect().Width();
        CalcProgressLayout(GetStatusBar());
    }
    WSBRegion::OnWindowPosChanged(position);
}

BOOL WSBProgressRegion::OnEraseBkgnd(CDC* dc) {
    dc->FillSolidRect(m_layoutRect, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void WSBProgressRegion::OnPaint() {
    constexpr UINT kFormat = DT_VCENTER | DT_NOPREFIX;
    CPaintDC dc(this);
    const ScopedSelect font(dc, GetParent()->GetFont());
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (!m_title.IsEmpty()) DrawText(dc, m_title, -1, &m_titleRect, kFormat);
    if (m_flags & (kProgressDefaultLabel | kProgressPercent)) {
        dc.FillSolidRect(m_textRect, GetSysColor(COLOR_BTNFACE));
        DrawText(dc, m_label + m_percentText, -1, &m_textRect, kFormat);
    }
}

void WSBProgressRegion::SetProgressRange(int lower, int upper) {
    if (!m_meter) return;
    m_meter->SetRange(lower, upper);
    UpdatePercentText();
}

int WSBProgressRegion::SetProgressPos(int position) {
    return MoveMeter(PBM_SETPOS, position);
}

int WSBProgressRegion::ProgressOffsetPos(int delta) {
    return MoveMeter(PBM_DELTAPOS, delta);
}

int WSBProgressRegion::ProgressStepIt() {
    return MoveMeter(PBM_STEPIT, 0);
}

int WSBProgressRegion::SetProgressStep(int step) {
    return m_meter ? static_cast<int>(m_meter->SendMessage(PBM_SETSTEP, step)) : -1;
}

int WSBProgressRegion::MoveMeter(UINT message, int value) {
    if (!m_meter) return -1;
    const auto previous = static_cast<int>(m_meter->SendMessage(message, value));
    UpdatePercentText();
    return previous;
}

// The meter is asked, because it clamps positions and wraps steps.
void WSBProgressRegion::UpdatePercentText() {
    if (!(m_flags & kProgressPercent)) return;
    const PBRANGE range = m_meter->GetRange();
    const LONGLONG length = LONGLONG{range.iHigh} - range.iLow;
    const LONGLONG done = LONGLONG{m_meter->GetPos()} - range.iLow;
    // Three places for the number, so that the text keeps its length as it grows.
    char text[sizeof "-2147483648 %"];
    snprintf(text, sizeof text, "%3d %%", length ? static_cast<int>(done * 100 / length) : 0);
    const CString percent(text);
    if (!ReplaceText(m_percentText, &percent)) return;
    // A task that reports progress seldom lets messages through.
    InvalidateRect(m_textRect, FALSE);
    UpdateWindow();
}

void WSBProgressRegion::SetProgressStrings(const CString* label, const CString* title) {
    if (!m_meter) return;
    const bool newLabel = ReplaceText(m_label, label);
    const bool newTitle = ReplaceText(m_title, title);
    if (!newLabel && !newTitle) return;

    WZorvaStatusBar* bar = GetStatusBar();
    const int oldWidth = m_layoutRect.Width();
    CalcProgressLayout(bar);
    Invalidate();
    // Otherwise a longer label would push the meter out of the window.
    if (m_layoutRect.Width() != oldWidth) bar->LayOut();
    UpdateWindow();
}
