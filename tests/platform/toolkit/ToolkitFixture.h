/*
 * Puts the toolkit's shared state back to empty around each test and gives the tests a compiled
 * package and a controlled clock. SetUp clears what an earlier test in the process may have left
 * and starts collecting error logs; TearDown undoes both and deletes the compiled folder. A
 * derived fixture that overrides SetUp must call this one before it adds objects to the root.
 */
#pragma once
// A clean toolkit for each test: an empty 1:1 root, no packages, no registered classes, no text source, no
// tweens or timers;
// and the test package compiled from its sources into a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/TextSource.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "tools/uipkg/PackageSourceCompiler.h"

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::toolkit::GRoot::inst().Reset();
        plat::toolkit::UIPackage::RemoveAllPackages();
        plat::toolkit::UIObjectFactory::ClearPackageItemExtensions();
        plat::toolkit::FontManager::Clear();
        plat::toolkit::TextSource::Set(nullptr);
        logToken_ = plat::engine::Debug::AddLogMessageReceivedThreaded(
            [this](const std::string& message, const std::string&, plat::engine::LogType type) {
                // Errors are collected, not turned into failures, so a test that expects none or a
                // certain number has to check the list itself.
                if (type == plat::engine::LogType::Error || type == plat::engine::LogType::Exception)
                    errors.push_back(message);
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken out before the fixture is destroyed.
        plat::engine::Debug::RemoveLogMessageReceivedThreaded(logToken_);
        plat::toolkit::GRoot::inst().Reset();
        plat::toolkit::UIPackage::RemoveAllPackages();
        plat::toolkit::UIObjectFactory::ClearPackageItemExtensions();
        plat::toolkit::TextSource::Set(nullptr);
        std::error_code ec;
        // The path is empty unless the test compiled the package. The error code overload reports
        // a failed delete without throwing.
        if (!compiledDir_.empty()) std::filesystem::remove_all(compiledDir_, ec);
    }

    static std::filesystem::path SourceDir() {
        return std::filesystem::path(SEEKPIX_SOURCE_DIR) / "tests/platform/toolkit/data/TestPanel";
    }

    // Compiles the test package and adds it from the compiled folder.
    std::shared_ptr<plat::toolkit::UIPackage> AddTestPackage() {
        // The process id and the test's name keep test processes running side by side out of each
        // other's folders.
        compiledDir_ = std::filesystem::temp_directory_path() /
                       ("toolkit-test-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        uipkg::CompileOptions options;
        options.sourceFolder = SourceDir();
        options.outputFolder = compiledDir_;
        // Lies inside the output folder, so it is deleted along with it.
        options.listing = compiledDir_ / "listing.txt";
        options.assetPrefix = "ui/TestPanel";
        options.descriptionBundle = "testpanel_uidesc.ab";
        options.resourceBundle = "testpanel_uires.ab";
        // Must come before the package is added, since it writes the files that are read from that
        // folder.
        uipkg::PackageSourceCompiler::CompileFolder(options);
        return plat::toolkit::UIPackage::AddPackageFromFolder(compiledDir_.string(), "TestPanel");
    }

    // Advances the UI step in equal frames.
    static void Frames(int count, float dt = 1.0f / 60.0f) {
        // Time passes in count separate steps, so 2 frames of 0.05 s are not the same as one of
        // 0.1 s for anything that acts once per frame.
        for (int i = 0; i < count; ++i) plat::toolkit::GRoot::inst().Advance(dt);
    }

    std::vector<std::string> errors;
    std::filesystem::path compiledDir_;

private:
    int logToken_ = 0;
};
