// The property sheet in which the user edits a button's text and paints its 16 x 16 image.
//
// The caller makes the sheet and the page on its stack, gives the page the texts and the image buffers with
// SetImageData, and runs the sheet with DoModal. After OK the page has written the edited image into the
// caller's buffer, and its members say what else the user chose. The page owns its palettes, its editor
// window and its copies of the image; the colour table and the two image buffers stay the caller's.
#pragma once

#include <memory>
#include <optional>

#include "controls/grid_picker.h"
#include "framework/controls.h"
#include "framework/property_sheet.h"
#include "zrvui/toolbars/bitmap_manager.h"

class ImageEdits;
class PixelImage;
class WStdBtnPropPage;

using UniquePalette = UniqueHandle<HPALETTE, CloseWith<DeleteObject>>;

// The 16 colours of button images, with a palette made of them. The header stays its owner's.
class ZRVUI_API WColorTable {
public:
    explicit WColorTable(const BITMAPINFO* header, int colors = kButtonImageColors);

    // The first entry of exactly that colour; 0 when there is none.
    BYTE GetIndexOfColor(COLORREF color) const;
    COLORREF GetColor(int index) const;
    // The entry closest to the colour.
    BYTE GetNearestIndex(COLORREF color) const;
    int GetColorCount() const { return m_colors; }

private:
    const BITMAPINFO* m_header;
    UniquePalette m_palette;
    int m_colors;
};

// One of the page's two palettes: colours 0 to 11 in 4 x 3 cells, or 12 to 15 (the system's) in a column.
class ZRVUI_API WColorPaletteWnd : public WGridPickerCtrl {
public:
    WColorPaletteWnd(WStdBtnPropPage& page, int which) : m_page(page), m_which(which) {}

    int GetFirstColor() const { return m_which == 0 ? 0 : 12; }
    int GetColorCount() const { return m_which == 0 ? 12 : 4; }

    void PaintGridCell(CDC& dc, int index, const CRect& rect) override;
    void GPNSelEndOk() override;

protected:
    void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP();

private:
    WStdBtnPropPage& m_page;
    int m_which;
};

// Stands where the pixels are painted: the page draws them, and the window takes dropped files.
class ZRVUI_API WBitmapEditorWnd : public CStatic {
public:
    explicit WBitmapEditorWnd(WStdBtnPropPage& page) : m_page(page) {}

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    LRESULT OnDropFiles(WPARAM drop, LPARAM);
    DECLARE_MESSAGE_MAP();

private:
    WStdBtnPropPage& m_page;
};

// Where the page draws the button in three states.
class ZRVUI_API WBtnPreviewArea : public CStatic {
public:
    explicit WBtnPreviewArea(WStdBtnPropPage& page) : m_page(&page) {}

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP();

private:
    WStdBtnPropPage* m_page;
};

class ZRVUI_API WStdBtnPropPage : public WPlugInWindow<CPropertyPage> {
    DECLARE_DYNAMIC(WStdBtnPropPage);

public:
    // Sets a pixel or an offset, as undoing and redoing do. wParam: the pixel, or kVerticalOffsetTarget or
    // kHorizontalOffsetTarget; lParam: the value.
    static constexpr UINT kMsgApplyValue = WM_USER + 100;

    WStdBtnPropPage();
    ~WStdBtnPropPage() override;

    // The caller's set-up before DoModal. `colors` describes ButtonImage data, and its height is kept
    // negative; `target` gets the image on OK, and `defaultImage` is what Reset goes back to. Both hold
    // `size` bytes, which is sizeof(ButtonImage).
    void SetImageData(BITMAPINFO* colors, BYTE* target, const BYTE* defaultImage, int size);

    // The image as it is now.
    const ButtonImage& GetImage() const;
    int GetHorizontalOffset() const;
    int GetVerticalOffset() const;
    BYTE GetCurrentColorIndex() const { return m_byCurrentColor; }
    COLORREF GetCurrentColor() const { return m_crCurrentColor; }
    COLORREF GetColorOf(int index) const { return m_pColorTable ? m_pColorTable->GetColor(index) : 0; }
    // Chooses the colour that painting takes. A palette names itself, and alone shows its selection.
    void SelectColor(BYTE index, const WColorPaletteWnd* palette);

