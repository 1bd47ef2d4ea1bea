// The items that host a child window, and the three plainest kinds of them.
//
// Such an item is one object with two faces, a window and an item. A host derives from a kind and creates
// the window in its CreateZorvaToolBarItem, before it calls the kind's: as a child of the bar, with the
// item's command as control ID and the size of m_horzRect, which is where a stored width comes back. The bar
// may discard the window and have it created again.
#pragma once

#include <array>
#include <optional>

#include "controls/plug_in.h"
#include "framework/controls.h"
#include "zrvui/toolbars/accessibility.h"
#include "zrvui/toolbars/toolbar_item.h"

// Places, shows and enables the window, and paints a label on either side of it on horizontal bars.
class ZRVUI_API WZorvaToolBarWindowItem : public WZorvaToolBarItem {
public:
    enum LABEL_POS { kLabelBefore, kLabelAfter };

    // The gap between a label and the window.
    static constexpr UINT m_unLabelMargin = 2;

    WZorvaToolBarWindowItem() { m_flags |= kDiscardable; }

    // Measures the labels.
    void InitItem() override;
    void DiscardZorvaToolBarItem() override;
    BOOL IsWindow() override { return TRUE; }
    BOOL ItemRequiresSpacing() override { return FALSE; }

    void Draw(CDC* dc) override;
    void DrawSelection(CDC* dc) override;
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    void SetPosition(CPoint topLeft) override;
    int GetMinimumLength() override;
    void SetItemLength(int length) override;
    void ShowItem(BOOL show) override;
    BOOL IsItemVisible() override;
    void EnableItem(BOOL enable) override;
    BOOL IsItemEnabled() override;
    BOOL ItemHasFocus() override;
    void SetItemText(const char* text) override;
    void SetItemFont(HFONT font) override;

    // A press on a label moves the bar.
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;

    // Null until the item is first created.
    virtual CWnd* GetWindowPointer() { return m_window; }

    BOOL IsLabelText(LABEL_POS position) const { return m_labels[position].text.has_value(); }
    BOOL IsLabelBitmap(LABEL_POS position) const { return m_labels[position].bitmap.has_value(); }

protected:
    // A derived class sets the text or the bitmap before InitItem. A text goes before a bitmap.
    struct Label {
        std::optional<CString> text;
        std::optional<CRect> bitmap;  // In the bar's caption strip.
        CSize size;
    };

    bool HasWindow() const { return m_window && m_window->m_hWnd; }
    // Neither moves nor reorders the window.
    static void ShowChild(CWnd& window, BOOL show);
    static void SizeChild(CWnd& window, CSize size);

    CWnd* m_window = nullptr;
    std::array<Label, 2> m_labels;

private:
    bool HasLabel(LABEL_POS position) const { return IsLabelText(position) || IsLabelBitmap(position); }
    // The length that a label takes, its gap included.
    int GetLabelRoom(LABEL_POS position) const;
    void GetCaptionRect(LABEL_POS position, CRect& rect);
    void DrawTextLabel(LABEL_POS position, CDC& dc);
    void DrawBitmapLabel(LABEL_POS position, CDC& dc);
    void InvalidateCaption();
};

// Joins a window class and the item into one object. `Window` is a plug-in client.
template <class Window>
class WTBWindowItemOf : public Window, public WZorvaToolBarWindowItem {
public:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        m_window = this;
        WZorvaToolBarWindowItem::CreateZorvaToolBarItem(bar, data);
    }

    void SetItemFocus() override {
        if (CanHaveFocus() && HasWindow()) Window::SetFocus();
    }

    // The window stays hidden until the bar has placed it.
    BOOL PreCreateWindow(CREATESTRUCT& create) override {
        create.style &= ~WS_VISIBLE;
        return Window::PreCreateWindow(create);
    }

protected:
    void _AddPlugIns() override {
        Window::_AddPlugIns();
        this->AddPlugIn(std::make_unique<WCmnUiTBItemAccPlugIn>());
    }
};

// Any window of the host's.
class ZRVUI_API WZorvaToolBarWnd : public WTBWindowItemOf<WPlugInWindow<CWnd>> {
public:
    static WZorvaToolBarItem* ConstructItem();

    BOOL CanHaveFocus() override { return TRUE; }
};

class ZRVUI_API WZorvaToolBarProgress : public WTBWindowItemOf<WPlugInWindow<CProgressCtrl>> {
public:
    static WZorvaToolBarItem* ConstructItem();

    BOOL IsSizeable() override { return TRUE; }
};

class ZRVUI_API WZorvaToolBarStatic : public WTBWindowItemOf<WPlugInWindow<CStatic>> {
public:
    static WZorvaToolBarItem* ConstructItem();
};
