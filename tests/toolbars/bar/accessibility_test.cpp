/*
 * Looks at a toolbar as an accessibility client does, through IAccessible objects got from its
 * window. The helpers wrap each COM reference in an owner and flatten an object into one line of
 * text, so that a test can compare whole items at once. The tests walk the children from another
 * thread, look items up by command and by point, and keep objects beyond the life of the bar.
 */
#include <algorithm>
#include <span>

#include "support/toolbar_fixture.h"
#include "tests/toolbars/bar/command_texts.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"

#include <oleacc.h>

namespace {

// Reuses a command of the fixture's table that has texts, which is where "Opens a drawing" in the
// walk comes from.
constexpr UINT kWindowItem = ID_TEST_OPEN;
// Must be the first ID of the registered range, because the bar's entry uses it before any lookup.
// The fixture below checks that AllocateID returns it.
constexpr UINT kDynamicCommand = 5000;
constexpr UINT kDropDown = 401;
constexpr UINT kMenuButton = 402;

// An item with a window of its own. It makes the window before it calls the base class, and names
// itself, so the walk finds "File name" in place of a text from the command.
class NamedWindow : public WZorvaToolBarWnd {
    void GetItemName(CString& name) override { name = "File name"; }
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(nullptr, "", WS_CHILD, CRect(0, 0, 60, 20), bar, GetID());
        WZorvaToolBarWnd::CreateZorvaToolBarItem(bar, data);
    }
};

// Wraps a child ID as the VT_I4 variant that IAccessible takes. CHILDID_SELF means the object
// itself.
VARIANT Id(long id = CHILDID_SELF) {
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

// Takes over the reference.
UniqueAccessible AsAccessible(IDispatch* object) {
    // QueryInterface adds a reference of its own, so the one passed in is released on return. A
    // null object gives an empty result.
    const UniqueInterface<IDispatch> owned(object);
    void* accessible = nullptr;
    if (object) object->QueryInterface(IID_IAccessible, &accessible);
    return UniqueAccessible(static_cast<IAccessible*>(accessible));
}

// A failure is recorded but does not stop the test, so callers assert the result before they use
// it.
UniqueAccessible FromWindow(HWND window) {
    void* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, &object), S_OK);
    return UniqueAccessible(static_cast<IAccessible*>(object));
}

// The ID is the item's command, not its position. The result is empty when the bar has no such
// child.
UniqueAccessible Child(IAccessible* parent, long id) {
    IDispatch* child = nullptr;
    parent->get_accChild(Id(id), &child);
    return AsAccessible(child);
}

// Takes over the string. SysStringLen gives 0 for a null BSTR, which so becomes an empty text.
// Characters are narrowed one by one, which suits plain ASCII only.
std::string TakeText(BSTR text) {
    std::string result(text, text + SysStringLen(text));
    SysFreeString(text);
    return result;
}

// The name, description, shortcut and help getters share one signature, so a single pointer type
// serves for them. S_FALSE, the answer for a missing text, passes as well.
std::string Text(IAccessible* object, decltype(&IAccessible::get_accName) property, long id = CHILDID_SELF) {
    BSTR text = nullptr;
    EXPECT_TRUE(SUCCEEDED((object->*property)(Id(id), &text)));
    return TakeText(text);
}

// "name|description|shortcut|role|state"
std::string Describe(IAccessible* object, long id = CHILDID_SELF) {
    // The state comes as a number from the items and as a text from the bar, and the variant's
    // type tells which. Roles are printed in decimal and numeric states in hexadecimal: a push
    // button that is focusable and hot gives 43|100080.
    VARIANT role{};
    VARIANT state{};
    object->get_accRole(Id(id), &role);
    object->get_accState(Id(id), &state);
    CString numbers;
    numbers.Format("%ld|%lX", role.lVal, state.lVal);
    return Text(object, &IAccessible::get_accName, id) + '|' +
           Text(object, &IAccessible::get_accDescription, id) + '|' +
           Text(object, &IAccessible::get_accKeyboardShortcut, id) + '|' +
           (state.vt == VT_BSTR ? std::to_string(role.lVal) + '|' + TakeText(state.bstrVal) : numbers.Str());
}

// accLocation fills in left, top, width and height in screen coordinates, hence the point and size
// instead of two corners.
CRect Place(IAccessible* object) {
    CPoint corner;
    CSize size;
    object->accLocation(&corner.x, &corner.y, &size.cx, &size.cy, Id());
    return {corner, size};
}

class AccessibilityTest : public ToolBarTest {
protected:
    AccessibilityTest() {
        m_customizeMgr.Initialize(IDR_TEST_BAR_MASTER);
        m_customizeMgr.RegisterDynamicCmds(kDynamicCommand, kDynamicCommand + 99);
        m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(WZorvaToolBarCategory));
        // The range has to be registered before an ID can be allocated from it.
        EXPECT_EQ(GetZrvUiData()->GetIDManager()->AllocateID("All Toolbars", "Zoom"), kDynamicCommand);
        m_customizeMgr.RegisterShortcutKeys(0, IDR_TEST_BAR_KEYS);
        // Kept so that the test can expect whatever text the accelerator table yields.
        m_customizeMgr.GetShortCutKeyStrings(ID_TEST_NEW, m_newKeys);

        // Swaps just the construct function of the existing entry. This has to happen before the
        // toolbars are initialised, as the table must stay unchanged from then on.
        std::ranges::find(m_itemTable, kWindowItem, &ItemData::commandId)->construct =
            NewToolBarItem<NamedWindow>;
        m_itemTable.push_back({kDynamicCommand, 0, WZorvaToolBarButton::ConstructItem});
        m_itemTable.push_back({kDropDown, 0, WTBSimpleDropDownButton::ConstructItem});
        m_itemTable.push_back({kMenuButton, 0, WZorvaToolBarMenuButton::ConstructItem});
    }

    CString m_newKeys;
};

