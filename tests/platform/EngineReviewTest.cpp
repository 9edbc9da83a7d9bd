// The engine layer's object model, as game code and pools lean on it: copies, handles, what a frame
// visits, what an inactive object still receives, and the lifetimes of objects and routines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TempDir.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Layers.h"
#include "platform/object/Pool.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/hero/HeroController.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Reads what the log wrote while it lived.
class LogCapture {
public:
    // Relies on the member order: dir_ is declared before file_, so the directory exists when the
    // path inside it is built. Console output stays off until the destructor turns it on again.
    LogCapture() : file_(dir_ / "log.txt") {
        Log::SetStderr(false);
        Log::OpenFile(file_);
    }
    // The destructor body runs before the members go, so the log lets go of its file while the
    // temporary directory still exists.
    ~LogCapture() {
        Log::CloseFile();
        Log::SetStderr(true);
    }
    // Reads the file afresh on each call while the log still has it open, so a logged line has to
    // have reached the file by the time a test asks for it.
    std::string text() const {
        std::ifstream in(file_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    int Count(const std::string& needle) const {
        const std::string all = text();
        int count = 0;
        for (auto at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++count;
        return count;
    }

private:
    testing_support::TempDir dir_;
    std::filesystem::path file_;
};

struct Pair {
    Handle<GameObject> object;
    Handle<Component> component;
};

// References in the shapes game code writes them: a plain handle, a list, a nested struct, a map value.
struct Holder : Behaviour {
    ENGINE_CLONEABLE(Holder)
    Handle<GameObject> direct;
    std::vector<Handle<GameObject>> list;
    Pair nested;
    std::vector<Pair> pairs;
    Handle<GameObject> outside;
};

// Keeps one tally for each way in: updates for the per-frame pass, fired for calls by name through
// SendMessage or Invoke, steps for the routine. A test can then tell which of them still reaches
// an object that is hidden, disabled or despawned.
struct Counter : Behaviour {
    ENGINE_CLONEABLE(Counter)
    int updates = 0;
    int fired = 0;
    int steps = 0;
    void Update() override { ++updates; }
    void Fire() { ++fired; }
    void DeclareMethods(MethodTable& table) override { table.Add("Fire", &Counter::Fire); }
    // Never ends by itself, so it runs until it is stopped. It waits before it counts, so starting
    // it adds nothing and each later resume adds one.
    Routine Stepper() {
        for (;;) {
            co_await NextFrame{};
            ++steps;
        }
    }
};

// A behaviour with no per-frame work: it must never be visited by a pass.
struct Quiet : Behaviour {
    ENGINE_CLONEABLE(Quiet)
};

struct Configured : Behaviour {
    ENGINE_CLONEABLE(Configured)
    int valueAtAwake = -1;
    int value = 0;
    void Awake() override { valueAtAwake = value; }
};

// Forgets its own ENGINE_CLONEABLE: a copy would be sliced into its base.
struct Sliced : Quiet {
    int extra = 0;
};

} // namespace

// The tree is Piece > Part > Deep, with the Holder on Piece. Handles to something in that tree
// must come out pointing at its counterpart under the copy, and handles to Outside must stay, even
// in a list that mixes both.
TEST(EngineReview, CopiesPointEveryInnerHandleAtTheCopyWhateverItsShape) {
    World world;
    GameObject& outside = world.CreateObject("Outside");
    GameObject& piece = world.CreateObject("Piece");
    GameObject& part = world.CreateObject("Part", &piece);
    GameObject& deep = world.CreateObject("Deep", &part);
    auto& collider = deep.AddComponent<BoxCollider>();
    auto& holder = piece.AddComponent<Holder>();
    holder.direct = part.handle();
    holder.list = {part.handle(), deep.handle(), outside.handle()};
    holder.nested = {deep.handle(), Handle<Component>(&collider)};
    // This pair refers back to the component that holds it, so the copy's handle has to lead to
    // the copied Holder, not to the original.
    holder.pairs = {{part.handle(), Handle<Component>(&holder)}};
    holder.outside = outside.handle();

    GameObject& copy = world.Instantiate(piece);
    GameObject* copiedPart = copy.FindChild("Part");
    GameObject* copiedDeep = copy.FindChild("Part/Deep");
    ASSERT_TRUE(copiedPart && copiedDeep);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->direct.get(), copiedPart);
    ASSERT_EQ(copied->list.size(), 3u);
    EXPECT_EQ(copied->list[0].get(), copiedPart);
    EXPECT_EQ(copied->list[1].get(), copiedDeep);
    EXPECT_EQ(copied->list[2].get(), &outside);
    EXPECT_EQ(copied->nested.object.get(), copiedDeep) << "a handle inside a nested struct";
    EXPECT_EQ(copied->nested.component.get(), copiedDeep->GetComponent<BoxCollider>());
    EXPECT_EQ(copied->pairs[0].object.get(), copiedPart);
    EXPECT_EQ(copied->pairs[0].component.get(), copied);
    EXPECT_EQ(copied->outside.get(), &outside);
    EXPECT_EQ(holder.direct.get(), &part) << "the template keeps its own references";
}

TEST(EngineReview, ACopiedHeroKeepsItsNearbyBarriersInsideTheCopy) {
    World world;
    GameObject& hero = world.CreateObject("Hero");
    hero.SetActive(false); // a template: it does not run
    GameObject& wall = world.CreateObject("Wall", &hero);
    auto& box = wall.AddComponent<BoxCollider>();
    auto& controller = hero.AddComponent<HeroController>();
    // The handle is typed Collider while the component is a BoxCollider, and the template is
    // inactive; neither may keep the reference from being redirected to the copy's own Wall.
    controller.listCollCheck = {Handle<Collider>(&box)};
    controller.myCollider = wall.handle();

    GameObject& copy = world.Instantiate(hero);
    auto* copied = copy.GetComponent<HeroController>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->listCollCheck.size(), 1u);
    EXPECT_EQ(copied->listCollCheck[0].get(), copy.FindChild("Wall")->GetComponent<BoxCollider>());
    EXPECT_EQ(copied->myCollider.get(), copy.FindChild("Wall"));
}

