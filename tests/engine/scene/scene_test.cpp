/*
 * Exercises the life of scene objects, from templates and asset references through component
 * callbacks to scene loading and unloading. Most tests register JSON under a file name, spawn or
 * load it, run frames and then look at what is left in the world. Components and a service write
 * their callbacks into one shared journal, whose text gives the exact order of events. Destruction
 * and loading take effect over frames, so the tests run frames before they check the outcome.
 */
#include "engine/scene/scene.h"

#include "engine/scene/installer.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using testing::HasSubstr;
using Testing::IsNear;

// Collects events as words, each followed by a space, which is why the expected texts end in one.
struct Journal {
    std::string text;

    // Returns the text and empties it, so the next check sees only what came after.
    std::string Take() { return std::exchange(text, {}); }
};

struct Tuning : Config {
    void Describe(Fields& fields) override { fields("power", power); }

    int power = 0;
};

// Writes its callbacks to the journal and carries one field of each kind the templates must fill:
// a reference to an object, an asset and a text.
struct Probe final : Component {
    void Describe(Fields& fields) override {
        fields("target", target);
        fields("tuning", tuning);
        fields("label", label);
    }
    // Receives the journal bound in the test's container. It has to run before the other
    // callbacks, since Note writes through this pointer without a check.
    void Construct(Journal& shared) {
        journal = &shared;
        Note("construct");
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Counted instead of noted, as the tests compare the number of steps.
    void FixedUpdate() override { ++fixedSteps; }
    // Lets a test run code in the middle of a frame, for example to destroy the object that is
    // being updated.
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The word appears in the journal only if the routine lives through its delay.
    Task NoteLater() {
        co_await Delay(0.1f);
        Note("later");
    }
    // The label comes first, without a space, so events of labelled probes can be told apart.
    void Note(const std::string& event) const { journal->text += label + event + " "; }

    Handle<Transform> target;
    Asset<Tuning> tuning;
    std::string label;
    Journal* journal = nullptr;
    std::function<void()> onUpdate;
    int fixedSteps = 0;
};

/// Let go of when unused, as a level's materials are.
struct Look final : Config {
    void Describe(Fields& fields) override { fields("under", under); }
    bool IsReleasedWhenUnused() const override { return true; }

    // Lets one asset hold another, so that releasing the first can free the second.
    Asset<Look> under;
};

struct Wearer final : Component {
    void Describe(Fields& fields) override { fields("look", look); }

    Asset<Look> look;
};

struct Service final : IInitializable {
    explicit Service(Journal& journal) : journal(journal) { journal.text += "created "; }
    void Initialize() override { journal.text += "initialised "; }
    void Dispose() { journal.text += "disposed "; }

    Journal& journal;
};

struct ServiceInstaller final : Installer {
    // No test asks for the service, so its creation in the journal comes from the eager binding.
    void InstallBindings(Container& container) override { container.Bind<Service>().Eager(); }
};

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() {
        // Templates name these classes as text, so they have to be listed before any content is
        // instantiated.
        TypeTable::Get().Add<Probe, Tuning, ServiceInstaller, Look, Wearer>();
        Services().BindReference(journal);
    }
    // Quits here and not later: the probes still note their disable and destroy, and the journal
    // is a member that is gone once this destructor has finished.
    ~SceneTest() override { Quit(); }

    Journal journal;
};

