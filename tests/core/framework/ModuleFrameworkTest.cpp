/*
 * Checks the module registry, MediatorUtil and BaseFacade, using small proxies and facades that
 * write their callbacks into one shared list. The registry test reads that list to prove which
 * callbacks ran and in what order. The registry's lookup and the framework facade are reached
 * through static calls, so what a test registers could outlast it and is removed again before the
 * test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/framework/BaseFacade.h"
#include "core/framework/MediatorUtil.h"
#include "core/framework/ModuleRegistryBase.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

// Shared by the classes below and not reset between tests, so a test that compares it must clear
// it first.
std::vector<std::string> hooks;

class CountingProxy : public plat::mvc::Proxy {
public:
    CountingProxy() : Proxy("CountingProxy") {}
    void OnRegister() override { hooks.push_back("proxy registered"); }
    void OnRemove() override { hooks.push_back("proxy removed"); }
};

class OtherProxy : public plat::mvc::Proxy {
public:
    OtherProxy() : Proxy("OtherProxy") {}
};

class TestFacade : public BaseFacade {
public:
    explicit TestFacade(std::string tag) : BaseFacade("TestFacade"), tag_(std::move(tag)) {}
    void OnRegisterModule() override {
        hooks.push_back("register " + tag_);
        RegisterProxy(std::make_shared<CountingProxy>());
    }
    void OnRemoveModule() override {
        // Reads Name() while the removal is still running, so the entry records whether the name
        // is set at that point.
        hooks.push_back("remove " + tag_ + " named " + Name().value_or("none"));
        RemoveProxy("CountingProxy");
    }

private:
    std::string tag_;
};

class TestRegistry : public ModuleRegistryBase {
public:
    void RegisterModules() override {
        Register(std::make_shared<TestFacade>("first"));
        Register(std::make_shared<TestFacade>("second"));  // same name: kept out, not told
    }
    void RemoveModules() override { Remove("TestFacade"); }
};

TEST(ModuleFrameworkTest, RegistryKeepsTheFirstFacadeOfANameAndRemovesItOnce) {
    hooks.clear();
    TestRegistry registry;
    registry.Init();
    auto facade = ModuleRegistryBase::Retrieve("TestFacade");
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->HasProxy("CountingProxy"));
    registry.Shutdown();
    registry.Shutdown();  // nothing left: nothing happens
    EXPECT_EQ(ModuleRegistryBase::Retrieve("TestFacade"), nullptr);
    EXPECT_FALSE(facade->Name().has_value());
    EXPECT_FALSE(facade->HasProxy("CountingProxy"));
    // There is no entry for "second": a facade whose name is taken never gets its OnRegisterModule
    // call. The remove entry still carries the name, although it is empty once Shutdown has
    // returned.
    EXPECT_EQ(hooks, (std::vector<std::string>{"register first", "proxy registered", "remove first named TestFacade",
                                               "proxy removed"}));
    // The facade lost its name in Shutdown, and registering one without a name throws.
    EXPECT_THROW(ModuleRegistryBase::Register(std::shared_ptr<BaseFacade>(facade)), plat::engine::ArgumentNullException);
}

TEST(ModuleFrameworkTest, MediatorUtilRetrievesTypedProxies) {
    auto& facade = plat::mvc::Facade::GetInstance();
    facade.RegisterProxy(std::make_shared<OtherProxy>());
    EXPECT_NE(MediatorUtil::Retrieve<OtherProxy>(nullptr, "OtherProxy"), nullptr);
    EXPECT_NE(MediatorUtil::Retrieve<plat::mvc::Proxy>(nullptr, "OtherProxy"), nullptr);
    EXPECT_EQ(MediatorUtil::Retrieve<OtherProxy>(nullptr, "Missing"), nullptr);
    // A missing name gives null, but a proxy found under the name with another type throws.
    EXPECT_THROW(MediatorUtil::Retrieve<CountingProxy>(nullptr, "OtherProxy"), plat::engine::InvalidCastException);
    facade.RemoveProxy("OtherProxy");
}

TEST(ModuleFrameworkTest, BaseFacadeForwardsMediatorsToTheFrameworkFacade) {
    struct Screen : plat::mvc::Mediator {
        Screen() : Mediator("ScreenMediator") {}
    };
    // Never given to the registry: forwarding mediators works without it.
    TestFacade facade("direct");
    facade.RegisterMediator(std::make_shared<Screen>());
    EXPECT_TRUE(plat::mvc::Facade::GetInstance().HasMediator("ScreenMediator"));
    EXPECT_TRUE(facade.HasMediator("ScreenMediator"));
    EXPECT_NE(facade.RetrieveMediator("ScreenMediator"), nullptr);
    EXPECT_NE(facade.RemoveMediator("ScreenMediator"), nullptr);
    EXPECT_EQ(facade.RemoveMediator("ScreenMediator"), nullptr);
}

}  // namespace
}  // namespace seekpix
