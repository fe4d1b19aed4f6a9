/*
 * Builds behaviours from small JSON graphs and compares the exact order in which their states and
 * decisions are called. The fake states and decisions write into one shared string: + for
 * entering, - for leaving, ~ for an update and ? for a question. Capital letters stand for states,
 * small ones for the keys of decisions. Start reads a graph, enables it and enters the rest state;
 * Tick then makes one fixed update and hands over the notes gathered since the last reading.
 */
#include "behaviours/runtime/unit_behaviour.h"

#include <map>

#include "behaviours/building/behaviour_factory.h"
#include "behaviours/building/decision_factory.h"
#include "behaviours/building/state_factory.h"
#include "behaviours/configs/behaviour_config_repository.h"
#include "foundation/ticks/updater.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Testing::ErrorOf;
using testing::HasSubstr;

/// Stands in for the unit's services: it gives the answers, and notes what happens.
struct Script {
    // A key that is not in the map is added as false, so a decision without an answer says no.
    std::map<std::string, bool> answers;
    std::function<void()> onUpdate = [] {};
    std::string notes;

    // Empties the notes as it returns them, so each comparison covers only what happened since the
    // one before.
    std::string Take() { return std::exchange(notes, {}); }
};

struct RestInfo : HunterStateInfo {};
// Derived from the rest info and given no factory of its own, which is how the tests reach the
// fallback to a base type.
struct NapInfo : RestInfo {};
struct WorkInfo : HunterStateInfo {};
struct UnservedInfo : HunterStateInfo {};
struct VictimOnlyInfo : VictimStateInfo {};

template <class TInfo, char Letter>
class NotedState final : public UnitStateOf<TInfo, Script> {
public:
    NotedState(UnitId unitId, const TInfo& info, Script& script)
        : UnitStateOf<TInfo, Script>(unitId, info, script) {}

    void Enter(IState*) override { Note('+'); }
    void Exit(IState*) override { Note('-'); }
    void Update(float) override {
        // Runs before the note, so whatever the hook causes stands ahead of this state's own ~.
        // The `this->` is needed because the base class depends on the template's parameters.
        this->_unitService.onUpdate();
        Note('~');
    }

private:
    void Note(char what) { this->_unitService.notes += {what, Letter, ' '}; }
};
using Rest = NotedState<RestInfo, 'R'>;
using Work = NotedState<WorkInfo, 'W'>;

struct Ask : HunterDecisionConfig {
    std::string key;

    void Describe(Engine::Fields& fields) override {
        HunterDecisionConfig::Describe(fields);
        fields("key", key);
    }
};

class AskDecision final : public UnitDecision<Ask, Script> {
public:
    using UnitDecision::UnitDecision;

    void Enter() override { Note("+"); }
    void Exit() override { Note("-"); }

private:
    bool GetResult(float) override {
        Note("?");
        return _unitService.answers[_config.key];
    }
    void Note(const char* what) { _unitService.notes += what + _config.key + " "; }
};

class UnitBehaviourTest : public Testing::EngineTest {
protected:
    UnitBehaviourTest() {
        // The types have to be known by name before Start reads JSON that mentions them.
        Engine::TypeTable::Get()
            .Add<RestInfo, NapInfo, WorkInfo, UnservedInfo, VictimOnlyInfo, Ask>();
        Services().BindReference(_script);
        Services().BindReference(_updater);
        Services().Bind<StateFactoryOf<Rest>>().As<StateFactory>();
        Services().Bind<StateFactoryOf<Work>>().As<StateFactory>();
        Services().Bind<DecisionFactoryOf<AskDecision>>().As<DecisionFactory>();
        Services().Bind<CompositeStateFactory>();
        Services().Bind<CompositeDecisionFactory>();
        Services().Bind<BehaviourFactory>();
    }

    /// Leaves it ticking in `Rest`.
    void Start(const std::string& states) {
        // The argument is put between the brackets of the list, so it holds one or more objects
        // separated by commas, without brackets of its own.
        _config = Engine::ConfigReader::Read<HunterBehaviourConfig>(
            Engine::Json::Parse(R"({"states": [)" + states + "]}"));
        _behaviour = Services().Resolve<BehaviourFactory>().Create(*_config, UnitId{7});
        _behaviour->Enable();
        _behaviour->StateMachine().Enter<Rest>();
        // Drops the note of entering, so the first Tick begins with the update.
        _script.Take();
    }

    std::string Tick() {
        _updater.OnFixedUpdate(0.02f);
        return _script.Take();
    }

    Script _script;
    IFixedUpdater _updater;
    Engine::Asset<BehaviourConfig> _config;
    std::shared_ptr<UnitBehaviour> _behaviour;
};

// Two transitions lead to work: a and not b, or else c. With no answers set, b counts as fulfilled
// because it is reversed, while a and c do not.
constexpr const char* TwoWaysToWork = R"(
    {"info": {"class": "RestInfo"}, "transitions": [
        {"trueState": "WorkInfo", "decisions": [
            {"class": "Ask", "key": "a"}, {"class": "Ask", "key": "b", "isReverse": true}]},
        {"trueState": "WorkInfo", "decisions": [{"class": "Ask", "key": "c"}]}]},
    {"info": {"class": "WorkInfo"}})";

