// Callbacks reach the main thread whatever thread posts them, in due order, and the settings file of the
// data folder wins over the content's without ever showing its text in the log.
#include <gtest/gtest.h>

#include <thread>

#include "ServicesFixture.h"
#include "platform/engine/Debug.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ServiceSettings.h"

namespace servicestest {
namespace {

using plat::services::ServiceDispatcher;
using plat::services::ServiceSettings;

TEST_F(ServicesTest, CallbacksPostedFromAnyThreadRunOnTheMainThreadInTheirDueOrder) {
    ServiceDispatcher::Attach();
    const auto main = std::this_thread::get_id();
    std::vector<std::string> order;
    bool allOnMain = true;
    auto record = [&](std::string what) {
        // The text is copied because the parameter is gone once record returns, while the callback
        // runs frames later. The flag and the list are locals of the test and stay references.
        return [&, what] {
            allOnMain = allOnMain && std::this_thread::get_id() == main;
            order.push_back(what);
        };
    };
    // Posted first but due last, so an order by posting alone would fail the checks below.
    ServiceDispatcher::PostAfter(0.5, record("late"));
    std::thread worker([&] {
        ServiceDispatcher::Post(record("from a worker"));
        EXPECT_FALSE(ServiceDispatcher::IsMainThread());
    });
    // Joined before the next post, which fixes the order: the worker's callback is in the queue
    // ahead of the second one.
    worker.join();
    ServiceDispatcher::Post(record("second"));
    // The inner callback is posted while a frame delivers and has to wait for the next one.
    // Running it at once would let a callback that keeps posting itself hold up the frame for
    // ever.
    ServiceDispatcher::Post([&] { ServiceDispatcher::Post(record("posted while delivering")); });
    EXPECT_TRUE(order.empty()) << "nothing runs before the frame";
    backend->StepFrame();
    // The outer callback has run by now too, but it only posts and leaves no entry itself.
    EXPECT_EQ(order, (std::vector<std::string>{"from a worker", "second"}));
    backend->StepFrame();
    EXPECT_EQ(order.back(), "posted while delivering");
    // Two frames have already gone by, so half a second more surely passes the due time.
    backend->Advance(0.5);
    EXPECT_EQ(order.back(), "late");
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(ServiceDispatcher::PendingCount(), 0u);
}

TEST_F(ServicesTest, TheDataFoldersSettingsWinAndAnUnreadableFileIsPassedOverWithoutItsText) {
    Write(content / ServiceSettings::FileName, R"({"attribution": {"devKey": "shipped"}})");
    EXPECT_EQ(ServiceSettings::String(ServiceSettings::Section(ServiceSettings::Load(), "attribution"), "devKey"), "shipped");
    Write(data / ServiceSettings::FileName, R"({"attribution": {"devKey": "own"}})");
    EXPECT_EQ(ServiceSettings::String(ServiceSettings::Section(ServiceSettings::Load(), "attribution"), "devKey"), "own");

    std::vector<std::string> logged;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType) { logged.push_back(message); });
    // The string and the braces are never closed, so parsing fails. The parser's own error text
    // quotes the token it last read, here the key, and logging that text as it is would fail the
    // search below.
    Write(data / ServiceSettings::FileName, R"({"attribution": {"devKey": "secret-123")");
    // The broken file is passed over as a whole and the content folder's value counts again.
    EXPECT_EQ(ServiceSettings::String(ServiceSettings::Section(ServiceSettings::Load(), "attribution"), "devKey"), "shipped");
    // Taken off before the checks, since the listener refers to a vector that ends with the test.
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
    // Stops here if nothing was logged, because the next line reads the first message.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("secret-123"), std::string::npos) << logged[0];

    const auto settings = nlohmann::json::parse(R"({"s": {"n": "7", "b": 1, "t": true}})");
    const auto& s = ServiceSettings::Section(settings, "s");
    // The member is the string "7", which is not converted, so the answer is the 3 passed in. In
    // the same way the number 1 below is not taken for true.
    EXPECT_EQ(ServiceSettings::Number(s, "n", 3), 3) << "a member of the wrong kind gives the fallback";
    EXPECT_FALSE(ServiceSettings::Bool(s, "b", false));
    EXPECT_TRUE(ServiceSettings::Bool(s, "t", false));
    // A missing section reads as an empty one, so callers can ask for its members without checking
    // first.
    EXPECT_TRUE(ServiceSettings::Section(settings, "missing").empty());
}

}  // namespace
}  // namespace servicestest
