// A drop-down button that owns a list of commands with texts and images, and can show the selected one on its
// face. The host fills the list and marks the selection, usually in UpdateItem. A chosen entry's command goes
// to the bar's owner.
#pragma once

#include "framework/collections.h"
#include "framework/menu.h"
#include "zrvui/toolbars/drop_down_button.h"

struct TIMBData {
    static constexpr DWORD kNoImage = 0xFFFFFFFF;

    CString text;
    UINT commandId = 0;
    DWORD image = 0;  // The two bitmap indices, as MAKELONG(first, second).

    bool HasImage() const { return LOWORD(image) != LOWORD(kNoImage) && HIWORD(image) != HIWORD(kNoImage); }
};

class ZRVUI_API WTBImagedMenuButton : public WTBSimpleDropDownButton {
public:
    // The state in which an entry is drawn.
    enum EntryState : UINT {
        kEntrySelected = 0x1,
        kEntryDisabled = 0x2,
        kEntryChecked = 0x4,
        kEntryInMenu = 0x10,
        kEntryWithImage = 0x100,
    };

    WTBImagedMenuButton() { m_flags |= kHasUpdateItem; }

    static WZorvaToolBarItem* ConstructItem();

    // Answers the new entry's index.
    int AddItem(const TIMBData& entry) { return m_entries.Add(entry); }
    // An index past the end grows the list up to it.
    BOOL InsertItem(int index, const TIMBData& entry);
    BOOL RemoveItem(UINT index);
    void ResetContent();
    // For an index outside the list, clears the text and the image and answers FALSE.
    BOOL GetItemData(int index, TIMBData& entry) const;
    int GetItemCount() const { return m_entries.GetSize(); }
    // An index outside the list means that nothing is selected.
    int GetSelectedItem() const { return m_selected; }

    BOOL IsImageOnMenu() const { return (m_menuStyle & kImageOnMenu) != 0; }
    BOOL IsImageOnButton() const { return (m_menuStyle & kImageOnButton) != 0; }
    CSize GetImageSize() const { return m_imageSize; }
    void SetImageSize(CSize size) { m_imageSize = size; }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void Draw(CDC* dc) override;
    BOOL ShowCornerArrow() override { return !IsHorizontal(); }
    const CString& GetLargestButtonText() override;
    BOOL OnTBMeasureItem(int controlId, MEASUREITEMSTRUCT* item) override;
    BOOL OnTBDrawItem(int controlId, DRAWITEMSTRUCT* item) override;

    // The point is on the screen.
    virtual BOOL TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen);
    virtual void DrawItem(CDC& dc, int index, const CRect& rect, UINT state);
    virtual void DrawItemText(CDC& dc, const CString& text, const CRect& rect, UINT state);
    virtual void DrawItemImage(CDC& dc, int index, const CRect& rect, UINT state);
    using WTBSimpleDropDownButton::GetButtonText;
    virtual void GetButtonText(int index, CString& text);

protected:
    enum MenuStyle : DWORD { kImageOnMenu = 0x1, kImageOnButton = 0x2 };

    // The open menu. The data of each of its items is the index of an entry.
    class IMBMenu : public CMenu {
    public:
        IMBMenu(WTBImagedMenuButton& owner, CSize itemSize) : m_owner(owner), m_itemSize(itemSize) {}

        void MeasureItem(MEASUREITEMSTRUCT* item) override;
        void DrawItem(DRAWITEMSTRUCT* item) override;

    private:
        WTBImagedMenuButton& m_owner;
        CSize m_itemSize;
    };

    void SetSelectedItem(int index);
    BOOL OnDDBDropDown() override;

    DWORD m_menuStyle = 0;  // A derived class sets it.

private:
    // Null for an index outside the list.
    const TIMBData* FindEntry(int index) const;
    // The size that holds any entry's image and text, with `imageMargin` added to the image's height.
    CSize MeasureEntries(const CWnd* bar, int imageMargin) const;
    CString GetFaceText();

    CArray<TIMBData> m_entries;
    int m_selected = 0;
    CSize m_imageSize{18, 18};
    IMBMenu* m_openMenu = nullptr;
};