TEST_F(UnitBehaviourTest, AsksNoFurtherThanItMustAndExitsWhatItEntered) {
    Start(TwoWaysToWork);
    // Both decisions of the first transition are entered before a is asked. Its no settles that
    // transition, so b is not asked and c gets its turn.
    EXPECT_EQ(Tick(), "~R +a +b ?a +c ?c ");

    _script.answers = {{"a", true}, {"c", true}};
    // The first transition succeeds, so c is not asked, though it would say yes. It is still left
    // with the others, since the tick before had entered it.
    EXPECT_EQ(Tick(), "~R ?a ?b -a -b -c -R +W ");
    EXPECT_EQ(Tick(), "~W ");

    _behaviour->StateMachine().Enter<Rest>();
    // The change made by hand is noted ahead of the tick. This time c was not entered, so it is
    // not left either.
    EXPECT_EQ(Tick(), "-W +R ~R +a +b ?a ?b -a -b -R +W ");
}

TEST_F(UnitBehaviourTest, DisablingLeavesTheStateButKeepsItsTransitionsEntered) {
    Start(TwoWaysToWork);
    Tick();
    _behaviour->Disable();
    _behaviour->StateMachine().Enter<Rest>();
    // The tick itself adds nothing while the behaviour is off, and no decision is left.
    EXPECT_EQ(Tick(), "-R +R ");

    _behaviour->Enable();
    _behaviour->Enable();
    // The second Enable does not make it tick twice. There is no + before the questions, because
    // the decisions are still entered from the first tick.
    EXPECT_EQ(Tick(), "~R ?a ?c ");
}

TEST_F(UnitBehaviourTest, MayBeDroppedByItsOwnState) {
    Start(TwoWaysToWork);
    // The field is emptied before Dispose is called, so the fixture's hold on the behaviour ends
    // within the update of that behaviour's own state.
    _script.onUpdate = [this] { std::exchange(_behaviour, nullptr)->Dispose(); };

    // The state is left in the middle of its update, which then runs on to its note. No transition
    // is looked at afterwards.
    EXPECT_EQ(Tick(), "-R ~R ");
    EXPECT_EQ(Tick(), "");
}

TEST_F(UnitBehaviourTest, ResolvesTargetsWithinItsOwnGraph) {
    // A nap is served as a rest, a target without a state is none, and a repeated state is dropped.
    Start(R"({"info": {"class": "NapInfo"}, "transitions": [
                 {"trueState": "UnservedInfo"},
                 {"falseState": "WorkInfo", "decisions": [{"class": "Ask", "key": "a"}]}]},
             {"info": {"class": "WorkInfo"}, "transitions": [{"trueState": "NapInfo"}]},
             {"info": {"class": "WorkInfo"}})");

    // The transition to the unserved info is passed over, although it has no decision to stop it.
    // The next one moves on because a says no.
    EXPECT_EQ(Tick(), "~R +a ?a -a -R +W ");
    // A transition without decisions is taken on the first tick.
    EXPECT_EQ(Tick(), "~W -W +R ");
}

TEST_F(UnitBehaviourTest, RefusesAWrongGraph) {
    // Pairs a list of states with a part of the message it must raise. A rest and a nap clash
    // because one kind of state serves both, whereas the same info given twice is merely dropped,
    // as the test above shows.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"info": {"class": "UnservedInfo"}})", "No factory found for UnservedInfo"},
        {R"({"info": {"class": "VictimOnlyInfo"}})", "expected a HunterStateInfo"},
        {R"({"info": {"class": "RestInfo"}}, {"info": {"class": "NapInfo"}})", "already exists!"},
        {R"({"transitions": []})", "a state needs an info"},
        {R"({"info": {"class": "RestInfo"}, "transitions": [{"decisions": [null]}]})", "is empty"},
        {R"({"info": {"class": "RestInfo"}, "transitions": [{"trueState": "Typo"}]})", "Typo"},
    };
    for (const auto& [states, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { Start(states); }), HasSubstr(message));
    }
}

TEST_F(UnitBehaviourTest, TwoGraphsCannotShareAnId) {
    const auto collection =
        Engine::ConfigReader::Read<BehaviourConfigCollection>(Engine::Json::Object());
    const auto graph = Engine::ConfigReader::Read<HunterBehaviourConfig>(
        Engine::Json::Parse(R"({"name": "prowler"})"));
    collection->Configs = {graph};
    // Compared by address: the repository hands out the very graph of the collection, and finds it
    // only by the exact case of its name.
    EXPECT_EQ(BehaviourConfigRepository(*collection).TryGetConfig("prowler"), graph.get());
    EXPECT_EQ(BehaviourConfigRepository(*collection).TryGetConfig("Prowler"), nullptr);

    collection->Configs = {graph, graph};
    // The braces matter: with parentheses this statement would declare a pointer called collection
    // instead of building a repository.
    EXPECT_THAT(ErrorOf([&] { BehaviourConfigRepository{*collection}; }), HasSubstr("prowler"));
}

}  // namespace
}  // namespace Game
