/*
 * Runs the button image editor through mouse, keyboard, clipboard and file-drop input and checks
 * what reaches the page, the button and the toolbar file. Most tests hand RunScript a script that
 * opens the property sheet, edits, and closes it with OK or Escape. Images are compared as palette
 * indices read from the open page, and the finished button as colours drawn on a canvas. Where a
 * test chooses the answer to a message box, it sets it before the step that opens the box. Restart
 * then shows whether an edit was saved.
 */
#include "zrvui/toolbars/image_editor.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "support/bytes.h"
#include "support/canvas.h"
#include "tests/toolbars/storage/bar_file_fixture.h"
#include "toolbars/editor/image_edits.h"
#include "zrvui/toolbars/resources.h"

// After the system headers, which it needs.
#include <shlobj.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// These are the palette entries of the three colours above. A pixel that holds 14 in the tests is
// a blank one, as Clear leaves it.
constexpr BYTE kRedIndex = 3;
constexpr BYTE kGreenIndex = 2;
constexpr BYTE kBlueIndex = 1;
constexpr UINT kButton = 101;

// A 24-bit picture, bottom-up as files keep them, of which `color` gives every pixel.
Bytes BitmapFile(int width, int height, const std::function<COLORREF(int x, int y)>& color) {
    // Rows of a .bmp file are filled up to a multiple of 4 bytes: a width of 3 takes 9 bytes of
    // colour and 12 in the file.
    const int stride = (width * 3 + 3) / 4 * 4;
    const int size = 14 + 40 + stride * height;
    Bytes file = Text("BM") + Int32(size) + Int32(0) + Int32(14 + 40);
    file = file + Int32(40) + Int32(width) + Int32(height) + Int16(1) + Int16(24) + Int32(0) +
           Int32(stride * height) + Int32(0) + Int32(0) + Int32(0) + Int32(0);
    // The height in the header is positive, which means that the bottom row comes first, so y runs
    // down to 0.
    for (int y = height - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = color(x, y);
            // The file wants blue first, while a COLORREF keeps red in its lowest byte.
            row = row + Bytes{GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)};
        }
        row.resize(stride, 0);
        file = file + row;
    }
    return file;
}

// What a window shows, as a .bmp file in the build folder, for a person to look at.
void SaveWindowPicture(HWND window, const char* path) {
    CRect rect;
    GetWindowRect(window, &rect);
    // 32 bits a pixel need no padding, and a positive height keeps the rows bottom-up, so the bits
    // can go into the file just as they lie in memory.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), rect.Width(), rect.Height(), 1, 32}};
    void* pixels = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    {
        const CMemoryDC dc(bitmap);
        const HDC source = GetWindowDC(window);
        BitBlt(dc, 0, 0, rect.Width(), rect.Height(), source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
    }
    const auto size = static_cast<int>(4 * rect.Width() * rect.Height());
    const auto* first = static_cast<const BYTE*>(pixels);
    const auto* header = reinterpret_cast<const BYTE*>(&info.bmiHeader);
    WriteFileBytes(path, Text("BM") + Int32(14 + 40 + size) + Int32(0) + Int32(14 + 40) +
                             Bytes(header, header + 40) + Bytes(first, first + size));
}

// Drops a file on a window, as the shell does.
void DropFile(HWND window, const CString& path) {
    // The list of names ends with an empty one, so the path needs two zero bytes after it: one for
    // itself and one for the list.
    const size_t bytes = sizeof(DROPFILES) + path.GetLength() + 2;
    // GHND zeroes the block, which supplies both zero bytes and leaves fWide at 0, so the names
    // are read as single-byte text.
    const HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), path.GetString(), path.GetLength());
    GlobalUnlock(memory);
    // The block is not freed here, as the window that handles WM_DROPFILES releases it with
    // DragFinish. The message is posted, so the drop takes effect after this returns and callers
    // have to wait for its result.
    PostMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// Puts two buttons on bar 1, turns customizing on and offers the steps that the scripts share. The
