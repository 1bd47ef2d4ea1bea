#include <array>

#include "tests/core/menus/menu_host.h"

namespace {

using DocTemplates = MenuHostTest;

TEST_F(DocTemplates, ShareOneMenuOfEachKindThatTheManagerOwns) {
    const auto& first = AddTemplate<WZorvaMultiDocTemplate, CMDIChildWnd>();
    const auto& second = AddTemplate<WZorvaMultiDocTemplate, CMDIChildWnd>();
    const std::array menus = {m_manager->GetMainMenu(), m_manager->GetEmbeddingMenu(),
                              m_manager->GetIPServerMenu(), m_manager->GetIPMenu()};
    for (const auto* each : {&first, &second}) {
        EXPECT_EQ(menus, (std::array{each->m_hMenuShared, each->m_hMenuEmbedding, each->m_hMenuInPlaceServer,
                                     each->m_hMenuInPlace}));
        EXPECT_EQ(each->GetDocString(CDocTemplate::docName), "Drawing");
    }

    m_templates.clear();
    for (const HMENU menu : menus) EXPECT_TRUE(IsMenu(menu));
    m_manager.reset();
    for (const HMENU menu : menus) EXPECT_FALSE(IsMenu(menu));
}

TEST_F(DocTemplates, TheFirstDecidesTheKindOfHost) {
    EXPECT_FALSE(m_manager->IsMDITemplate() || m_manager->IsSDITemplate());
    WZorvaMultiDocTemplate multi(IDR_MAIN, nullptr, nullptr, nullptr);
    const WZorvaSingleDocTemplate single(IDR_MAIN, nullptr, nullptr, nullptr);
    EXPECT_TRUE(m_manager->IsMDITemplate() && !m_manager->IsSDITemplate());

    multi.LoadTemplate();
    EXPECT_EQ(m_manager->GetIPMenu(), nullptr);
}

TEST_F(DocTemplates, ASingleDocumentFrameShowsTheLoadedMenu) {
    m_manager->RegisterMenus(IDR_MAIN);
    m_manager->AddVersionInformation(kCurrentVersion, 0, IDR_MENUS_CURRENT, 0, 0);
    auto& single = AddTemplate<WZorvaSingleDocTemplate, CFrameWnd>();
    single.OpenDocumentFile(nullptr);
    EXPECT_EQ(ShownMenu(), "&File{&New=10, &Print=30}, &Window{&Cascade=0xE132}, &Help{&About=40}");
    EXPECT_EQ(DescribeMenu(single.m_hMenuInPlaceServer), "-, -, &Help{&About=40}");

    UseMainMenu("Mine{}");
    EXPECT_TRUE(LoadZorvaMenus());
    EXPECT_EQ(ShownMenu(), "Mine{}");
}

TEST_F(DocTemplates, ASingleDocumentHostsMenuIsNotSavedOnceItsFrameIsGone) {
    AddTemplate<WZorvaSingleDocTemplate, CFrameWnd>().OpenDocumentFile(nullptr);
    EXPECT_THAT(ShownMenu(), testing::StartsWith("&File{&Save\tCtrl+S=0xE103}"));
    EXPECT_TRUE(SaveZorvaMenus());
    m_app.m_pMainWnd->DestroyWindow();
    EXPECT_FALSE(SaveZorvaMenus());
}

}  // namespace