    // Loads a .bmp file into the image. Shows the host's message when it cannot be read.
    void LoadBitmapFile(const char* path);
    // Takes a picture into the image, asking how when it is larger than the image.
    void ImportBitmap(HBITMAP bitmap);

    // A host string of the form "caption\ntext"; both are empty when there is no line feed.
    static void SplitResourceString(const CString& resource, CString& caption, CString& text);

    // Set by the caller and read after OK.
    CString m_strText;
    CString m_strDefaultText;
    BOOL m_bTextMode = TRUE;  // The button shows its text rather than its image.
    BOOL m_bTextBelowImage = FALSE;
    UINT m_nFlatStyle = 0;  // ButtonState bits that the bar adds to its buttons.
    // Read after OK: whether the image differs from the one the page started with, or from the default
    // image after a reset; and whether Reset was confirmed.
    BOOL m_bImageChanged = FALSE;
    BOOL m_bReset = FALSE;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // F1 brings the help on the page.
    void _AddPlugIns() override;

    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnCaptureChanged(CWnd* next);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnSysColorChange();
    void OnHScroll(UINT code, int position, CWnd* control);
    void OnVScroll(UINT code, int position, CWnd* control);
    LRESULT OnApplyValue(WPARAM target, LPARAM value);
    void OnTextModeClicked();
    void OnImageModeClicked();
    void OnTextChanged();
    DECLARE_MESSAGE_MAP();

private:
    friend class WBitmapEditorWnd;
    friend class WBtnPreviewArea;

    ImageEdits& Edits() const;
    void ReplaceEditorControl();
    void FitEditor();
    // The mode does not change on a bar with text below images. The focus moves to `focus`, when given.
    void SetTextMode(BOOL textMode, CWnd* focus);
    void FocusWhenShown(int id);
    void PaintPixel(CPoint point, BOOL groupStart);
    void Scroll(bool horizontal, UINT code, int position);
    void UpdateScrollBars();
    void AfterEdit();
    void RedrawEditor();
    void RedrawCell(int pixel);
    void RedrawPreview();
    // In the editor's and the preview's own coordinates.
    void DrawGrid(CDC& dc);
    void DrawPreview(CDC& dc, const CRect& area);
    void ImportPicture(const PixelImage& picture);
    CRect GetCellRect(int pixel) const;
    int GetCellSide() const { return m_rcEditor.Width() / kSmallImageSide; }
    BYTE GetFaceIndex() const;

    void Undo();
    void Redo();
    void Clear();
    void Copy();
    void Paste();
    void Reset();
    // Yes or no to one of the host's questions; a message otherwise.
    int ShowHostMessage(UINT id, UINT type);

    WBtnPreviewArea m_wndPreview{*this};
    std::unique_ptr<WColorPaletteWnd> m_pLeftPalette;
    std::unique_ptr<WColorPaletteWnd> m_pRightPalette;
    std::unique_ptr<WColorTable> m_pColorTable;
    std::unique_ptr<WBitmapEditorWnd> m_pEditor;
    CRect m_rcEditor;
    BOOL m_bCapturing = FALSE;
    COLORREF m_crCurrentColor = 0;
    BYTE m_byCurrentColor = 0;
    BITMAPINFO* m_pColorHeader = nullptr;
    BYTE* m_pTarget = nullptr;
    std::optional<ButtonImage> m_defaultImage;
    std::unique_ptr<ImageEdits> m_pEdits;
    // The offset at the start of a thumb drag, per direction; none while no drag runs.
    std::optional<int> m_thumbStart[2];
    BOOL m_bSavedTextMode = FALSE;
    BOOL m_bSettingText = FALSE;  // The text changes, but not by the user.
};

class ZRVUI_API WTBItemPropSheet : public WPlugInWindow<CPropertySheet> {
    DECLARE_DYNAMIC(WTBItemPropSheet);

public:
    static constexpr char kTrackingName[] = "WTBItemPropSheet";

    explicit WTBItemPropSheet(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);

protected:
    void _AddPlugIns() override;
    void OnContextMenu(CWnd* window, CPoint point);
    void OnSysColorChange();
    LRESULT OnGetTrackingName(WPARAM wParam, LPARAM);
    DECLARE_MESSAGE_MAP();
};