// functions that read pixels or find cells work on the open page, so they need OpenSheet first.
class ImageEditor : public BarFileTest {
protected:
    ImageEditor() {
        AddDefaultBar(1, "Standard", {kButton, 102});
        Start();
        WZorvaToolBar::SetCustomizeMode(TRUE);
    }
    // The mode is set through a static call and not on an object of this fixture, so it is turned
    // off before the next test.
    ~ImageEditor() override { WZorvaToolBar::SetCustomizeMode(FALSE); }

    // Within a script: opens the sheet from the button's menu, and waits until its page is there.
    void OpenSheet(UINT command = kButton) {
        CPoint point;
        OnUiThread([&] { point = CenterOfItem(command); });
        RightClick(point);
        PressKey('P');
        ASSERT_TRUE(WaitUntil([&] { return FindPage() != nullptr; }));
    }

    // Finds the sheet by its title and asks it for the page in front. A missing or hidden sheet,
    // or a page of another type, gives null, so the tests use this both to wait for the sheet to
    // open and to see that it has closed.
    static WStdBtnPropPage* FindPage() {
        const HWND sheet = FindWindow(nullptr, "Button Properties");
        if (!sheet || !IsWindowVisible(sheet)) return nullptr;
        const auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        return dynamic_cast<WStdBtnPropPage*>(CWnd::FromHandlePermanent(page));
    }
    static WStdBtnPropPage& Page() {
        WStdBtnPropPage* page = FindPage();
        if (!page) throw std::runtime_error("no page");
        return *page;
    }
    static HWND Control(int id) { return GetDlgItem(Page().m_hWnd, id); }

    // On the screen: the middle of a pixel's cell, and of a palette's cell.
    static CPoint CellPoint(int x, int y) {
        CPoint point;
        OnUiThread([&] {
            const CRect editor = Page().GetDlgItem(IDC_ZRVUI_EDITOR_PIXELS)->GetWindowRect();
            // The pixel window is a grid of kSmallImageSide cells a side. If it were 160 wide, a
            // cell would take 10, and cell (2, 3) would have its middle at (25, 35).
            const int side = editor.Width() / kSmallImageSide;
            point = editor.TopLeft() + CSize(x * side + side / 2, y * side + side / 2);
        });
        return point;
    }
    static CPoint PalettePoint(int color) {
        CPoint point;
        OnUiThread([&] {
            // The first 12 colours lie in 4 columns and 3 rows on the left, the rest in one column
            // of 4 on the right. Colour 5 is in column 1 and row 1 on the left; colour 14 has
            // index 2 and so the third cell on the right.
            const bool right = color >= 12;
            const CRect palette = CWnd::FromHandle(Control(right ? IDC_ZRVUI_EDITOR_RIGHT_PALETTE
                                                                 : IDC_ZRVUI_EDITOR_LEFT_PALETTE))
                                      ->GetWindowRect();
            const CSize cell = right ? CSize(palette.Width(), palette.Height() / 4)
                                     : CSize(palette.Width() / 4, palette.Height() / 3);
            const int index = right ? color - 12 : color;
            const int columns = right ? 1 : 4;
            point = palette.TopLeft() +
                    CSize(index % columns * cell.cx + cell.cx / 2, index / columns * cell.cy + cell.cy / 2);
        });
        return point;
    }

    static std::vector<int> Row(int y, int count = kSmallImageSide) {
        std::vector<int> row;
        OnUiThread([&] {
            for (int x = 0; x < count; ++x) row.push_back(ImagePixel(x, y));
        });
        return row;
    }
    static int ImagePixel(int x, int y) {
        // Pixels are numbered row by row, so (3, 3) is number 3 * 16 + 3 = 51.
        return WTBBitmapManager::GetPalette(y * kSmallImageSide + x, Page().GetImage().data());
    }

    // Chooses an entry of the editor's context menu by its key.
    static void UseEditorMenu(int key) {
        // The menu opens over the middle of the image, and the wait at the end lets the chosen
        // command run before a test looks at the pixels.
        RightClick(CellPoint(8, 8));
        PressKey(key);
        WaitForUiThread();
    }

