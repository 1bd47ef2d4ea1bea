// Fixtures for the two kinds of host whose menus come from the library's templates.
#pragma once

#include <memory>
#include <vector>

#include "core/menus/menu_helpers.h"
#include "framework/mdi.h"
#include "framework/view.h"
#include "support/library_test.h"
#include "support/menu_notation.h"
#include "tests/core/resources.h"

class BlankView : public CView {
    DECLARE_DYNCREATE(BlankView);

public:
    void OnDraw(CDC* /*dc*/) override {}
};

class MenuHostTest : public LibraryTest {
protected:
    MenuHostTest() : LibraryTest(IDR_MASTER) {}
    ~MenuHostTest() override {
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->DestroyWindow();
        m_templates.clear();
    }

    template <class Template, class Frame>
    Template& AddTemplate() {
        auto made = std::make_unique<Template>(IDR_MAIN, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(Frame),
                                               RUNTIME_CLASS(BlankView));
        Template& added = *made;
        m_templates.push_back(std::move(made));
        added.SetContainerInfo(IDR_OLE);
        added.SetServerInfo(IDR_OLE, IDR_OLE);
        added.LoadTemplate();
        return added;
    }

    void UseMainMenu(const char* notation) {
        ClearMenu(m_manager->GetMainMenu());
        CopyMenu(MakeMenu(notation), m_manager->GetMainMenu());
    }

    std::string MainMenu() const { return DescribeMenu(m_manager->GetMainMenu()); }
    std::string ContextMenus() const { return DescribeMenu(*m_manager->GetMainContextMenu()); }
    std::string ShownMenu() const { return DescribeMenu(GetMenu(m_app.m_pMainWnd->m_hWnd)); }

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

// A multi-document host with its frame and no document.
class MdiHostTest : public MenuHostTest {
protected:
    MdiHostTest() {
        m_frame->LoadFrame(IDR_NO_DOCUMENT);
        m_app.m_pMainWnd = m_frame;
    }

    WZorvaMultiDocTemplate& m_template = AddTemplate<WZorvaMultiDocTemplate, CMDIChildWnd>();
    CMDIFrameWnd* m_frame = new CMDIFrameWnd;
};
