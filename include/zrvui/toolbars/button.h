// The command button, from which every other kind of button derives, and the two that check themselves.
//
// A button shows an image, its command's text or both, as its bar's style and its own text mode say. A click
// posts its command to the bar's owner window. It holds no window and no GDI object.
#pragma once

#include <optional>

#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/non_window_item.h"

class ZRVUI_API WZorvaToolBarButton : public WZorvaToolBarNonWindowItem {
public:
    WZorvaToolBarButton();

    static WZorvaToolBarItem* ConstructItem();

    BOOL Archive(CArchive& archive, UINT version) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void InitItem() override { CalculateItemSizes(); }
    void GetItemName(CString& name) override { GetButtonText(name); }
    BOOL IsItemNameShown() override;
    BOOL ItemRequiresSpacing() override { return FALSE; }
    BOOL CanHaveFocus() override { return TRUE; }

    void Draw(CDC* dc) override;
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    // Takes the standard size of the bar's style, whatever the arguments.
    void SetItemSize(int width, int height) override;
    void SetItemText(const char* text) override;
    void CheckItem(int check) override;
    void EnableItem(BOOL enable) override;
    BOOL IsItemEnabled() override { return m_enabled && m_visible; }

    BOOL OnTBContextMenu(CPoint screenPoint) override;
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;
    void OnTBCancelMode() override;
    void OnReleaseCapture() override;
    BOOL OnTBPianoDown(UINT flags, CPoint point) override;
    BOOL OnTBPianoUp(UINT flags, CPoint point) override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;
    void OnTBKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnTBKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    void Ok() override;

    long GetAccRole() override;
    long GetAccState() override;

    virtual void OnTBButtonClicked();
    // The ButtonState and ButtonLayout bits that the button is drawn with now.
    virtual void GetButtonAppearenceStyle(UINT& state, UINT& layout);
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    virtual int GetCheckState() { return m_checkState; }
    virtual void SetPushState(BOOL pressed);
    virtual void GetBitmapIndex(int& first, int& second);
    // Paints a face with the text alone, for derived kinds.
    virtual void DrawTextButton(CDC* dc, CRect* rect, UINT state);
    // The default text, from the command's strings.
    virtual void GetButtonText(CString& text);
    virtual BOOL IsButtonTextShown();
    // The text that sets the button's length.
    virtual const CString& GetLargestButtonText() { return GetButtonText(); }
    virtual BOOL ShowCornerArrow() { return TRUE; }
    // A bitmap to draw in place of the strips. It stays its supplier's.
    virtual HBITMAP GetButtonBitmap(ZTB_BTNBMP_SIZE /*size*/) { return nullptr; }

    // The text as it is shown: the user's, else the default, else "[]".
    const CString& GetButtonText();
    void SetItemTextMode(BOOL textOnly);
    // GetButtonBitmap for a layout. `exact` is cleared when a small bitmap stands in for a large one.
    HBITMAP GetButtonBitmapHelper(UINT layout, BOOL& exact);

protected:
    void CalculateItemSizes();
    // Leaves both as they are when the bar has no size style.
    void GetStandardButtonDimensions(int& width, int& height) const;
    void DrawButton(CDC* dc, CRect& rect);
    // DrawButton with the drawing words given, for kinds that draw a part of the frame themselves.
    void DrawFace(CDC& dc, const CRect& rect, UINT state, UINT layout);
    // The same with the image alone, whatever the text mode.
    void DrawImageFace(CDC& dc, const CRect& rect, UINT state, UINT layout);
    bool Contains(CPoint point);

    bool m_pressed = false;
    int m_checkState = BST_UNCHECKED;
    CString m_text;                            // The user's text, or the default once it was asked for.
    std::optional<ButtonImage> m_customImage;  // The image that the user drew.
    BOOL m_textOnly = FALSE;                   // These two go before the bar's style.
    BOOL m_imageOnly = FALSE;
    BOOL m_hasText = FALSE;  // m_text was set explicitly, so it is stored.

private:
    bool IsOnImageAndTextBar() const;
    bool HasOwnBitmap();
    CRect GetImageArea(const CRect& rect) const;
    void OnTextChanged();
    void SetHot(BOOL hot);
    void ClickAndRaise();
    void SetDisplayMode(BOOL textOnly, BOOL imageOnly);
    // Opens the property sheet for the button's text and image.
    void EditProperties();

    // The size that the rotated text asks for on either side of the frame.
    CSize m_rightTextSize{kSmallButtonSize};
    CSize m_leftTextSize{kSmallButtonSize};
};

// A toggle: each click flips the check state and then posts the command.
class ZRVUI_API WZorvaToolBarAutoCheck : public WZorvaToolBarButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    BOOL OnTBLButtonDblClk(UINT flags, CPoint point) override;
    void OnTBButtonClicked() override;
};

// A click posts the command and checks the button, unless it is checked already. Unchecking the rest of the
// group is up to the host's update handlers.
class ZRVUI_API WZorvaToolBarRadio : public WZorvaToolBarButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    void OnTBButtonClicked() override;
};