    static void PressOk() {
        // Return goes to the control with the focus, so the focus is first put in the text box,
        // from which the key closes the sheet.
        OnUiThread([] { SetFocus(Control(IDC_ZRVUI_EDITOR_TEXT)); });
        PressKey(VK_RETURN);
    }

    // Where a colour shows on the button as the bar draws it.
    static CRect FindOnButton(COLORREF color) {
        // The button is drawn off the screen. The result is the rectangle around the pixels of
        // this colour, and it is empty when the colour does not occur.
        Canvas canvas(CSize(400, 80));
        Item(kButton).Draw(&canvas.DC());
        return canvas.BoundsOf(color);
    }
};

// The steps build on each other: the stroke is undone, redone and copied, then brought back by a
// paste after another pixel has changed, and at last a dropped file replaces it.
TEST_F(ImageEditor, PaintsUndoesCopiesPastesAndImportsADroppedFileThatSurvivesARestart) {
    const CString file = m_folder.PathOf("halves.bmp");
    WriteFileBytes(file, BitmapFile(16, 16, [](int x, int) { return x < 8 ? kGreen : kBlue; }));
    // The standard image must have no pure green, or finding green after the restart would prove
    // nothing.
    ASSERT_TRUE(FindOnButton(kGreen).IsRectEmpty());

    RunScript([&] {
        OpenSheet();
        EXPECT_TRUE(WaitUntil([] { return GetFocus() == Control(IDC_ZRVUI_EDITOR_IMAGE_MODE); }))
            << "the checked mode has the focus";
        Click(PalettePoint(kRedIndex));
        OnUiThread([] {
            EXPECT_EQ(Page().GetCurrentColorIndex(), kRedIndex);
            const auto* help = Page().GetPlugIn<WPlugInHelp>();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->GetHelpContext(), DWORD_PTR{IDD_ZRVUI_BUTTON_EDITOR})
                << "F1 brings the page's help";
        });
        MouseDown(CellPoint(0, 0));
        for (int x = 1; x < 10; ++x) MoveMouse(CellPoint(x, 0));
        MouseUp();
        EXPECT_THAT(Row(0, 11), testing::ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 14));
        OnUiThread([] { EXPECT_FALSE(IsDlgButtonChecked(Page().m_hWnd, IDC_ZRVUI_EDITOR_TEXT_MODE)); });
        OnUiThread([] { SaveWindowPicture(GetParent(Page().m_hWnd), "image_editor.bmp"); });

        UseEditorMenu('U');
        EXPECT_EQ(Row(0), std::vector<int>(16, 14)) << "one undo takes the whole stroke";
        UseEditorMenu('R');
        EXPECT_EQ(Row(0, 10), std::vector<int>(10, kRedIndex));
        OnUiThread([] { EXPECT_TRUE(Page().m_bImageChanged); });

        UseEditorMenu('C');
        Click(PalettePoint(kBlueIndex));
        Click(CellPoint(0, 5));
        EXPECT_EQ(Row(5, 1), std::vector<int>{kBlueIndex});
        AnswerMessageBox(IDYES);
        UseEditorMenu('P');
        EXPECT_EQ(Row(5, 1), std::vector<int>{14}) << "the copy came back";
        EXPECT_EQ(Row(0, 11), (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 14}));

        OnUiThread([&] { DropFile(Page().GetDlgItem(IDC_ZRVUI_EDITOR_PIXELS)->m_hWnd, file); });
        ASSERT_TRUE(WaitUntil([] { return ImagePixel(0, 0) == kGreenIndex; }));
        EXPECT_EQ(Row(15), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
        PressOk();
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    // One text in the list means that just the paste asked; the dropped file replaced a changed
    // image without a question.
    EXPECT_THAT(
        MessageBoxTexts(),
        testing::ElementsAre("The image has been changed. Do you want to replace it with the picture on "
                             "the clipboard?"));

    Restart();
    EXPECT_EQ(FindOnButton(kGreen).Size(), CSize(8, 16));
    EXPECT_EQ(FindOnButton(kBlue).Size(), CSize(8, 16));
    EXPECT_TRUE(FindOnButton(kRed).IsRectEmpty());
}

