// A button that runs its current command, with an arrow that drops a menu of the other commands it can run.
// A command chosen from the menu becomes the current one and runs.
//
// The button shows the image, the text or both of its current entry. Images come from an image list, or
// from a derived class's DrawItemImage.
#pragma once

#include <vector>

#include "controls/drop_down_helper.h"
#include "controls/plug_in.h"
#include "framework/string.h"

enum CommandMenuStyle : DWORD {
    kCMBImageOnMenu = 0x1,
    kCMBImageOnButton = 0x2,
    kCMBTextOnButton = 0x10,
};

// Of the drop-down part.
enum DropDownButtonStyle : DWORD {
    kDDBFlat = 0x4,  // A frame only under the pointer.
};

// The state word of DrawItem.
enum CommandMenuItemState : UINT {
    kCMBItemSelected = 0x1,
    kCMBItemDisabled = 0x2,
    kCMBItemChecked = 0x4,
    kCMBItemInMenu = 0x10,
};

struct CMBEntry {
    CString text;
    UINT command = 0;
    int image = -1;  // In the image list; -1 for none.
};

class ZRVCTL_API WCommandMenuButton : public WPlugInWindow<CWnd>, public WCommandDropDownButtonHelper {
public:
    // The window is always a child; `style` adds to that.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddItem(const CMBEntry& entry);
    void ResetContent();
    int GetItemCount() const { return static_cast<int>(m_entries.size()); }
    // Null for an index that is no entry's.
    const CMBEntry* GetEntry(int index) const;
    int GetCurSel() const { return m_current; }
    void SetCurSel(int index);

    DWORD GetCMBStyle() const { return m_style; }
    void SetCMBStyle(DWORD style);
    DWORD GetDropDownButtonStyle() const { return m_dropDownStyle; }
    void SetDropDownButtonStyle(DWORD style);
    BOOL DrawButtonImage() const { return (m_style & kCMBImageOnButton) != 0; }
    BOOL IsTextOnButton() const { return (m_style & kCMBTextOnButton) != 0; }
    BOOL DrawMenuImage() const { return (m_style & kCMBImageOnMenu) != 0; }

    // The list is borrowed.
    void SetImageList(HIMAGELIST images);
    CSize GetImageSize() const { return m_imageSize; }
    void SetImageSize(CSize size) { m_imageSize = size; }

    // The ButtonState that the frame is drawn with.
    virtual UINT GetButtonAppearenceStyle();
    // The current entry's face in the part left of the arrow.
    virtual void DrawButtonFace(CDC& dc, int entry, const CRect& rect);
    // An entry, in the menu (state kCMBItemInMenu) or on the button.
    virtual void DrawItem(CDC& dc, int entry, const CRect& rect, UINT state);
    virtual void DrawItemImage(CDC& dc, int entry, const CRect& rect, UINT state);
    virtual void DrawItemText(CDC& dc, const CString& text, const CRect& rect, UINT state);
    virtual CString GetButtonText(int entry);
    // Posts the command to the frame at the root of the owners.
    virtual void RunCommand(UINT command);

    // A choice from the menu has run, or the menu closed with none. Both answer whether they were handled.
    virtual int OnCMBNSelEndOk() { return 0; }
    virtual int OnCMBNSelEndCancel() { return 0; }

    void OnSetFocus(CWnd* previous);

protected:
    BOOL OnDDBDropDown() override;
    void DDBInvalidateRect(const CRect* rect) override;
    DECLARE_MESSAGE_MAP();

    void OnPaint();

private:
    CRect GetFaceRect() const;
    void RunCurrent();
    void SetHot(bool hot);

    void OnSize(UINT type, int width, int height);
    void OnKillFocus(CWnd* next);
    void OnEnable(BOOL enable);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    void OnCaptureChanged(CWnd* next);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeats, UINT flags);
    UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);
    void OnDrawItem(int id, DRAWITEMSTRUCT* item);

    std::vector<CMBEntry> m_entries;
    int m_current = -1;
    DWORD m_style = kCMBImageOnButton | kCMBImageOnMenu;
    DWORD m_dropDownStyle = 0;
    HIMAGELIST m_images = nullptr;
    CSize m_imageSize{16, 16};
    bool m_pressed = false;  // The face is held down.
    bool m_hot = false;
};