// The copy is attached inside the very tree it is made from. A walk that met the new object under
// Slot while still copying would copy it as well, so what gets copied has to be limited to what
// was there at the start.
TEST(EngineReview, CopyingUnderItsOwnDescendantCopiesTheTemplateOnce) {
    World world;
    GameObject& piece = world.CreateObject("Piece");
    GameObject& slot = world.CreateObject("Slot", &piece);
    world.CreateObject("Coin", &slot);

    GameObject& copy = world.Instantiate(piece, &slot);
    EXPECT_EQ(copy.parentObject(), &slot);
    ASSERT_NE(copy.FindChild("Slot/Coin"), nullptr);
    EXPECT_EQ(copy.FindChild("Slot")->childCount(), 1u) << "the copy does not contain itself";
    EXPECT_EQ(slot.childCount(), 2u);
}

TEST(EngineReview, AHandleReadsEmptyOnceItsObjectIsReleasedHoweverManyCopiesExist) {
    World world;
    GameObject& coin = world.CreateObject("Coin");
    auto& counter = coin.AddComponent<Counter>();
    std::vector<Handle<Component>> copies(5, Handle<Component>(&counter));
    Handle<GameObject> object = coin.handle();
    world.Destroy(coin);
    // Destroy only files a request, so the object is still alive here and a new handle to it is
    // valid until the step releases it.
    Handle<GameObject> madeAfterTheRequest = object;
    world.Step(kFrame);
    for (const auto& handle : copies) EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    EXPECT_FALSE(madeAfterTheRequest);
    EXPECT_TRUE(world.roots().empty());
}

