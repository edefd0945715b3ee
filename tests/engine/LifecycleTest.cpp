/*
 * Pins down when components receive their lifecycle callbacks and when objects, handles and scenes
 * begin and end. Probes write each callback to one global log; a test changes the scene, steps the
 * host by a frame and takes the log, which also empties it. Each comparison therefore covers just
 * what happened since the previous take, and a take whose result is dropped discards the setup's
 * noise. The fixture clears the log and registers two small scenes for the tests that load by
 * index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstance.h"
#include "engine/ui/Image.h"

namespace enginetest {
namespace {

using engine::ObjectRef;
using engine::SceneObject;
using engine::Scenes;

// It is global because probes are also made inside scene builders and templates, which receive no
// log to write to.
std::vector<std::string> gLog;

class Probe : public engine::Component {
  public:
    std::string name;
    // Still 0 while AddComponent runs, so Awake can tell whether the builder had finished.
    int configured = 0;  // set by builders after AddComponent
    bool sawPeerAtStart = false;

  protected:
    // A plain "A:awake" in an expected list is thus a check in itself: had Awake run inside
    // AddComponent, the name would be empty and the entry would end in "(unconfigured)".
    void Awake() override { Write("awake" + std::string(configured ? "" : "(unconfigured)")); }
    void OnFirstEnable() override { Write("firstEnable"); }
    void OnEnable() override { Write("enable"); }
    void Start() override {
        Write("start");
        // A starts before B, so finding B's tag here shows that the whole scene exists before the
        // first Start.
        sawPeerAtStart = Scenes().FindWithTag("peer") != nullptr;
    }
    void Update(float) override { Write("update"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnAppPause(bool p) override { Write(p ? "pause(true)" : "pause(false)"); }
    void OnAppFocus(bool f) override { Write(f ? "focus(true)" : "focus(false)"); }

  private:
    void Write(const std::string& what) { gLog.push_back(name + ":" + what); }
};

// The fields are set after the component is added. On an active object outside a builder Awake may
// already have run by then, which is why such tests take and drop the log first.
Probe* AddProbe(SceneObject* o, const std::string& name) {
    auto* p = o->AddComponent<Probe>();
    p->name = name;
    p->configured = 1;
    return p;
}

class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() {
        gLog.clear();
        Scenes().Register(0, "first", [](engine::Scene&) {
            SceneObject* a = SceneObject::Create("A");
            AddProbe(a, "A");
            SceneObject* b = SceneObject::Create("B");
            b->SetTag("peer");
            AddProbe(b, "B");
            SceneObject* c = b->CreateChild("C");
            AddProbe(c, "C");
        });
        Scenes().Register(1, "second",
                          [](engine::Scene&) { AddProbe(SceneObject::Create("D"), "D"); });
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap hands the entries over and leaves the global log empty for the next step.
        out.swap(gLog);
        return out;
    }

    engine::HeadlessHost host;
};

TEST_F(LifecycleTest, AwakeAndEnableAfterTheBuilderThenStartBeforeTheFirstUpdate) {
    Scenes().LoadScene(0);
    host.Step();  // the load happens at the end of this frame
    // Waking goes object by object, with all three callbacks for A before B's first, and the
    // parent B before its child C.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:awake", "A:firstEnable", "A:enable", "B:awake",
                                                "B:firstEnable", "B:enable", "C:awake",
                                                "C:firstEnable", "C:enable"}));
    host.Step();
    // Here the order is by phase instead: all starts come before the first update, so an Update
    // can rely on its peers having started.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:start", "B:start", "C:start", "A:update",
                                                "B:update", "C:update"}));
    EXPECT_TRUE(Scenes().FindByName("A")->GetComponent<Probe>()->sawPeerAtStart);
    host.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:update", "B:update", "C:update"}));
}

TEST_F(LifecycleTest, EnableEveryTimeFirstEnableOnceAndStartWaitsForEnabling) {
    SceneObject* o = SceneObject::Create("o");
    Probe* p = AddProbe(o, "P");
    p->SetEnabled(false);
    Take();
    host.Step();
    EXPECT_TRUE(Take().empty());  // disabled before its start: no start, no update

    // Each switch is reported at once, giving enable, disable, enable, but Start is held back
    // until the next frame and runs once despite two enables.
    p->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    host.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"P:enable", "P:disable", "P:enable", "P:start",
                                                "P:update"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    SceneObject* parent = SceneObject::Create("parent");
    // The child itself stays active; its parent alone keeps it asleep.
    parent->SetActive(false);
    SceneObject* child = parent->CreateChild("child");
    AddProbe(child, "child");
    host.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // The log is taken without a step in between, so waking happens inside SetActive. The probe's
    // name was set long before, so nothing is marked unconfigured.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"child:awake", "child:firstEnable", "child:enable"}));
}

TEST_F(LifecycleTest, DestroyIsVisibleAtOnceAndFreedAtTheEndOfTheFrame) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* child = o->CreateChild("child");
    AddProbe(child, "child");
    // Handles to the parent, the child and the child's component are all taken beforehand, to show
    // that destroying the parent ends every one of them.
    ObjectRef handle(o), childHandle(child);
    engine::Handle<Probe> probe(child->GetComponent<Probe>());
    host.Step();
    Take();

    o->Destroy();
    EXPECT_FALSE(handle.Alive());
    EXPECT_FALSE(childHandle.Alive());
    EXPECT_FALSE(probe.Alive());
    EXPECT_TRUE(o->IsDestroyed());  // the pointer itself stays valid until the frame ends
    // Of the two callbacks only the disable is immediate; the destroy waits for the end of the
    // frame, when the memory goes too. Code holding the raw pointer may use it until then but not
    // after.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:disable"}));
    EXPECT_EQ(Scenes().FindByName("o"), nullptr);

    host.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:destroy"}));
}

TEST_F(LifecycleTest, RemovedComponentStopsAtOnceAndTheObjectLivesOn) {
    SceneObject* o = SceneObject::Create("o");
    Probe* p = AddProbe(o, "P");
    engine::Handle<Probe> handle(p);
    host.Step();
    Take();
    o->RemoveComponent(p);
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    host.Step();
    // Both callbacks are read after the step, so this fixes their order but not the moment of the
    // disable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"P:disable", "P:destroy"}));
    EXPECT_TRUE(o->Components().empty());
}

TEST_F(LifecycleTest, SceneReloadEndsOldHandlesAndKeepsPersistentObjects) {
    Scenes().LoadScene(0);
    host.Step();
    ObjectRef a(Scenes().FindByName("A"));
    // The keeper is made outside the scene's builder and would go with the scene if it were not
    // marked persistent.
    SceneObject* keeper = SceneObject::Create("keeper");
    AddProbe(keeper, "keeper");
    Scenes().DontDestroyOnLoad(keeper);
    ObjectRef keeperHandle(keeper);
    ASSERT_TRUE(a.Alive());
    host.Step();
    Take();

    Scenes().ReloadActiveScene();
    host.Step();
    EXPECT_FALSE(a.Alive());
    EXPECT_TRUE(keeperHandle.Alive());
    ObjectRef newA(Scenes().FindByName("A"));
    EXPECT_TRUE(newA.Alive());
    // The new A has the same name but is another object, so a handle to the old one must neither
    // revive nor compare equal.
    EXPECT_FALSE(newA == a);
    EXPECT_NE(newA->Id(), 0u);
    EXPECT_EQ(Scenes().ActiveSceneIndex(), 0);
    // The log is searched rather than compared whole, because the reload mixes the old scene's
    // endings with the new one's awakenings.
    const auto log = Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "A:destroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keeper:destroy"), log.end());

    Scenes().LoadScene(1);
    host.Step();
    EXPECT_EQ(Scenes().FindByName("A"), nullptr);
    EXPECT_NE(Scenes().FindByName("D"), nullptr);
    EXPECT_TRUE(keeperHandle.Alive());
}

TEST_F(LifecycleTest, AdditiveLoadsArriveAcrossFramesWithADoneFlag) {
    Scenes().LoadScene(1);
    host.Step();
    auto first = Scenes().LoadSceneAdditiveAsync(0);
    auto second = Scenes().LoadSceneAdditiveAsync(0);
    // An index with no registered scene is finished at once but has not succeeded, so a caller
    // waiting on IsDone must check Succeeded as well.
    auto unknown = Scenes().LoadSceneAdditiveAsync(42);
    EXPECT_FALSE(first->IsDone());
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_FALSE(unknown->Succeeded());
    host.Step();
    // One queued load is completed per frame: the first after one step, the second after two.
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    host.Step();
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(second->Succeeded());
    EXPECT_EQ(Scenes().ActiveSceneIndex(), 1);  // additive loads leave the active scene

    std::vector<SceneObject*> peers;
    Scenes().FindAllWithTag("peer", peers);
    EXPECT_EQ(peers.size(), 2u);  // one B per additive copy of scene 0
}

TEST_F(LifecycleTest, PauseAndFocusFollowTheAppGoingAwayAndComingBack) {
    AddProbe(SceneObject::Create("o"), "P");
    host.Step();
    Take();
    host.Pause();
    host.Resume();
    std::vector<std::string> log = Take();
    // Updates and starts from frames run along the way are dropped, leaving only the pause and
    // focus entries.
    std::erase(log, "P:update");
    std::erase(log, "P:start");
    // The two halves mirror each other: focus goes before the pause begins and returns after it
    // ends.
    EXPECT_EQ(log, (std::vector<std::string>{"P:focus(false)", "P:pause(true)", "P:pause(false)",
                                             "P:focus(true)"}));
}

TEST_F(LifecycleTest, TemplatesWakeAfterTheirBuilderSetFields) {
    // A template is a function that builds under the given parent and returns the root. The value
    // 7 below only has to differ from 0.
    engine::Template item = [](SceneObject* parent) {
        SceneObject* root = SceneObject::Create("item", parent);
        auto* p = root->AddComponent<Probe>();
        p->name = "item";
        p->configured = 7;
        return root;
    };
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* a = engine::Instantiate(item, parent);
    SceneObject* b = engine::Instantiate(item, parent);
    EXPECT_NE(a->Id(), b->Id());
    EXPECT_EQ(parent->ChildCount(), 2u);
    // No frame was stepped, so each Instantiate wakes its copy before it returns, yet after the
    // builder has set the fields.
    EXPECT_EQ(Take(), (std::vector<std::string>{"item:awake", "item:firstEnable", "item:enable",
                                                "item:awake", "item:firstEnable", "item:enable"}));
}

TEST_F(LifecycleTest, CloneCopiesTransformsAndGraphics) {
    SceneObject* original = SceneObject::Create("tile");
    original->SetSizeDelta({140, 140});
    original->SetAnchoredPosition({10, 20});
    auto* image = original->AddComponent<engine::Image>();
    image->SetPicture("item_3");
    SceneObject* hidden = original->CreateChild("lock");
    hidden->SetActive(false);

    // This overload copies a live object instead of running a template. The inactive child is
    // there to check that a copy keeps its parts' own active state.
    SceneObject* copy = engine::Instantiate(*original);
    EXPECT_NE(copy->Id(), original->Id());
    EXPECT_EQ(copy->AnchoredPosition(), original->AnchoredPosition());
    ASSERT_NE(copy->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Image>()->Picture(), "item_3");
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_FALSE(copy->Child(0)->ActiveSelf());
}

class AudioHub : public engine::SingleInstance<AudioHub> {
  protected:
    // The count belongs to each hub, so a value of 1 at the end means that the survivor was not
    // woken again by the scene load.
    void AwakeInstance() override { ++woken; }

  public:
    int woken = 0;
};

TEST_F(LifecycleTest, SingleInstanceKeepsTheFirstAndSurvivesSceneLoads) {
    Scenes().LoadScene(1);
    host.Step();
    SceneObject* first = SceneObject::Create("hub");
    first->AddComponent<AudioHub>();
    SceneObject* second = SceneObject::Create("hub2");
    second->AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), first->GetComponent<AudioHub>());
    // The duplicate's whole object is destroyed, not just the component, and this happens while it
    // is being added.
    EXPECT_TRUE(second->IsDestroyed());
    // The test makes no DontDestroyOnLoad call, so the hub's survival comes from SingleInstance
    // itself.
    Scenes().LoadScene(0);
    host.Step();
    ASSERT_NE(AudioHub::Instance(), nullptr);
    EXPECT_EQ(AudioHub::Instance()->woken, 1);
}

}  // namespace
}  // namespace enginetest
