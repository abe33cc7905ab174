/*
 * Exercises the process-wide facade that keeps proxies and mediators by name, above all when it
 * calls their hooks. Logging subclasses ask the facade from inside their own hooks whether it
 * holds their name, and append the answer to a log that the test compares at its end. All tests
 * share the one facade, so each takes out the names it has registered. A name left behind would
 * change the next lookup and keep an object whose log is gone.
 */
#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

namespace plat::mvc {
namespace {

// Writes each hook it receives, with what the facade held at that moment, to a shared log.
struct HookLog {
    std::vector<std::string> lines;
};

class LoggingProxy : public Proxy {
public:
    // The 42 is stored by the base class as the proxy's data and read back with any_cast<int>,
    // which needs exactly an int: a long here would make the cast throw.
    LoggingProxy(std::string name, HookLog& log) : Proxy(std::move(name), 42), log_(log) {}
    void OnRegister() override {
        // The bool turns into an int for to_string, so the line ends in held=1 or held=0. The
        // question goes back into the facade while it is still running the hook, so a plain mutex
        // held across the hook would deadlock here.
        log_.lines.push_back("proxy register " + ProxyName() + " held=" +
                             std::to_string(Facade::GetInstance().HasProxy(ProxyName())));
    }
    void OnRemove() override {
        log_.lines.push_back("proxy remove " + ProxyName() + " held=" +
                             std::to_string(Facade::GetInstance().HasProxy(ProxyName())));
    }

private:
    // Only a reference, so the log must outlive the registration; the tests declare the log first
    // and remove the proxy before they end.
    HookLog& log_;
};

class LoggingMediator : public Mediator {
public:
    LoggingMediator(std::string name, HookLog& log) : Mediator(std::move(name)), log_(log) {}
    void OnRegister() override {
        log_.lines.push_back("mediator register " + MediatorName() + " held=" +
                             std::to_string(Facade::GetInstance().HasMediator(MediatorName())));
    }
    void OnRemove() override {
        log_.lines.push_back("mediator remove " + MediatorName() + " held=" +
                             std::to_string(Facade::GetInstance().HasMediator(MediatorName())));
    }

private:
    HookLog& log_;
};

TEST(FacadeTest, CreatedOnceEvenWhenThreadsAskAtOnce) {
    constexpr int kThreads = 8;
    // Holds the threads until all eight have arrived, so that their first calls overlap. Without
    // it an early thread could finish before the last one has started, and creation would hardly
    // be contested.
    std::barrier start(kThreads);
    // Sized before the threads start: each writes its own element, so the vector needs no lock and
    // never reallocates under them.
    std::vector<Facade*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(i)] = &Facade::GetInstance();
        });
    }
    // The joins also make the threads' writes visible to the comparison that follows.
    for (auto& t : threads) t.join();
    for (Facade* f : seen) EXPECT_EQ(f, seen[0]);
}

TEST(FacadeTest, ProxiesAreStoredBeforeTheirHookAndTakenOutBeforeTheirRemovalHook) {
    HookLog log;
    Facade& facade = Facade::GetInstance();
    auto proxy = std::make_shared<LoggingProxy>("TestProxy", log);
    EXPECT_EQ(facade.RetrieveProxy("TestProxy"), nullptr);
    facade.RegisterProxy(proxy);
    EXPECT_EQ(facade.RetrieveProxy("TestProxy"), proxy);
    EXPECT_EQ(std::any_cast<int>(facade.RetrieveProxy("TestProxy")->Data), 42);
    EXPECT_EQ(facade.RemoveProxy("TestProxy"), proxy);
    EXPECT_EQ(facade.RemoveProxy("TestProxy"), nullptr);  // a second removal finds nothing and tells nobody
    EXPECT_FALSE(facade.HasProxy("TestProxy"));
    // One line for each hook: the name is already held when the first runs and already gone when
    // the second does.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"proxy register TestProxy held=1", "proxy remove TestProxy held=0"}));
}

TEST(FacadeTest, MediatorsKeepTheFirstOfOneName) {
    HookLog log;
    Facade& facade = Facade::GetInstance();
    auto first = std::make_shared<LoggingMediator>("TestMediator", log);
    auto second = std::make_shared<LoggingMediator>("TestMediator", log);
    facade.RegisterMediator(first);
    // The name is taken, so this object is turned away without its hook running; the log has no
    // line for it.
    facade.RegisterMediator(second);
    EXPECT_EQ(facade.RetrieveMediator("TestMediator"), first);
    EXPECT_EQ(facade.RemoveMediator("TestMediator"), first);
    EXPECT_EQ(facade.RetrieveMediator("TestMediator"), nullptr);
    EXPECT_EQ(facade.RemoveMediator("TestMediator"), nullptr);
    // After a removal the name is free: the next build registers a new controller.
    facade.RegisterMediator(second);
    EXPECT_EQ(facade.RemoveMediator("TestMediator"), second);
    // The first pair of lines belongs to the first mediator, the last pair to the second one, once
    // the name was free.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mediator register TestMediator held=1",
                                                   "mediator remove TestMediator held=0",
                                                   "mediator register TestMediator held=1",
                                                   "mediator remove TestMediator held=0"}));
}

TEST(FacadeTest, ProxyOfATakenNameReplacesTheOldOne) {
    HookLog log;
    Facade& facade = Facade::GetInstance();
    auto first = std::make_shared<LoggingProxy>("SharedName", log);
    auto second = std::make_shared<LoggingProxy>("SharedName", log);
    facade.RegisterProxy(first);
    facade.RegisterProxy(second);
    EXPECT_EQ(facade.RetrieveProxy("SharedName"), second);
    facade.RemoveProxy("SharedName");
    // Two registrations and one removal make three lines. A removal hook for the replaced proxy
    // would make it four.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(FacadeTest, HooksMayRegisterAndRemoveOthers) {
    HookLog log;
    struct Parent : LoggingMediator {
        // The base class keeps its log reference private, so the subclass holds one of its own to
        // hand to the child.
        Parent(HookLog& log) : LoggingMediator("Parent", log), log_(log) {}
        void OnRegister() override {
            LoggingMediator::OnRegister();
            // Changes the facade's mediators while it is still inside the parent's registration,
            // so the facade cannot rely on an iterator or a plain lock kept across the hook.
            Facade::GetInstance().RegisterMediator(std::make_shared<LoggingMediator>("Child", log_));
        }
        void OnRemove() override {
            LoggingMediator::OnRemove();
            Facade::GetInstance().RemoveMediator("Child");
        }
        HookLog& log_;
    };
    Facade& facade = Facade::GetInstance();
    facade.RegisterMediator(std::make_shared<Parent>(log));
    EXPECT_TRUE(facade.HasMediator("Child"));
    facade.RemoveMediator("Parent");
    EXPECT_FALSE(facade.HasMediator("Child"));
    // The parent calls the base hook before it touches the child, so its own line comes first in
    // both directions.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mediator register Parent held=1", "mediator register Child held=1",
                                                   "mediator remove Parent held=0", "mediator remove Child held=0"}));
}

}  // namespace
}  // namespace plat::mvc