TEST(EngineReview, APassVisitsOnlyEnabledBehavioursThatOverrideItsCall) {
    World world;
    GameObject& parked = world.CreateObject("Parked");
    for (int i = 0; i < 100; ++i) {
        GameObject& piece = world.CreateObject("Piece", &parked);
        piece.AddComponent<Counter>();
        piece.AddComponent<BoxCollider>();
    }
    GameObject& active = world.CreateObject("Active");
    auto& counter = active.AddComponent<Counter>();
    active.AddComponent<Quiet>();
    // The 100 parked Counters and the active one make 101; the BoxColliders and the Quiet add
    // nothing.
    EXPECT_EQ(world.visitedCount(kUpdateCall), 101u);
    parked.SetActive(false);
    EXPECT_EQ(world.visitedCount(kUpdateCall), 1u) << "parked behaviours leave the pass";
    EXPECT_EQ(world.visitedCount(kLateUpdateCall), 0u) << "nobody overrides LateUpdate";
    EXPECT_EQ(world.visitedCount(kFixedUpdateCall), 0u);

    world.Step(kFrame);
    // Disabled for the second step and enabled again for the third, the active Counter ends at 2
    // updates out of 3 steps. The parked ones were off for the first two and end at 1.
    counter.setEnabled(false);
    world.Step(kFrame);
    EXPECT_EQ(counter.updates, 1);
    counter.setEnabled(true);
    parked.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_EQ(parked.child(0)->GetComponent<Counter>()->updates, 1);
}

TEST(EngineReview, AnInactiveObjectKeepsItsRoutinesButDropsItsDeferredCallsAndCallsByName) {
    LogCapture log;
    World world;
    GameObject& label = world.CreateObject("Label");
    auto& counter = label.AddComponent<Counter>();
    // With no initial delay the first call comes in the first step. The next would be due 0.1 s
    // later, about six frames on, when the label is already hidden.
    counter.InvokeRepeating("Fire", 0.0f, 0.1f);
    counter.StartRoutine(counter.Stepper());
    world.Step(kFrame);
    EXPECT_EQ(counter.fired, 1);

    label.SetActive(false);
    // Half a second, well past the repeat's next due time, so the drop has really happened and is
    // not still ahead.
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_EQ(counter.fired, 1) << "a call due while hidden is dropped";
    EXPECT_FALSE(counter.IsInvoking("Fire")) << "and a repeating one ends";
    EXPECT_GE(counter.steps, 30) << "routines finish on hidden objects";
    EXPECT_FALSE(label.SendMessage("Fire"));
    EXPECT_FALSE(label.SendMessage("Fire"));
    EXPECT_EQ(log.Count("the object is inactive"), 1) << log.text();

    label.SetActive(true);
    counter.setEnabled(false);
    EXPECT_TRUE(label.SendMessage("Fire")) << "a disabled behaviour of an active object still answers";
    EXPECT_EQ(counter.fired, 2);
    counter.Invoke("Fire", 0.0f);
    world.Step(kFrame);
    EXPECT_EQ(counter.fired, 3) << "deferred calls fire on a disabled behaviour";
}

TEST(EngineReview, DespawnCancelsAPiecesPendingCallsAndRoutines) {
    World world;
    GameObject& piece = world.CreateObject("Piece");
    // The Counter sits on a child, so Despawn on the piece has to reach its descendants as well.
    auto& counter = world.CreateObject("Coin", &piece).AddComponent<Counter>();
    counter.Invoke("Fire", 1.0f);
    const RoutineId stepping = counter.StartRoutine(counter.Stepper());
    Despawn(piece);
    EXPECT_FALSE(piece.activeSelf());
    EXPECT_FALSE(counter.IsInvoking());
    EXPECT_FALSE(counter.IsRoutineRunning(stepping));
    // Switched on again so that anything that survived the despawn could run: 90 frames are 1.5 s,
    // beyond the 1 s delay of the call.
    piece.SetActive(true);
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    EXPECT_EQ(counter.fired, 0);
    EXPECT_EQ(counter.steps, 0);
}

