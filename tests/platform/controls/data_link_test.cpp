#include "controls/data_link.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct View : WLinkCtrlDataView {
    using WLinkCtrlDataView::WLinkCtrlDataView;

    BOOL UpdateView(DWORD hint) override {
        hints.push_back(hint);
        if (onUpdate) onUpdate();
        return TRUE;
    }

    std::vector<DWORD> hints;
    std::function<void()> onUpdate;
};

TEST(DataLink, PassesAViewsChangeToTheOthers) {
    WLinkCtrlDataSrc source;
    WLinkCtrlDataSrc formerSource;
    View writer(&source);
    View reader(&formerSource);
    source.AddView(reader);
    source.AddView(reader);
    reader.onUpdate = [&] { EXPECT_TRUE(writer.IsUpdateInProgress()); };

    formerSource.UpdateAllViews(1);
    EXPECT_TRUE(writer.UpdateDataSrc(2));

    EXPECT_THAT(writer.hints, IsEmpty());
    EXPECT_THAT(reader.hints, ElementsAre(2));
    EXPECT_FALSE(writer.IsUpdateInProgress());
}

TEST(DataLink, SkipsAViewThatDiesDuringAnUpdate) {
    WLinkCtrlDataSrc source;
    View first(&source);
    auto second = std::make_unique<View>(&source);
    View third(&source);
    first.onUpdate = [&] { second.reset(); };

    source.UpdateAllViews(1);

    EXPECT_THAT(third.hints, ElementsAre(1));
}

TEST(DataLink, SurvivesTheDeathOfSourceAndWriterDuringAnUpdate) {
    auto source = std::make_unique<WLinkCtrlDataSrc>();
    auto writer = std::make_unique<View>(source.get());
    View first(source.get());
    View second(source.get());
    first.onUpdate = [&] {
        source.reset();
        writer.reset();
    };

    writer->UpdateDataSrc(1);

    EXPECT_THAT(second.hints, IsEmpty());
    EXPECT_EQ(second.GetDataSource(), nullptr);
    EXPECT_FALSE(second.UpdateDataSrc(1));
}

}  // namespace
