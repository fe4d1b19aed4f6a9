/*
 * Checks how a container creates, finds and disposes objects. Seats write their creation and
 * disposal to a journal, and their numbers make otherwise equal types distinct, so the journal
 * shows the exact order. Table and Hall ask for dependencies in various forms, Hen and Egg for
 * each other. Where a journal is used, it is declared before the container and so outlives the
 * seats that refer to it.
 */
#include "engine/core/container.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using Journal = std::vector<std::string>;

struct ISeat {
    virtual ~ISeat() = default;
    virtual int Number() const = 0;
};

template <int N>
struct Seat final : Owner, ISeat {
    explicit Seat(Journal& journal) : journal(journal) { journal.push_back(Format("+{0}", N)); }
    int Number() const override { return N; }
    void Dispose() { journal.push_back(Format("-{0}", N)); }

    Journal& journal;
};

struct Table final : IInitializable {
    Table(Seat<2>&, const Seat<1>&, Journal& journal) : journal(journal) {}
    void Initialize() override { journal.push_back("laid"); }

    Journal& journal;
};

struct Hall {
    Hall(All<ISeat> seats, Named<ISeat, "throne"> throne, Optional<Table> table, std::string name,
         int floor)
        : summary(Format("{0} {1} {2} {3} {4}", seats.size(), throne->Number(),
                         table.pointer != nullptr, name, floor)) {}

    std::string summary;
};

// Each constructor needs the other object first, so neither can be finished.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, CreatesLeftToRightAndDisposesInReverse) {
    Journal journal;
    {
        Container container;
        container.BindReference(journal);
        container.Bind<Table>();
        container.Bind<Seat<1>>();
        container.Bind<Seat<2>>();
        container.Bind<Seat<3>>().As<ISeat>().Eager();
        container.Bind<Seat<4>>();
        container.Bind<Seat<5>>().Eager().DisposedFirst();
        // Start creates the eager seats 3 and 5 in binding order, then the table because it is
        // IInitializable, with seats 2 and 1 in parameter order. Nobody asks for seat 4, so it is
        // not built. At the end seat 5 goes first and the others in reverse of their creation.
        container.Start();
        // Bound as ISeat, the seat can no longer be found by its own type.
        EXPECT_EQ(container.TryResolve<Seat<3>>(), nullptr);
    }
    EXPECT_THAT(journal, ElementsAre("+3", "+5", "+2", "+1", "laid", "-5", "-1", "-2", "-3"));
}

TEST(Container, FillsSequencesIdsAndArguments) {
    Journal journal;
    Container container;
    container.Bind<Seat<1>>(std::ref(journal)).As<ISeat>();
    container.Bind<Seat<2>>(std::ref(journal)).As<ISeat>().WithId("throne");
    container.BindFromSubContainer<Hall>([&](Container& child) {
        child.Bind<Seat<3>>(std::ref(journal)).As<ISeat>();
        // Arguments find their parameters by type, so their order need not match the
        // constructor's.
        child.Bind<Hall>(7, std::string("Great"));
    });

    // The child counts its own seat and the parent's two, while Make on the parent counts 2. No
    // table is bound, hence false.
    EXPECT_EQ(container.Resolve<Hall>().summary, "3 2 false Great 7");
    EXPECT_EQ(container.Make<Hall>(std::string("Small"), 1)->summary, "2 2 false Small 1");
    // Seat 2 has an id, which leaves seat 1 as the plain answer, and both ways give the same
    // instance.
    EXPECT_EQ(container.ResolveAll<ISeat>().front(), &container.Resolve<ISeat>());
}

TEST(Container, LooksAgainOnceTheBindingsChange) {
    Journal journal;
    Container container;
    container.Bind<Seat<1>>(std::ref(journal)).As<ISeat>();
    EXPECT_EQ(container.Resolve<ISeat>().Number(), 1);
    EXPECT_EQ(container.TryResolve<Seat<1>>(), nullptr);

    container.Bind<Seat<2>>(std::ref(journal)).As<ISeat>();
    // The earlier answer must not be reused now that two bindings match.
    EXPECT_THAT(ErrorOf([&] { container.Resolve<ISeat>(); }),
                testing::HasSubstr("is bound more than once"));
    container.Bind<Seat<3>>(std::ref(journal)).As<ISeat>().WithId("stool");
    EXPECT_EQ(container.Resolve<ISeat>("stool").Number(), 3);
}

TEST(Container, NamesTheChainOfAMissingOrCircularDependency) {
    Container container;
    container.Bind<Hen>();
    container.Bind<Egg>();
    container.Bind<Table>();
    container.Bind<Seat<2>>();

    EXPECT_EQ(ErrorOf([&] { container.Resolve<Hen>(); }),
              "Hen depends on itself, while creating Hen -> Egg");
    // Seat<2> is bound but its journal is not. It comes first among the table's parameters, so the
    // unbound Seat<1> is not reached.
    EXPECT_THAT(ErrorOf([&] { container.Resolve<Table>(); }),
                testing::EndsWith("is not bound, while creating Table -> Seat<2>"));
}

}  // namespace
}  // namespace Engine