TEST_F(SceneTest, AComponentLivesInOrderAndDiesAtTheEndOfTheFrame) {
    // An inactive object gets its dependencies, but awake, enable and start wait for its
    // activation.
    SceneObject& object = Spawn(R"({"active": false, "components": {"Probe": {}}})");
    const Handle probe = object.GetComponent<Probe>();
    EXPECT_EQ(journal.Take(), "construct ");
    object.SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(journal.Take(), "awake enable start ");
    // One second makes 50 fixed steps, so a step is 0.02 s.
    EXPECT_EQ(probe->fixedSteps, 50);

    // Destroying takes effect at the end of the frame, so the probe can still be used after the
    // call. The exception ends this handler, yet must stop neither the frame nor the destruction.
    probe->onUpdate = [&] {
        object.Destroy();
        probe->Note("still here");
        throw std::runtime_error("oops");
    };
    RunFrames();
    EXPECT_EQ(journal.Take(), "still here disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    EXPECT_EQ(World::Get().ObjectCount(), 0);
}

TEST_F(SceneTest, StallsAreClampedAndTimeScaleZeroStopsFixedSteps) {
    const Probe& probe = SceneObject::Create("Probe").AddComponent<Probe>();
    GetRuntime().Step(60.0);
    Time::SetScale(0.0f);
    RunSeconds(1.0);
    // Of the 60 s stall only 12 steps of 0.02 s are made up, and the second at scale zero adds
    // none.
    EXPECT_EQ(probe.fixedSteps, 12);
    // Real time ignores both the clamp and the scale: 60 + 1.
    EXPECT_NEAR(Time::Real(), 61.0f, 1e-3f);
}

TEST_F(SceneTest, RoutinesStopWhenAnAncestorIsDeactivated) {
    SceneObject& root = Spawn(R"({"children": [{"components": {"Probe": {}}}]})");
    Probe& probe = *root.GetComponentInChildren<Probe>();
    probe.StartRoutine(probe.NoteLater());
    root.SetActive(false);
    root.SetActive(true);
    RunSeconds(1.0);
    // There is no "later" although the delay has long passed: activating the root again does not
    // revive the routine. Start comes once, after the second enable, because no frame ran before
    // it.
    EXPECT_EQ(journal.Take(), "construct awake enable disable enable start ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Transform& parent =
        Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [7, 0, 0]})").GetTransform();
    child.SetParent(&parent);
    // The child is 2 m along +x from the parent. Scale 2 halves that, and the quarter turn makes
    // the parent's forward point along +x, hence (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{0, 0, 1}, 1e-5f));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3::One, 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Vec3::Forward, 1e-5f));

    parent.SetPosition({0, 1, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3{2, 1, 0}, 1e-5f));
    // A parent below its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    Content::Get().Add("strong.json", R"({"power": 9})");
    Content::Get().Add("lamp.json", R"({"$label": "plain", "children": [{"name": "Bulb"}],
        "components": {"Probe": {"target": "Bulb", "label": "$label", "tuning": "strong.json"}}})");
    // The first lamp keeps the defaults. The second replaces the label, moves its own bulb by name
    // and builds a tuning of its own on top of strong.json.
    Content::Get().Add("room.json", R"({"children": [
        {"template": "lamp.json"},
        {"template": "lamp.json", "$label": "tall", "overrides": {"Bulb": {"position": [0, 2, 0]}},
         "components": {"Probe": {"tuning": {"template": "strong.json", "power": 1}}}}]})");

    const auto lamps = Template("room.json").Instantiate().GetComponentsInChildren<Probe>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->label + lamps[1]->label, "plaintall");
    // Both lamps contain a "Bulb", and each probe must find the one in its own lamp; only the
    // second was raised.
    EXPECT_EQ(lamps[0]->target->Position().y, 0.0f);
    EXPECT_EQ(lamps[1]->target->Position().y, 2.0f);
    // A plain file name yields the shared asset itself, while the tuning written in place is a
    // separate one with power 1.
    EXPECT_EQ(lamps[0]->tuning, LoadAsset<Tuning>("strong.json"));
    EXPECT_EQ(lamps[1]->tuning->power, 1);
}

TEST_F(SceneTest, ATextParameterIsFilledInWithinOtherTexts) {
    Content::Get().Add("tag.json", R"({"$word": "",
        "components": {"Probe": {"label": "${word}/${word} ${other}"}}})");

    // The second word looks like a placeholder itself. It must come out as written, so inserted
    // text is not searched again; ${other} names no parameter and stays too.
    for (const std::string word : {"moth", "${word}"}) {
        const SceneObject& tag = Spawn(R"({"template": "tag.json", "$word": ")" + word + "\"}");
        EXPECT_EQ(tag.GetComponent<Probe>()->label, word + "/" + word + " ${other}");
    }
}

TEST_F(SceneTest, BrokenContentIsReportedWithItsPathAndField) {
    Content::Get().Add("weak.json", R"({"power": "low"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "components": {"Probe": {"target": "B"}}}]})",
         "bad.json: bad/A: Probe.target: there is no object \"B\""},
        {R"({"components": {"Probe": {"tuning": "weak.json"}}})",
         "Probe.tuning: weak.json: power: expected a whole number"},
        {R"({"components": {"Porbe": {}}})", "bad.json: bad: the type table lists no class"},
        {R"({"layer": "Attic"})", "bad.json: bad: layer: "},
        {R"({"children": [{"template": "bad.json"}]})", "bad.json: the template contains itself"},
        {R"({"template": "gone.json"})", "bad.json: gone.json: the file is missing"},
        {"{\n,", "bad.json: parse error at line 2"},
    };
    // Each round replaces bad.json. The expected text is only a part of the message, and a failed
    // instantiation must leave no objects in the world.
    for (const auto& [text, error] : cases) {
        Content::Get().Add("bad.json", text);
        EXPECT_THAT(ErrorOf([] { Template("bad.json").Instantiate(); }), HasSubstr(error));
        EXPECT_EQ(World::Get().ObjectCount(), 0);
    }
}

