// A bar item that does nothing but write down what its bar tells it.
#pragma once

#include <string>
#include <vector>

#include "zrvui/toolbars/non_window_item.h"

// Input handlers append a short name to one list, in the order of the calls, while drawing and
// updating are only counted. A test can thus compare the exact sequence of events without paints
// getting in between.
class ProbeItem : public WZorvaToolBarNonWindowItem {
public:
    // The number of probes that exist.
    static inline int alive = 0;

    ProbeItem() {
        // The destructor takes this back, and ToolBarTest expects zero at its end, so a probe that
        // nobody deleted fails the test.
        ++alive;
        m_flags |= kDiscardable;
    }
    ~ProbeItem() override { --alive; }

    // Has the form that an item table needs, where the toolbar fixture enters it for several
    // commands.
    static WZorvaToolBarItem* ConstructItem() { return NewToolBarItem<ProbeItem>(); }

    // Empties the list as well, so each call gives only what has happened since the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }
    void SetUpdateHints(DWORD hints) { m_updateHints = hints; }

    // Hands out a stored rectangle unchanged. The position is resolved before it is judged
    // vertical or not.
    void GetToolBarItemRect(CRect* rect, DockPosition position) override {
        *rect = IsVerticalPosition(ResolvePosition(position)) ? m_vertRect : m_horzRect;
    }
    void Draw(CDC*) override { ++draws; }
    void UpdateItem() override { ++updates; }
    // Tests set the answer through claimsWindow, whatever the item really is.
    BOOL IsWindow() override { return claimsWindow; }

    BOOL OnTBLButtonDown(UINT, CPoint) override { return Note("left down"); }
    BOOL OnTBLButtonUp(UINT, CPoint) override { return Note("left up"); }
    BOOL OnTBLButtonDblClk(UINT, CPoint) override { return Note("left double"); }
    BOOL OnTBRButtonDown(UINT, CPoint) override { return Note("right down"); }
    BOOL OnTBRButtonUp(UINT, CPoint) override { return Note("right up"); }
    BOOL OnTBRButtonDblClk(UINT, CPoint) override { return Note("right double"); }
    void OnTBMouseEnter() override { Note("enter"); }
    void OnTBMouseLeave() override { Note("leave"); }
    void OnTBCancelMode() override { Note("cancel"); }
    void OnReleaseCapture() override { Note("released"); }
    void OnTBChar(UINT, UINT, UINT) override { Note("char"); }
    void OnTBKeyDown(UINT, UINT, UINT) override { Note("key down"); }
    void OnTBKeyUp(UINT, UINT, UINT) override { Note("key up"); }
    BOOL OnTBEnterMenuLoop(BOOL) override { return Note("menu loop"); }
    BOOL OnTBInitMenuPopup(CMenu*, UINT, BOOL) override { return Note("menu popup"); }
    // Answers with the character.
    BOOL OnTBMenuChar(UINT character, UINT, CMenu*, LRESULT& result) override {
        // The character 'x' gives the result 120. This call leaves no event.
        result = static_cast<LRESULT>(character);
        return TRUE;
    }
    BOOL OnTBBroadcastMessage(UINT message, WPARAM, LPARAM) override {
        // The number is decimal: message 0x0400 is noted as "broadcast 1024".
        return Note("broadcast " + std::to_string(message));
    }

    int draws = 0;
    int updates = 0;
    bool claimsWindow = false;

private:
    // Answers TRUE so that handlers with a BOOL result can note and return in one statement.
    BOOL Note(std::string event) {
        m_events.push_back(std::move(event));
        return TRUE;
    }

    std::vector<std::string> m_events;
};
