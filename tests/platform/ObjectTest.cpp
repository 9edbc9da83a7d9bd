/*
 * Checks how objects and their behaviours live in a world: waking, enabling, searching,
 * reparenting, copying, scene changes and release. A Probe notes its callbacks as
 * "object:callback" in a list lent by the test, so their order can be compared directly. Destroy
 * and LoadScene only file a request that the next Step carries out, so some tests look both before
 * and after that step. Probes without a list serve where only their handles matter.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"

using namespace engine;

namespace {

struct Probe : Behaviour {
    ENGINE_CLONEABLE(Probe)
    std::vector<std::string>* log = nullptr;
    Handle<GameObject> target;
    Handle<Probe> peer;
    // Without a list it does nothing, so a Probe that wakes before its list is set leaves no entry
    // for that callback.
    void Note(const std::string& what) {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

} // namespace

TEST(ObjectTest, DestroyedObjectHandleReadsEmptyAfterTheFrame) {
    World world;
    GameObject& object = world.CreateObject("Coin");
    auto& probe = object.AddComponent<Probe>();
    Handle<GameObject> handle = object.handle();
    Handle<Probe> component(&probe);

    world.Destroy(object);
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(world.roots().empty());
}

TEST(ObjectTest, DestroyingAParentTakesItsChildrenAndCallsOnDestroy) {
    World world;
    std::vector<std::string> log;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child", &parent);
    child.AddComponent<Probe>().log = &log;
    Handle<GameObject> childHandle = child.handle();
    world.Destroy(parent);
    world.Step(0.02f);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(log.back(), "Child:OnDestroy");
}

TEST(ObjectTest, DescendantSearchIsDepthFirstPreOrder) {
    World world;
    GameObject& root = world.CreateObject("Root");
    GameObject& a = world.CreateObject("A", &root);
    // Builds Root > A > A1 > X in one expression; the inner call makes A1 under A. The search goes
    // down all of A before it looks at Root's second child, so this X comes first.
    GameObject& deep = world.CreateObject("X", &world.CreateObject("A1", &a));
    GameObject& laterDirect = world.CreateObject("X", &root);
    (void)laterDirect;
    EXPECT_EQ(root.FindDescendant("X"), &deep) << "an earlier subtree wins over a later direct child";
    EXPECT_EQ(root.FindDescendant("A1"), a.child(0));
    EXPECT_EQ(root.FindDescendant("Missing"), nullptr);
    EXPECT_EQ(root.FindChild("A/A1/X"), &deep);
    EXPECT_EQ(root.FindChild("A1"), nullptr) << "FindChild looks at direct children only";
}

TEST(ObjectTest, ActiveInHierarchyFollowsParentsAndDrivesEnableDisable) {
    World world;
    std::vector<std::string> log;
    GameObject& parent = world.CreateObject("P");
    GameObject& child = world.CreateObject("C", &parent);
    child.SetActive(false);
    // The object is inactive when the component is added, so the list is in place before Awake can
    // run; on an active object outside a build scope the first callbacks would go unrecorded.
    child.AddComponent<Probe>().log = &log;
    EXPECT_TRUE(log.empty()) << "an inactive object's behaviour is not woken";

    parent.SetActive(false);
    // Being switched on itself is not enough: with an inactive parent the child stays off in the
    // hierarchy, and even Awake waits until the parent comes on.
    child.SetActive(true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
    world.Step(0.02f);
    EXPECT_EQ(log.back(), "C:Start");
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "C:OnDisable");
}

TEST(ObjectTest, BuildScopeWakesAfterConfiguration) {
    World world;
    std::vector<std::string> log;
    {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("Built");
        auto& probe = object.AddComponent<Probe>();
        EXPECT_TRUE(log.empty());
        probe.log = &log; // configured before Awake, as a scene file would
    }
    // Both entries are there only because waking waited for the scope to close. Had Awake run in
    // AddComponent, the list would still have been null.
    EXPECT_EQ(log, (std::vector<std::string>{"Built:Awake", "Built:OnEnable"}));
}

TEST(ObjectTest, TemplateCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    World world;
    GameObject& outside = world.CreateObject("Outside");
    GameObject& original = world.CreateObject("Piece");
    GameObject& part = world.CreateObject("Part", &original);
    auto& rootProbe = original.AddComponent<Probe>();
    auto& partProbe = part.AddComponent<Probe>();
    rootProbe.target = part.handle();
    // The two probes refer to each other, so whichever is copied first, its handle can be
    // redirected only once the other copy exists.
    rootProbe.peer = Handle<Probe>(&partProbe);
    partProbe.target = outside.handle();
    partProbe.peer = Handle<Probe>(&rootProbe);
    original.transform().setLocalPosition({1, 2, 3});
    part.setLayer("KRV-Barrier");

    GameObject& copy = world.Instantiate(original);
    EXPECT_EQ(copy.name(), "Piece(Clone)");
    GameObject* copiedPart = copy.FindChild("Part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_NE(copiedPart, &part);
    EXPECT_EQ(copiedPart->layer(), part.layer());
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));

    auto* copiedRootProbe = copy.GetComponent<Probe>();
    auto* copiedPartProbe = copiedPart->GetComponent<Probe>();
    ASSERT_TRUE(copiedRootProbe && copiedPartProbe);
    EXPECT_EQ(copiedRootProbe->target.get(), copiedPart);
    EXPECT_EQ(copiedRootProbe->peer.get(), copiedPartProbe);
    EXPECT_EQ(copiedPartProbe->peer.get(), copiedRootProbe);
    EXPECT_EQ(copiedPartProbe->target.get(), &outside) << "references outside the template stay";
}

TEST(ObjectTest, SceneChangeKeepsOnlyMarkedObjects) {
    World world;
    world.RegisterScene("Loading", [](World& w) { w.CreateObject("LoadingThing"); });
    world.RegisterScene("MainGame", [](World& w) { w.CreateObject("MainThing"); });
    world.LoadSceneNow("Loading");
    GameObject& pool = world.CreateObject("Pool");
    world.CreateObject("Piece", &pool);
    // Marking a child is enough to carry its root over the change: the check below finds Pool.
    world.KeepOnSceneChange(*pool.child(0));
    Handle<GameObject> loadingThing(world.Find("LoadingThing"));

    world.LoadScene("MainGame");
    EXPECT_EQ(world.sceneName(), "Loading") << "the load waits for the end of the frame";
    world.Step(0.02f);
    EXPECT_EQ(world.sceneName(), "MainGame");
    EXPECT_FALSE(loadingThing);
    EXPECT_NE(world.Find("Pool"), nullptr);
    EXPECT_NE(world.Find("MainThing"), nullptr);
}

TEST(ObjectTest, ReparentingKeepsTheWorldPose) {
    World world;
    GameObject& parent = world.CreateObject("Parent");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    GameObject& object = world.CreateObject("Object");
    object.transform().setLocalPosition({1, 2, 3});
    // The local values are worked out anew against the parent's offset and 90 degree turn, so that
    // the world position stays (1, 2, 3).
    object.SetParent(&parent);
    const glm::vec3 p = object.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    parent.transform().setLocalPosition({20, 0, 0});
    // The parent moved 10 along world x and its turn did not change, so the child goes from x = 1
    // to 11.
    EXPECT_NEAR(object.transform().position().x, 11, 1e-4) << "children follow their parent";
}

TEST(ObjectTest, EulerAnglesRoundTrip) {
    // 350 and 270 have to come back as they are, not as -10 and -90, so angles are not given as
    // negative equivalents.
    for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(350, 0, 5), glm::vec3(0, 270, 0)}) {
        const glm::vec3 back = QuatToEulerDegrees(EulerDegreesToQuat(angles));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], angles[i], 1e-3) << angles[i];
    }
}

TEST(ObjectTest, CopiesUnderAParentKeepLocalValuesUnlessAskedForTheWorldPose) {
    World world;
    GameObject& list = world.CreateObject("List");
    list.transform().setLocalPosition({100, 0, 0});
    GameObject& row = world.CreateObject("Item");
    row.transform().setLocalPosition({0, -40, 0});

    GameObject& local = world.Instantiate(row, &list);
    EXPECT_EQ(local.parentObject(), &list);
    EXPECT_EQ(local.transform().localPosition(), glm::vec3(0, -40, 0));
    EXPECT_EQ(local.transform().position(), glm::vec3(100, -40, 0));

    GameObject& inPlace = world.Instantiate(row, &list, true);
    // To stay at world x = 0 under a parent at 100 the copy needs a local x of -100, whereas the
    // plain copy above kept its local 0 and landed at 100.
    EXPECT_NEAR(inPlace.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(inPlace.transform().position().y, -40.0f, 1e-4f);
}