TEST(EngineReview, StoppingARoutineStopsTheRoutineItAwaits) {
    World world;
    auto& owner = world.CreateObject("Owner").AddComponent<Counter>();
    int childSteps = 0;
    // Both lambdas are kept in named variables because a coroutine reaches its captures through
    // the closure object, not through its own frame. A closure made inside the call would be gone
    // by the first resume.
    auto child = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++childSteps;
        }
    };
    auto parent = [&]() -> Routine { co_await child(); };
    const RoutineId id = owner.StartRoutine(parent());
    world.Step(kFrame);
    world.Step(kFrame);
    const int before = childSteps;
    // Without proof that the child ran at all, the equality after the stop would also hold for a
    // child that never started.
    EXPECT_GT(before, 0);
    owner.StopRoutine(id);
    for (int i = 0; i < 5; ++i) world.Step(kFrame);
    EXPECT_EQ(childSteps, before);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(EngineReview, AnObjectMovedOutOfADestroyedParentLivesOnAndOneMovedInGoesWithIt) {
    World world;
    GameObject& doomed = world.CreateObject("Doomed");
    GameObject& saved = world.CreateObject("Saved", &doomed);
    auto& counter = saved.AddComponent<Counter>();
    GameObject& keeper = world.CreateObject("Keeper");
    GameObject& joiner = world.CreateObject("Joiner");
    Handle<GameObject> joinerHandle = joiner.handle();

    // Destruction is only requested here, so the two moves that follow still happen on living
    // objects. What belongs to Doomed when the step releases it decides who goes: Joiner does,
    // Saved does not.
    world.Destroy(doomed);
    saved.SetParent(&keeper);
    joiner.SetParent(&doomed);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(keeper.childCount(), 1u);
    EXPECT_EQ(counter.updates, 2) << "the saved object goes on being updated";
    EXPECT_FALSE(joinerHandle) << "an object moved under a destroyed parent goes with it";
    EXPECT_EQ(world.objectCount(), 2u) << "nothing is left unreleased";
}

TEST(EngineReview, AwakeSeesTheFieldsSetBeforeItInAndOutOfABuildScope) {
    World world;
    // The callable runs on the new component before its Awake, which is how an active object
    // outside a build scope gets its fields set in time.
    auto& outside = world.CreateObject("Out").AddComponent<Configured>([](Configured& c) { c.value = 7; });
    EXPECT_EQ(outside.valueAtAwake, 7);
    Configured* inside = nullptr;
    {
        World::BuildScope scope(world);
        inside = &world.CreateObject("In").AddComponent<Configured>([](Configured& c) { c.value = 8; });
        inside->value = 9; // a scene builder may go on setting fields until the scope closes
    }
    // Reads 9, not 8: inside the scope Awake waits for the scope's end, after the last assignment.
    EXPECT_EQ(inside->valueAtAwake, 9);
}

TEST(EngineReview, UnknownLayerNamesReadAsDefaultAndAreLoggedOnce) {
    LogCapture log;
    World world;
    GameObject& object = world.CreateObject("Thing");
    object.setLayer("KRV-Terrian");
    object.setLayer("KRV-Terrian");
    EXPECT_EQ(object.layer(), 0);
    EXPECT_EQ(log.Count("no layer named \"KRV-Terrian\""), 1) << log.text();
    EXPECT_EQ(Layers::NameToLayer("KRV-Terrain"), 1) << "the game's table is declared at start-up";
}

TEST(EngineReview, ACallByNameThatReachesNobodyIsLoggedOncePerReceiverAndName) {
    LogCapture log;
    World world;
    GameObject& panel = world.CreateObject("Panel");
    auto& counter = panel.AddComponent<Counter>();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(panel.SendMessage("SetTrigger"));
    // No step is taken in this test, so the missing method is noticed when the call is requested,
    // not when it falls due, and nothing is scheduled.
    counter.Invoke("Missing", 0.1f);
    counter.Invoke("Missing", 0.1f);
    EXPECT_EQ(log.Count("\"SetTrigger\""), 1) << log.text();
    EXPECT_EQ(log.Count("\"Missing\""), 1) << log.text();
    EXPECT_FALSE(counter.IsInvoking());
}

TEST(EngineReview, ACopyOfATypeWithoutItsOwnCloneIsReported) {
    LogCapture log;
    World world;
    GameObject& original = world.CreateObject("Original");
    original.AddComponent<Sliced>();
    world.Instantiate(original);
    EXPECT_EQ(log.Count("needs ENGINE_CLONEABLE of its own"), 1) << log.text();
}

TEST(EngineReview, AServiceThatWasNeverInstalledIsNamed) {
    Engine::Scope none(EngineServices{});
    try {
        Engine::store();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no settings store is installed");
    }
}
