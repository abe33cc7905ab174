/*
 * Covers the life of a service of which one instance is kept across scene loads: created on
 * request, found in a scene, duplicated by a later load, or destroyed and made again. Scenes are
 * described as JSON whose component types are looked up by registered name, so SetUp registers
 * types and scenes before a test loads anything. The static awakeCount and seen record what
 * happened during loading and outlive each test, so SetUp resets them too.
 */
#include "core/singleton/SceneSingleton.h"

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/SceneManager.h"

namespace seekpix {
namespace {

using plat::engine::SceneManager;
using plat::engine::SceneObject;

class TestService : public SceneSingleton<TestService> {
public:
    static inline int awakeCount = 0;

protected:
    // The base step must run first, since it settles which copy is the registered one. A surplus
    // copy runs this method as well but is not counted.
    void Awake() override {
        SceneSingleton::Awake();
        if (IsRegisteredInstance()) ++awakeCount;
    }
};

// Asks for the service in its own creation step, before the scene's service has had its own.
class EarlyCaller : public plat::engine::Component {
public:
    static inline TestService* seen = nullptr;

protected:
    void Awake() override { seen = &TestService::Instance(); }
};

class SceneSingletonTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TestService::awakeCount = 0;
        EarlyCaller::seen = nullptr;
        plat::engine::ComponentRegistry::Register<TestService>("TestService");
        plat::engine::ComponentRegistry::Register<EarlyCaller>("EarlyCaller");
        SceneManager::RegisterSceneDescription("Empty", R"({"objects": []})");
        SceneManager::RegisterSceneDescription("WithService", R"({"objects": [
            {"name": "Placed", "components": [{"type": "TestService"}]}]})");
        SceneManager::RegisterSceneDescription("CallerFirst", R"({"objects": [
            {"name": "Caller", "components": [{"type": "EarlyCaller"}]},
            {"name": "Placed", "components": [{"type": "TestService"}]}]})");
    }
};

TEST_F(SceneSingletonTest, InstanceCreatesANamedObjectThatSurvivesSceneLoads) {
    SceneManager::LoadScene("Empty");
    // Asking whether there is an instance does not create one; the call to Instance() below does.
    EXPECT_FALSE(TestService::HasInstance());
    TestService& service = TestService::Instance();
    EXPECT_EQ(&TestService::Instance(), &service);
    EXPECT_EQ(service.gameObject().name(), "TestService");
    EXPECT_EQ(service.gameObject().hideFlags(), plat::engine::HideFlags::DontSave);
    // Loading a scene replaces the ordinary objects of the previous one. The service stays because
    // its object belongs to the separate scene checked below.
    SceneManager::LoadScene("Empty");
    Frame();
    ASSERT_TRUE(TestService::HasInstance());
    EXPECT_EQ(&TestService::Instance(), &service);
    EXPECT_EQ(service.gameObject().scene().name(), SceneManager::DontDestroyOnLoadName);
    EXPECT_EQ(TestService::awakeCount, 1);
}

TEST_F(SceneSingletonTest, ALaterCopyFromASceneLoadDestroysItself) {
    SceneManager::LoadScene("WithService");
    // The service already in the scene is used instead of a new object, which its name "Placed"
    // shows: one made on request is called "TestService".
    TestService* first = &TestService::Instance();
    EXPECT_EQ(first->gameObject().name(), "Placed");
    SceneManager::LoadScene("WithService");  // the scene brings a second copy
    // The frame gives the surplus copy time to be destroyed before the remaining ones are counted.
    Frame();
    EXPECT_EQ(&TestService::Instance(), first);
    EXPECT_EQ(SceneObject::FindObjectsOfType<TestService>().size(), 1u);
    // Two copies went through Awake, but the second was not the registered instance, so the count
    // stays at 1.
    EXPECT_EQ(TestService::awakeCount, 1);
}

TEST_F(SceneSingletonTest, ACopyFoundBeforeItsCreationStepStaysRegistered) {
    // The caller comes first in the scene, so its Awake asks for the service when "Placed" exists
    // but has not had its own Awake.
    SceneManager::LoadScene("CallerFirst");
    ASSERT_NE(EarlyCaller::seen, nullptr);
    EXPECT_EQ(EarlyCaller::seen->gameObject().name(), "Placed");
    EXPECT_EQ(&TestService::Instance(), EarlyCaller::seen);
    // When the service's own Awake runs, it finds itself already registered. It must take that as
    // its own entry and not as a rival, or it would destroy itself and leave the caller with a
    // dead pointer.
    EXPECT_EQ(TestService::awakeCount, 1);
    Frame();
    EXPECT_EQ(SceneObject::FindObjectsOfType<TestService>().size(), 1u);
    EXPECT_EQ(EarlyCaller::seen->gameObject().scene().name(), SceneManager::DontDestroyOnLoadName);
}

TEST_F(SceneSingletonTest, ADestroyedInstanceCountsAsNone) {
    SceneManager::LoadScene("Empty");
    // Immediate destruction needs no frame, so the check on the next line already sees no
    // instance.
    SceneObject::DestroyImmediate(&TestService::Instance().gameObject());
    EXPECT_FALSE(TestService::HasInstance());
    // The next request makes a new service on a new object of its own.
    TestService& again = TestService::Instance();
    EXPECT_TRUE(TestService::HasInstance());
    // One count comes from the destroyed service and one from its successor.
    EXPECT_EQ(TestService::awakeCount, 2);
    EXPECT_EQ(again.gameObject().name(), "TestService");
    EXPECT_EQ(SceneObject::FindObjectsOfType<TestService>().size(), 1u);
    EXPECT_EQ(&TestService::Instance(), &again);
}

}  // namespace
}  // namespace seekpix