TEST_F(AccessibilityTest, AClientOnAnotherThreadWalksTheItems) {
    const std::vector<UINT> children = {ID_TEST_NEW,  kTestToggle, 101,         kWindowItem,
                                        kTestStacked, kDropDown,   kMenuButton, kDynamicCommand};
    std::vector<UINT> commands = children;
    // The spacer goes on the bar but not into the expected children: nine entries, eight
    // accessible items.
    commands.insert(commands.begin() + 1, kSpacerCommand);
    AddDefaultBar(1, "Standard", commands);
    Start();
    ASSERT_FALSE(m_newKeys.IsEmpty());
    Frame().states[kTestToggle] = {.enabled = true, .check = 1};
    Frame().states[101] = {.enabled = false, .check = 1};
    // Makes the first item hot, which is the 80 in its state 100080.
    GlideMouse(CenterOfItem(ID_TEST_NEW));

    std::vector<std::string> seen;
    std::vector<CRect> places;
    // The handle is read here, on the test's own thread. The script itself uses only COM calls.
    RunScript([&, window = Bar(1).m_hWnd] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Declared before the accessible objects, so that it runs after they are released. They
        // must not outlive COM on this thread.
        const ScopeExit uninitialize(CoUninitialize);
        const UniqueAccessible bar = FromWindow(window);
        ASSERT_TRUE(bar);
        EXPECT_EQ(Describe(bar), "Standard|Standard toolbar||22|moveable");

        long count = 0;
        bar.Get()->get_accChildCount(&count);
        EXPECT_EQ(count, std::ssize(children));
        // One slot more than needed, so that a surplus child would show up in the comparison.
        std::vector<VARIANT> found(count + 1);
        AccessibleChildren(bar, 0, count + 1, found.data(), &count);
        for (const VARIANT& child : std::span(found).first(count)) {
            ASSERT_EQ(child.vt, VT_DISPATCH);
            const UniqueAccessible item = AsAccessible(child.pdispVal);
            seen.push_back(Describe(item));
            places.push_back(Place(item));
        }
    });

    // In the states, 100000 is focusable, 8 pressed and 1 unavailable, so the disabled but checked
    // 101 has 9. The last item is unavailable because command 5000 lies beyond those the frame
    // handles.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "New|Makes a drawing|" + m_newKeys.Str() + "|43|100080", "|||43|100008", "|||43|9",
                        "File name|Opens a drawing||10|100000", "|||57|100000", "|||56|100000",
                        "|||57|100000", "||Shows or Hides the 'Zoom'\n|43|1"}));
    std::vector<CRect> expected;
    for (const UINT command : children)
        expected.push_back(Bar(1).ClientToScreen(Item(command).GetRect(DockPosition::Current)));
    EXPECT_EQ(places, expected);
}

TEST_F(AccessibilityTest, ItemsAreFoundByCommandAndByPointAndKnowTheirBar) {
    const POINT floatAt{300, 300};
    AddDefaultBar(1, "Tools", {101, kSpacerCommand, ID_TEST_NEW}, kBarVisible | kBarSideFloating, &floatAt);
    Start();
    const UniqueAccessible bar = FromWindow(Bar(1));
    const UniqueAccessible item = Child(bar, ID_TEST_NEW);
    ASSERT_TRUE(item);
    // A client may ask the bar about a child's ID or ask the child itself, and must hear the same.
    EXPECT_EQ(Describe(bar, ID_TEST_NEW), Describe(item));
    EXPECT_FALSE(Child(bar, 102));

    IDispatch* parent = nullptr;
    ASSERT_EQ(item.Get()->get_accParent(&parent), S_OK);
    EXPECT_EQ(Describe(AsAccessible(parent)), "Tools|Tools toolbar||22|floating, sizeable, moveable");
    EXPECT_EQ(Text(bar, &IAccessible::get_accHelp), "Tools toolbar");

    const auto hitTest = [&](CPoint point) {
        VARIANT hit{};
        bar.Get()->accHitTest(point.x, point.y, &hit);
        return hit;
    };
    const VARIANT onItem = hitTest(CenterOfItem(ID_TEST_NEW));
    ASSERT_EQ(onItem.vt, VT_DISPATCH);
    EXPECT_EQ(Describe(AsAccessible(onItem.pdispVal)), Describe(item));
    // A spacer has no object, so the bar answers with a number. Outside the bar the answer is
    // empty.
    EXPECT_EQ(hitTest(CenterOfItem(kSpacerCommand)).vt, VT_I4);
    EXPECT_EQ(hitTest(CPoint(0, 0)).vt, VT_EMPTY);
}

TEST_F(AccessibilityTest, WhatAClientHoldsOutlivesTheItemsAndTheBar) {
    AddDefaultBar(1, "Tools", {101, kWindowItem});
    Start();
    const UniqueAccessible bar = FromWindow(Bar(1));
    // Holds a plain item, an item with a window and the bar, since each must notice that its
    // counterpart has gone.
    const UniqueAccessible held[] = {Child(bar, 101), Child(bar, kWindowItem), FromWindow(Bar(1))};
    WZorvaToolBar::DeleteZorvaToolBars();

    for (IAccessible* object : held) {
        ASSERT_TRUE(object);
        BSTR name = nullptr;
        // The object itself is still alive through the held reference, but it must report the lost
        // connection instead of reaching for the deleted item.
        EXPECT_EQ(object->get_accName(Id(), &name), CO_E_OBJNOTCONNECTED);
        EXPECT_EQ(object->accDoDefaultAction(Id()), CO_E_OBJNOTCONNECTED);
    }
}

}  // namespace
