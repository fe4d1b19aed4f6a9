/*
 * Exercises the screens service with presenters that write a line to a shared Journal whenever
 * they open or close. Templates produce a data type, a view and a presenter for each letter, so a
 * test names a screen just by its data, such as Data<'A'>. Tests open and close screens through
 * the service, then compare the order of the journal's lines or the list of opened screens. A hook
 * in the journal lets a test act in the middle of a close, by opening another screen or by
 * throwing.
 */
#include "engine/audio/audio_system.h"
#include "ui/controls/button.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using testing::HasSubstr;
using testing::IsEmpty;

// An opening is written as "+", the letter and the data's number, as in "+A1"; a closing as "-"
// and the letter.
struct Journal {
    std::vector<std::string> lines;
    // Runs once, at the end of the next close of whichever presenter comes first, and is empty
    // after that.
    std::function<void()> duringClose;
};

template <char Letter>
struct Data : IPresenterData {
    explicit Data(int value = 0) : number(value) {}
    int number;
};
// Has a type of its own but must still be served by the factory for Data<'A'>.
struct SpecialA final : Data<'A'> {};

template <char Letter>
struct LetterView final : ScreenView {};

// Kind is the window or dialog base, so one body serves both. SetNext is re-exported in the public
// part so that a test can call it from outside.
template <char Letter, template <class, class> class Kind>
class Presenter final : public Kind<Data<Letter>, LetterView<Letter>> {
public:
    using Base = Kind<Data<Letter>, LetterView<Letter>>;
    using Base::SetNext;

    Presenter(const ScreenContext& context, Journal& journal) : Base(context), _journal(journal) {}

private:
    void OpenInternal() override {
        Base::OpenInternal();
        // The base depends on template parameters, so PresenterData is found only through this->.
        _journal.lines.push_back(std::string("+") + Letter +
                                 std::to_string(this->PresenterData().number));
    }
    void CloseInternal() override {
        Base::CloseInternal();
        _journal.lines.push_back(std::string("-") + Letter);
        // The exchange empties the hook before it runs, so a close caused by the action does not
        // run it again. The journal line is already written by then and survives an action that
        // throws.
        if (const auto action = std::exchange(_journal.duringClose, {})) {
            action();
        }
    }

    Journal& _journal;
};

template <char L>
using Window = ScreenPresenterFactory<Data<L>, Presenter<L, WindowScreenPresenter>, LetterView<L>>;
template <char L>
using Dialog = ScreenPresenterFactory<Data<L>, Presenter<L, DialogScreenPresenter>, LetterView<L>>;

/// Windows A, B and C; dialogs X and Y; and Z, which has no pool.
class ScreensTest : public UiTest {
public:
    ScreensTest() {
        Engine::Content::Get().Add("pools.json", "{\"configs\": [" + Pool<'A'>() + "," +
                                                     Pool<'B'>() + "," + Pool<'C'>() + "," +
                                                     Pool<'X'>() + "," + Pool<'Y'>() + "]}");
        Services().BindReference(journal);
        screens = &InstallScreens<Window<'A'>, Window<'B'>, Window<'C'>, Dialog<'X'>, Dialog<'Y'>,
                                  Dialog<'Z'>>("pools.json");
    }

    // Besides returning the pool's JSON, this registers the view type under the name that the JSON
    // uses as a component key, such as ViewA. The prefab bears the same name, which is how tests
    // find the view.
    template <char Letter>
    static std::string Pool() {
        const std::string name = std::string("View") + Letter;
        Engine::TypeTable::Get().AddAs<LetterView<Letter>>(name);
        return R"({"prefab": {"template": "templates/ui/window.json", "name": ")" + name +
               R"(", "components": {")" + name + R"(": {"soundClicks": ["Button"]}},
                  "children": [{"template": "templates/ui/widgets/button.json"}]}})";
    }

    Journal journal;
    IScreensService* screens;
};

TEST_F(ScreensTest, AWindowReplacesTheLastAndKeepsItsFirstRecord) {
    screens->OpenScreen(Data<'A'>(1));
    // Window A is already open, so this leaves no "+A2" in the journal.
    screens->OpenScreen(Data<'A'>(2));
    screens->OpenScreen(Data<'B'>(3));
    EXPECT_FALSE(IsShown("ViewA"));
    EXPECT_TRUE(IsShown("ViewB"));

    // A was closed when B replaced it. Closing it again must add no second "-A".
    screens->Close<Data<'A'>>();
    screens->Close<Data<'B'>>();
    EXPECT_EQ(screens->CurrentWindow(), nullptr);
    screens->OpenScreen(Data<'B'>(4));
    EXPECT_THAT(journal.lines, ElementsAre("+A1", "-A", "+B3", "-B", "+B4"));
}