TEST_F(SceneTest, AHeldLoadWaitsThenReplacesTheScenesAndRunsItsInstallers) {
    Content::Get().Add("first.json", "{}");
    Content::Get().Add("main.json", R"({"components": {"ServiceInstaller": {}, "Probe": {}}})");
    Scenes::Load("first.json");
    const auto load = Scenes::Load("main.json");
    // Held back, the load stops at 0.9 and the first scene stays in place until activation is
    // allowed.
    load->AllowActivation(false);
    RunSeconds(1.0);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_NE(Scenes::Find("first"), nullptr);

    load->AllowActivation(true);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_EQ(Scenes::Find("first"), nullptr);
    // New objects go to the scene that has just replaced the others.
    EXPECT_EQ(&SceneObject::Create("New").GetScene(), Scenes::Find("main"));
    Quit();
    // The service is created after the components are enabled but before their start, and on
    // quitting it is disposed of before they are disabled.
    EXPECT_EQ(journal.Take(),
              "construct awake enable created initialised start disposed disable destroy ");
}

TEST_F(SceneTest, AHandlerMayUnloadItsOwnSceneAndLoadItAgain) {
    Content::Get().Add("level.json", R"({"components": {"Probe": {}}})");
    Scenes::Load("level.json", LoadMode::Additive);
    ASSERT_TRUE(RunUntil([] { return FindObjectOfType<Probe>(); }));
    const Handle probe = FindObjectOfType<Probe>();
    Scenes::Operation reload;
    // Runs once: the probe of the reloaded level is a new object without a handler. The old one
    // can no longer be found right after the unload, though its own update is still running.
    probe->onUpdate = [&] {
        Scenes::Unload(probe->GetObject().GetScene());
        reload = Scenes::Load("level.json", LoadMode::Additive);
        EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    };
    // The operation is empty until the handler has run, so that is tested first.
    ASSERT_TRUE(RunUntil([&] { return reload && reload->IsDone(); }));
    EXPECT_FALSE(probe);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SceneTest, WhatOnlyAnUnloadedSceneUsedIsLetGoOnceItHasGone) {
    Content::Get().Add("paint.json", "{}");
    Content::Get().Add("coat.json", R"({"under": "paint.json"})");
    Content::Get().Add("shared.json", "{}");
    Content::Get().Add("tuning.json", R"({"power": 3})");
    Content::Get().Add("first.json", R"({"children": [
        {"components": {"Wearer": {"look": "coat.json"}}},
        {"components": {"Wearer": {"look": "shared.json"}}}]})");
    Content::Get().Add("second.json", R"({"components": {"Wearer": {"look": "shared.json"}}})");
    // Weak pointers watch the assets without keeping them alive, so expiry shows that nobody else
    // holds them.
    const std::weak_ptr<const Tuning> tuning = LoadAsset<Tuning>("tuning.json");
    const auto load = [&](const std::string& file) {
        const auto operation = Scenes::Load(file, LoadMode::Additive);
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
        return operation->GetScene();
    };
    const Handle<Scene> first = load("first.json");
    const std::weak_ptr<const Look> coat = LoadAsset<Look>("coat.json");
    const std::weak_ptr<const Look> paint = LoadAsset<Look>("paint.json");
    const std::weak_ptr<const Look> shared = LoadAsset<Look>("shared.json");
    load("second.json");
    EXPECT_FALSE(coat.expired());  // The first is still there.

    const auto unload = Scenes::Unload(*first);
    ASSERT_TRUE(RunUntil([&] { return unload->IsDone(); }));
    EXPECT_TRUE(coat.expired());
    EXPECT_TRUE(paint.expired());  // Once its coat had gone.
    // Had the shared look been released, lock would give null and the load a fresh object, so
    // equality shows that it stayed.
    EXPECT_EQ(LoadAsset<Look>("shared.json"), shared.lock());
    EXPECT_FALSE(tuning.expired());  // Configs stay unless their class says otherwise.
}

TEST_F(SceneTest, AFailedLoadLeavesNothingBehind) {
    Content::Get().Add("level.json", R"({"children": [{}, {"scale": "big"}]})");
    const auto load = Scenes::Load("level.json", LoadMode::Additive);
    // A failed load still counts as done; the failure is read from Error and is also reported with
    // the file's name.
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_THAT(load->Error(), HasSubstr("scale"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level.json")));
    // The first child is well formed, but it must not remain when its sibling fails.
    EXPECT_EQ(World::Get().ObjectCount(), 0);
}

}  // namespace
}  // namespace Engine