// Each edit made in the sheet reaches the toolbar file, though nothing else has changed since it was read.
TEST_F(ImageEditor, TheTextTheModeAndTheImageAreChangesToSave) {
    // The button is looked up at each use, since Restart comes between the edits and a kept
    // pointer could be left behind.
    const auto button = [] { return &dynamic_cast<WZorvaToolBarButton&>(Item(kButton)); };
    ASSERT_FALSE(button()->IsButtonTextShown());
    // Typing the text also turns the button to its text, so that the mode is changed back to the image.
    struct Edit {
        const char* what;
        std::function<void()> make;
        std::function<bool()> kept;
    };
    // The order counts. The text edit leaves the button showing its text, which gives the mode
    // edit something to change back, and the image edit needs the image showing for FindOnButton
    // to see red.
    const Edit edits[] = {
        {"text",
         [] {
             OnUiThread([] { SetFocus(Control(IDC_ZRVUI_EDITOR_TEXT)); });
             PressKeys({VK_CONTROL, 'A'});
             TypeText("Mine");
         },
         [&] { return button()->GetButtonText() == "Mine"; }},
        {"mode",
         [] {
             HWND radio = nullptr;
             OnUiThread([&] { radio = Control(IDC_ZRVUI_EDITOR_IMAGE_MODE); });
             Click(CenterOf(radio));
         },
         [&] { return !button()->IsButtonTextShown(); }},
        {"image",
         [] {
             Click(PalettePoint(kRedIndex));
             Click(CellPoint(4, 4));
         },
         [] { return !FindOnButton(kRed).IsRectEmpty(); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // With the flag cleared first, finding it set after OK shows that this edit set it.
        Manager().SetToolbarDirtyFlag(FALSE);
        RunScript([&] {
            OpenSheet();
            edit.make();
            PressOk();
            ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
        });
        EXPECT_TRUE(Manager().AreToolbarsDirty());
        Restart();
        EXPECT_TRUE(edit.kept());
    }
}

TEST_F(ImageEditor, RefusesDamagedFilesAndTakesLongPathsWhole) {
    // 4 by 4 pixels make rows of 12 bytes and a file of 14 + 40 + 48 = 102 bytes; the damaged copy
    // has 101.
    const Bytes good = BitmapFile(4, 4, [](int, int) { return kRed; });
    Bytes damaged = good;
    damaged.resize(damaged.size() - 1);  // the length in the header no longer matches
    const CString damagedFile = m_folder.PathOf("damaged.bmp");
    WriteFileBytes(damagedFile, damaged);
    const std::string folder = std::string(m_folder.PathOf()) + std::string(140, 'f');
    std::filesystem::create_directory(folder);
    const CString longFile = CString(folder + "\\red.bmp");
    ASSERT_GT(longFile.GetLength(), 128);
    WriteFileBytes(longFile, good);

    RunScript([&] {
        OpenSheet();
        HWND editor = nullptr;
        OnUiThread([&] { editor = Control(IDC_ZRVUI_EDITOR_PIXELS); });
        OnUiThread([&] { DropFile(editor, damagedFile); });
        // The box shows that the drop has been dealt with, so the unchanged pixel after it is a
        // result and not a picture still on its way.
        ASSERT_TRUE(WaitUntil([&] { return !MessageBoxes().empty(); }));
        EXPECT_EQ(Row(0, 1), std::vector<int>{14});
        OnUiThread([&] { DropFile(editor, longFile); });
        // Pixel (3, 3) is the last corner of the 4 by 4 picture, so row 4 lies just outside it.
        ASSERT_TRUE(WaitUntil([] { return ImagePixel(3, 3) == kRedIndex; }));
        EXPECT_EQ(Row(4, 1), std::vector<int>{14}) << "a small picture goes to the top-left corner";
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    ASSERT_EQ(MessageBoxes().size(), 1U);
    EXPECT_EQ(MessageBoxes()[0].caption, "Import Picture");
    EXPECT_EQ(MessageBoxes()[0].text, "The file is not a picture that can be read.");
    EXPECT_EQ(MessageBoxes()[0].type, UINT{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_TRUE(FindOnButton(kRed).IsRectEmpty()) << "Cancel keeps the standard image";
}

TEST_F(ImageEditor, AsksHowToTakeLargePicturesAndMovesOverThem) {
    const auto picture = [](int side) {
        return BitmapFile(side, side, [](int x, int y) { return x == 0 && y == 0 ? kRed : kBlue; });
    };
    const CString large = m_folder.PathOf("large.bmp");
    WriteFileBytes(large, picture(100));
    const CString medium = m_folder.PathOf("medium.bmp");
    WriteFileBytes(medium, picture(40));

    RunScript([&] {
        OpenSheet();
        const auto load = [](const CString& path) { OnUiThread([&] { Page().LoadBitmapFile(path); }); };
        const auto offsets = [] {
            CSize both;
            OnUiThread([&] { both = CSize(Page().GetHorizontalOffset(), Page().GetVerticalOffset()); });
            return both;
        };
        AnswerMessageBox(IDCANCEL);
        load(large);
        EXPECT_EQ(Row(0, 1), std::vector<int>{14});
        AnswerMessageBox(IDYES);
        load(large);
        // The shrunken picture lies in the middle of the 48 by 48 canvas: (48 - 16) / 2 = 16 on
        // each side.
        EXPECT_EQ(offsets(), CSize(16, 16));
        EXPECT_EQ(Row(0, 2), (std::vector<int>{kRedIndex, kBlueIndex})) << "shrunk to 16 x 16";
        EXPECT_EQ(Row(15), std::vector<int>(16, kBlueIndex));
        // A side of 40 fits the canvas but not the 16 of the button, which brings up a different
        // question. After No the view starts at the corner of the canvas, where the picture's red
        // pixel is.
        AnswerMessageBox(IDNO);
        load(medium);
        EXPECT_EQ(offsets(), CSize(0, 0));
        EXPECT_EQ(Row(0, 2), (std::vector<int>{kRedIndex, kBlueIndex}));

        // The right arrow of the horizontal scroll bar moves the window one pixel over the canvas.
        CPoint arrow;
        OnUiThread([&] {
            const CRect bar = CWnd::FromHandle(Control(IDC_ZRVUI_EDITOR_HSCROLL))->GetWindowRect();
            arrow = CPoint(bar.right - GetSystemMetrics(SM_CXHSCROLL) / 2, bar.CenterPoint().y);
        });
        Click(arrow);
        EXPECT_EQ(offsets(), CSize(1, 0));
        EXPECT_EQ(Row(0, 1), std::vector<int>{kBlueIndex});
        UseEditorMenu('U');
        EXPECT_EQ(offsets(), CSize(0, 0));
        EXPECT_EQ(Row(0, 1), std::vector<int>{kRedIndex});

        // Dragging the thumb of the vertical bar to its end is one step to undo.
        CRect thumb;
        CRect track;
        OnUiThread([&] {
            const HWND bar = Control(IDC_ZRVUI_EDITOR_VSCROLL);
            SCROLLBARINFO info{.cbSize = sizeof info};
            // OBJID_CLIENT asks for a scroll bar that is a control of its own, and cbSize has to
            // be filled in before the call. The thumb's ends count from the top of the bar, so the
            // bar's screen position is added.
            ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
            track = info.rcScrollBar;
            thumb =
                CRect(track.left, track.top + info.xyThumbTop, track.right, track.top + info.xyThumbBottom);
        });
        MouseDown(thumb.CenterPoint());
        MoveMouse(CPoint(thumb.CenterPoint().x, (thumb.CenterPoint().y + track.bottom) / 2));
        // The pointer goes 5 pixels past the end, yet the offset stops at 48 - 16 = 32, the last
        // place where 16 rows still fit.
        MoveMouse(CPoint(thumb.CenterPoint().x, track.bottom + 5));
        MouseUp();
        WaitForUiThread();
        EXPECT_EQ(offsets(), CSize(0, 32));
        UseEditorMenu('U');
        EXPECT_EQ(offsets(), CSize(0, 0)) << "the whole drag at once";
        UseEditorMenu('R');
        EXPECT_EQ(offsets(), CSize(0, 32));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    EXPECT_THAT(MessageBoxTexts(),
                testing::ElementsAre(testing::StartsWith("The picture is larger than 48 x 48 pixels."),
                                     testing::StartsWith("The picture is larger than 48 x 48 pixels."),
                                     testing::StartsWith("The picture is larger than 16 x 16 pixels.")));
}

TEST_F(ImageEditor, ResetGivesBackTheStandardTextAndImage) {
    RunScript([&] {
        OpenSheet();
        const std::vector<int> standard = Row(3, 4);
        OnUiThread([] { SetFocus(Control(IDC_ZRVUI_EDITOR_TEXT)); });
        PressKeys({VK_CONTROL, 'A'});
        TypeText("Mine");
        OnUiThread([] { EXPECT_TRUE(IsDlgButtonChecked(Page().m_hWnd, IDC_ZRVUI_EDITOR_TEXT_MODE)); });
        Click(PalettePoint(kGreenIndex));
        Click(CellPoint(3, 3));
        AnswerMessageBox(IDNO);
        WithKeyHeld(VK_MENU, [] { PressKey('R'); });
        ASSERT_NE(Row(3, 4), standard);
        EXPECT_EQ(Row(3, 4)[3], kGreenIndex) << "No keeps everything";
        // No answer is set for this second Reset, and it goes ahead.
        WithKeyHeld(VK_MENU, [] { PressKey('R'); });
        EXPECT_EQ(Row(3, 4), standard);
        OnUiThread([] {
            // A reset is noted in m_bReset, while m_bImageChanged is taken back, although the
            // image was painted on before.
            EXPECT_TRUE(Page().m_bReset);
            EXPECT_FALSE(Page().m_bImageChanged);
            EXPECT_EQ(CWnd::FromHandle(Control(IDC_ZRVUI_EDITOR_TEXT))->GetWindowText(), "");
        });
        PressOk();
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    EXPECT_THAT(MessageBoxTexts(), testing::Each(testing::StartsWith("Do you want to give the button back")));
    EXPECT_TRUE(FindOnButton(kGreen).IsRectEmpty());
    // The sheet's empty text box does not become an empty text: after OK the button has "[]", and
    // "Mine" is gone.
    EXPECT_EQ(dynamic_cast<WZorvaToolBarButton&>(Item(kButton)).GetButtonText(), "[]");
}

TEST_F(ImageEditor, OnABarWithTextBelowImagesTheModeStaysAsItWas) {
    Bar(1).SetTBStyle(Bar(1).GetTBStyle() | kBarTextBelowImage);
    auto& button = dynamic_cast<WZorvaToolBarButton&>(Item(kButton));
    button.SetItemTextMode(TRUE);
    // The text mode affects the size of the item, so the sizes are marked as out of date before
    // the bar is updated.
    Bar(1).SetItemSizeDirty(TRUE);
    Bar(1).UpdateToolBar();
    ASSERT_TRUE(button.IsButtonTextShown());
    RunScript([&] {
        OpenSheet();
        OnUiThread([] {
            for (const int id : {IDC_ZRVUI_EDITOR_TEXT_MODE, IDC_ZRVUI_EDITOR_IMAGE_MODE})
                EXPECT_FALSE(IsWindowVisible(Control(id)));
            EXPECT_TRUE(IsWindowVisible(Control(IDC_ZRVUI_EDITOR_IMAGE_LABEL)));
            EXPECT_EQ(CWnd::FromHandle(Control(IDC_ZRVUI_EDITOR_TEXT_LABEL))->GetWindowText(), "Te&xt:");
        });
        // The labels keep the mnemonics of the mode buttons they stand for.
        WithKeyHeld(VK_MENU, [] { PressKey('I'); });
        OnUiThread([] { EXPECT_EQ(GetFocus(), Control(IDC_ZRVUI_EDITOR_LEFT_PALETTE)); });
        WithKeyHeld(VK_MENU, [] { PressKey('X'); });
        OnUiThread([] { EXPECT_EQ(GetFocus(), Control(IDC_ZRVUI_EDITOR_TEXT)); });
        TypeText("x");

        // The system's colours are the palette's last four: one chosen follows the system.
        Click(PalettePoint(WTBBitmapManager::byINDEX_BTNFACE));
        OnUiThread([] { EXPECT_EQ(Page().GetCurrentColor(), GetSysColor(COLOR_BTNFACE)); });
        {
            // The choice is a palette entry and not a fixed colour, so a new system colour shows
            // in GetCurrentColor without another click. The wait lets the page take in the change
            // first.
            const ScopedButtonColors colors(RGB(200, 100, 50));
            WaitForUiThread();
            OnUiThread([] { EXPECT_EQ(Page().GetCurrentColor(), RGB(200, 100, 50)); });
        }
        Click(PalettePoint(kGreenIndex));
        Click(CellPoint(1, 1));
        OnUiThread([] { SaveWindowPicture(GetParent(Page().m_hWnd), "image_editor_text_below.bmp"); });
        PressOk();
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    EXPECT_TRUE(FindOnButton(kGreen).IsRectEmpty()) << "the button still shows its text alone";
    EXPECT_TRUE(button.GetButtonText().Find('x') >= 0);
    button.SetItemTextMode(FALSE);
    EXPECT_FALSE(FindOnButton(kGreen).IsRectEmpty()) << "and keeps the edited image for the other mode";
}

TEST_F(ImageEditor, TheSheetNamesItselfToTrackingPlugInsAndOpensWhereItWasLeft) {
    CRect moved;
    // The first pass checks the name and moves the sheet; the second builds a new one, which has
    // to open at the moved place. That is why the rectangle lives outside the loop.
    for (const bool again : {false, true}) {
        WTBItemPropSheet sheet(IDS_ZRVUI_BUTTON_PROPERTIES);
        WStdBtnPropPage page;
        ButtonImage image{};
        page.SetImageData(Manager().GetBitmapManager()->GetColorTable(), image.data(), image.data(),
                          sizeof image);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create(&Frame(), WS_POPUP | WS_CAPTION));
        const CRect place = sheet.GetWindowRect();
        if (again) {
            EXPECT_EQ(place, moved);
        } else {
            // Starting at 7 makes the 0 expected below a proof that the sheet wrote to the address
            // in wParam. The later call passes no address and has to give the name too.
            int answer = 7;
            const auto name = reinterpret_cast<const char*>(
                sheet.SendMessage(kMsgGetTrackingName, reinterpret_cast<WPARAM>(&answer)));
            EXPECT_STREQ(name, "WTBItemPropSheet");
            EXPECT_EQ(answer, 0);
            EXPECT_STREQ(reinterpret_cast<const char*>(sheet.SendMessage(kMsgGetTrackingName)),
                         "WTBItemPropSheet");
            moved = place + CPoint(37, 21);
            sheet.SetWindowPos(nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        // Both objects live on the stack, so the window is destroyed before they go out of scope.
        sheet.DestroyWindow();
    }
}

// The fixed black and the system's text colour look the same, but only the second follows the system.
TEST_F(ImageEditor, CopyAndPasteKeepEachColourOfTheTable) {
    RunScript([&] {
        OpenSheet();
        Click(PalettePoint(WTBBitmapManager::byINDEX_BTNTEXT));
        Click(CellPoint(0, 0));
        Click(PalettePoint(0));
        Click(CellPoint(1, 0));
        Click(PalettePoint(WTBBitmapManager::byINDEX_BTNSHADOW));
        Click(CellPoint(2, 0));
        UseEditorMenu('C');
        // Clear asks first because the image has changed. It wipes the pixels to 14, so what the
        // paste brings must come from the clipboard.
        AnswerMessageBox(IDYES);
        UseEditorMenu('L');
        ASSERT_EQ(Row(0, 3), (std::vector<int>{14, 14, 14}));
        AnswerMessageBox(IDYES);
        UseEditorMenu('P');
        // The entries come back and not just their colours: matching by colour could not tell
        // entry 0 from the text colour where both are black.
        EXPECT_EQ(Row(0, 4), (std::vector<int>{WTBBitmapManager::byINDEX_BTNTEXT, 0,
                                               WTBBitmapManager::byINDEX_BTNSHADOW, 14}));

        // Another program's picture is taken by its colours.
        OnUiThread([] {
            const HDC screen = GetDC(nullptr);
            const HBITMAP picture = CreateCompatibleBitmap(screen, 4, 4);
            const HDC dc = CreateCompatibleDC(screen);
            const HGDIOBJ old = SelectObject(dc, picture);
            const CRect all(0, 0, 4, 4);
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            // A bitmap has to be out of the DC before it goes to the clipboard.
            SelectObject(dc, old);
            DeleteDC(dc);
            ReleaseDC(nullptr, screen);
            ASSERT_TRUE(OpenClipboard(nullptr));
            EmptyClipboard();
            // From here the bitmap belongs to the system, so this code does not delete it.
            SetClipboardData(CF_BITMAP, picture);
            CloseClipboard();
        });
        AnswerMessageBox(IDYES);
        UseEditorMenu('P');
        // The four black pixels become entry 0, the fixed black, and not the system's text colour;
        // the fifth lies outside the 4 by 4 picture.
        EXPECT_EQ(Row(0, 5), (std::vector<int>{0, 0, 0, 0, 14}));
        OnUiThread([] {
            ASSERT_TRUE(OpenClipboard(nullptr));
            EmptyClipboard();  // which deletes the picture
            CloseClipboard();
        });
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
}

TEST_F(ImageEditor, ClearAsksOnlyForAChangedImageAndPasteNeedsAPicture) {
    RunScript([&] {
        OpenSheet();
        OnUiThread([] {
            ASSERT_TRUE(OpenClipboard(nullptr));
            EmptyClipboard();
            CloseClipboard();
        });
        UseEditorMenu('P');
        UseEditorMenu('L');
        EXPECT_EQ(Row(0), std::vector<int>(16, 14)) << "nothing to lose, so nothing asked";
        OnUiThread([] { EXPECT_TRUE(Page().m_bImageChanged) << "the standard image is gone"; });

        Click(PalettePoint(kRedIndex));
        Click(CellPoint(2, 0));
        // This answer is for the next Clear alone; the one after it has none set and goes through.
        AnswerMessageBox(IDNO);
        UseEditorMenu('L');
        EXPECT_EQ(Row(0, 3), (std::vector<int>{14, 14, kRedIndex}));
        UseEditorMenu('L');
        EXPECT_EQ(Row(0, 3), (std::vector<int>{14, 14, 14}));
        OnUiThread([] { EXPECT_EQ(Page().GetHorizontalOffset(), 16); });
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([] { return FindPage() == nullptr; }));
    });
    // The three boxes are the paste without a picture and the two questions about the painted
    // image. The first Clear adds none.
    ASSERT_EQ(MessageBoxes().size(), 3U);
    EXPECT_EQ(MessageBoxes()[0].text, "There is no picture on the clipboard.");
    EXPECT_EQ(MessageBoxes()[0].type, UINT{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(MessageBoxes()[1].caption, "Clear Image");
    EXPECT_EQ(MessageBoxes()[2].type, UINT{MB_YESNO | MB_ICONQUESTION});
}

}  // namespace
