// WZorvaDockPPage, the base of a docker that lives as a page of a tabbed group, which owns it. It gets a new
// window whenever it is first shown in another group, so its state belongs in the object.
#pragma once

#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "zrvui/docking/dock_object.h"

class ZRVUI_API WZorvaDockPPage : public WPlugInWindow<CPropertyPage>, public WZorvaDockObj {
    DECLARE_DYNCREATE(WZorvaDockPPage);

public:
    WZorvaDockPPage() = default;
    explicit WZorvaDockPPage(UINT templateId, UINT /*captionId*/ = 0) : WPlugInWindow(templateId) {}

    // All are the template's rectangle.
    void SetDefaultRects() override;
    CRuntimeClass* GetDockingContainer() override;
    // The page's tab was selected: kTabSelectedByUser or kTabSelectedByProgram.
    virtual void OnPageActivated(DWORD /*code*/) {}

    // What the tab shows; set it before the page joins a group. The image is borrowed. Without a text, the
    // tab has the template's caption.
    void SetTabImageInfo(HBITMAP image, const CRect* rect);
    HBITMAP GetTabImageID() const { return m_dwTabImageID; }
    CRect GetTabImageRect() const { return m_rectTabImage; }
    void SetTabTextString(const CString& text) { m_strTabText = text; }
    void GetTabTextString(CString& text) const { text = m_strTabText; }
    // A string resource, which goes before the string.
    void SetTabTextID(UINT id) { m_nTabTextID = id; }
    UINT GetTabTextID() const { return m_nTabTextID; }
    void GetTabText(CString& text) const;

protected:
    BOOL OnInitDialog() override;
    // F1 and What's This help for the template's help ID.
    void _AddPlugIns() override;

    void OnLButtonDown(UINT keys, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP();

    HBITMAP m_dwTabImageID = nullptr;
    CRect m_rectTabImage;
    CString m_strTabText;
    UINT m_nTabTextID = 0;

private:
    friend class WZorvaDockPSheet;

    // Empty without a window.
    CRect MeasureTemplate() const;
};
