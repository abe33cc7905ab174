/*
 * Counts hook calls to pin the life cycle of a view component: Init binds it, a refresh takes
 * effect only once it is bound, and Dispose unbinds it. A last test covers the lookup of icons by
 * resource id.
 */
#include <gtest/gtest.h>

#include "ui/framework/BaseViewCom.h"

using namespace seekpix;

namespace {

class CountingView : public BaseViewCom {
public:
    int inits = 0, binds = 0, refreshes = 0, unbinds = 0, disposes = 0;

protected:
    void OnInit() override { ++inits; }
    void Bind() override { ++binds; }
    void OnRefresh() override { ++refreshes; }
    void Unbind() override { ++unbinds; }
    void OnDispose() override { ++disposes; }
};

TEST(BaseViewCom, ARefreshBeforeInitRunsOnceInitHasBound) {
    CountingView view;
    view.Refresh();
    EXPECT_EQ(view.refreshes, 0);
    view.Init(std::make_shared<plat::toolkit::GComponent>(), "cell");
    EXPECT_EQ(view.inits, 1);
    EXPECT_EQ(view.binds, 1);
    EXPECT_EQ(view.refreshes, 1);
    view.Refresh();
    view.Refresh();
    // One refresh came from Init and two from the direct calls, which run at once now that the
    // view is bound.
    EXPECT_EQ(view.refreshes, 3);
    view.Dispose();
    EXPECT_EQ(view.disposes, 1);
    EXPECT_EQ(view.unbinds, 1);
}

TEST(BaseViewCom, InitWithoutAnEarlierRefreshDoesNotRefresh) {
    CountingView view;
    view.Init(std::make_shared<plat::toolkit::GComponent>(), "cell");
    EXPECT_EQ(view.refreshes, 0);
    EXPECT_EQ(view.Name(), "cell");
}

TEST(BaseViewCom, ResourceIconsExistForGoldAndHintsOnly) {
    EXPECT_STREQ(BaseViewCom::GetResourceIcon(4010001), BaseViewCom::GoldIconURL);
    EXPECT_STREQ(BaseViewCom::GetResourceIcon(4010002), BaseViewCom::PromptIconURL);
    // An id without an icon gives null, so a caller has to check before using the address.
    EXPECT_EQ(BaseViewCom::GetResourceIcon(4010003), nullptr);
}

}  // namespace