TEST_F(ScreensTest, DialogsWaitTheirTurnOnceEachAndOutliveTheWindow) {
    screens->OpenScreen(Data<'X'>(1));
    screens->OpenScreen(Data<'Y'>(2));
    // X is open and Y is already waiting, so the requests numbered 3 and 4 are dropped. Window A
    // does not queue: "+A5" comes before "-X". Y then opens with its first data, 2.
    screens->OpenScreen(Data<'X'>(3));
    screens->OpenScreen(Data<'Y'>(4));
    screens->OpenScreen(Data<'A'>(5));
    EXPECT_FALSE(screens->IsOpened<Data<'Y'>>());
    screens->Close<Data<'X'>>();
    screens->Close<Data<'Y'>>();
    EXPECT_THAT(journal.lines, ElementsAre("+X1", "+A5", "-X", "+Y2", "-Y"));
    EXPECT_THAT(screens->OpenedScreens(), ElementsAre(Engine::Type::Of<Data<'A'>>()));
}

TEST_F(ScreensTest, AWindowThatIsOpenedByAClosingOneIsTheOnlyOneLeft) {
    screens->OpenScreen(Data<'A'>());
    journal.duringClose = [this] { screens->OpenScreen(Data<'C'>()); };
    // Opening B closes A, and the hook opens C during that close. C has to win over B, although B
    // was asked for first.
    screens->OpenScreen(Data<'B'>());
    EXPECT_THAT(screens->OpenedScreens(), ElementsAre(Engine::Type::Of<Data<'C'>>()));
}

TEST_F(ScreensTest, AFailureWhileClosingStillClosesTheScreen) {
    screens->OpenScreen(Data<'X'>());
    screens->OpenScreen(Data<'Y'>());
    journal.duringClose = [] { throw std::runtime_error("broken"); };
    // The hook throws inside this close. The error is reported through TakeErrors instead of
    // reaching the caller, X is still hidden and the waiting Y still gets its turn.
    screens->Close<Data<'X'>>();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_FALSE(IsShown("ViewX"));
    EXPECT_TRUE(IsShown("ViewY"));
}

TEST_F(ScreensTest, AScreenOpensOthersButNotItself) {
    screens->OpenScreen(SpecialA());
    auto& a = dynamic_cast<Presenter<'A', WindowScreenPresenter>&>(*screens->CurrentWindow());
    // The refusal leaves A open and usable, so the SetNext below can still close it and open B.
    EXPECT_EQ(ErrorOf([&] { a.SetNext(SpecialA()); }), "Screen can not set next self: SpecialA");
    a.SetNext(Data<'B'>(7));
    EXPECT_THAT(journal.lines, ElementsAre("+A0", "-A", "+B7"));
}

TEST_F(ScreensTest, AScreenWithoutAFactoryOrAPoolChangesNothing) {
    // Q has no factory at all, while Z has one but no entry in the pool config. The two fail with
    // different messages, and neither may stay behind in the list of opened screens.
    EXPECT_THAT(ErrorOf([&] { screens->OpenScreen(Data<'Q'>()); }),
                HasSubstr("Factory not found for data type "));
    EXPECT_THAT(ErrorOf([&] { screens->OpenScreen(Data<'Z'>()); }), HasSubstr("Pool config for "));
    EXPECT_THAT(screens->OpenedScreens(), IsEmpty());
}

TEST_F(ScreensTest, APooledViewFitsTheScreenOnEveryOpening) {
    Engine::Screen::Get().Resize(2400, 1080);
    // Opening repeatedly would reveal a scale that builds up in the pooled view: the button has to
    // be 280 * 1.5 = 420 wide each time.
    for (int opening = 0; opening < 3; ++opening) {
        screens->OpenScreen(Data<'A'>());
        EXPECT_THAT(PlaceOf(Find("ViewA")), Testing::Spans(0, 0, 2400, 1080));
        EXPECT_FLOAT_EQ(PlaceOf(Find("Button")).Size().x, 280 * 1.5f);
        screens->Close<Data<'A'>>();
    }
}

TEST_F(ScreensTest, AButtonThatClosesItsScreenStillClicks) {
    screens->OpenScreen(Data<'A'>());
    Named<Button>("Button").SetClickHandler([this] { screens->Close<Data<'A'>>(); });
    // Counted after the opening, so that only sounds started by the tap make the difference. The
    // handler closes the screen during the click, and the click must sound all the same.
    const std::size_t before = Engine::AudioSystem::Get().PlayingClips().size();
    TapOn("Button");
    EXPECT_FALSE(screens->IsOpened<Data<'A'>>());
    EXPECT_EQ(Engine::AudioSystem::Get().PlayingClips().size(), before + 1);
}

}  // namespace
}  // namespace Game
