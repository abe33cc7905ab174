/*
 * Gives each test fresh folders, engine state and service singletons, and a clock that moves only
 * when the test moves it. A test writes a settings file, starts a service, steps frames through
 * the backend so that callbacks arrive, and reads the written records back as JSON. Set-up resets
 * the engine, points its paths at the folders, and only then makes the backend and resets the
 * services; tear-down takes them away in the opposite order.
 */
#pragma once
// The service stand-ins in a test: a data folder and a content folder of the test's own, the headless clock,
// and every stand-in as at process start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"
#include "platform/services/analytics/AttributionService.h"

namespace servicestest {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests apart when they run in parallel processes;
        // clearing the folders first covers leftovers from a run that was cut short.
        const std::string id =
            std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        data = fs::temp_directory_path() / ("seekpix-services-data-" + id);
        content = fs::temp_directory_path() / ("seekpix-services-content-" + id);
        fs::remove_all(data);
        fs::remove_all(content);
        fs::create_directories(data);
        fs::create_directories(content);
        plat::engine::Engine::Reset();
        plat::engine::Application::SetPersistentDataPath(data.string());
        plat::engine::Application::SetStreamingAssetsPath(content.string());
        backend = std::make_unique<plat::headless::HeadlessBackend>();
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        backend.reset();
        plat::engine::Engine::Reset();
        fs::remove_all(data);
        fs::remove_all(content);
    }
    // The singletons outlive a test, so this runs on both sides of it; a callback or setting left
    // over would otherwise show up in the next test.
    static void ResetServices() {
        plat::services::ServiceDispatcher::Reset();
        plat::services::AdMediationService::Reset();
        plat::services::AttributionService::Reset();
        plat::services::AppEventsService::Reset();
        plat::services::AnalyticsService::Reset();
    }
    static void Write(const fs::path& path, const std::string& text) {
        // An ofstream does not create missing folders and would fail without a word.
        fs::create_directories(path.parent_path());
        // Replaces the whole file, and the temporary stream closes it before the call returns, so
        // a service can read it at once.
        std::ofstream(path) << text;
    }
    // The file's records, their members in the file's order.
    std::vector<nlohmann::ordered_json> Lines(const fs::path& file) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(file);
        // A line that is not valid JSON throws and so fails the test; a missing file gives an
        // empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    fs::path data, content;
    // Held by pointer so that it can be built after the engine's reset and destroyed before the
    // next one.
    std::unique_ptr<plat::headless::HeadlessBackend> backend;
};

}  // namespace servicestest
