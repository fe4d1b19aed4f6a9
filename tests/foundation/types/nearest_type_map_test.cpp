/*
 * Checks lookups that pick the closest related type, first in a map from types to values and then
 * in helpers that search the engine's type table. The small hierarchy below gives Duck two
 * interfaces and Mallard one more level, so both equal and different distances occur.
 */
#include "foundation/types/nearest_type_map.h"

#include "foundation/types/type_extensions.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Type;
using testing::ElementsAre;
using testing::Pointee;

struct IWalks {
    virtual ~IWalks() = default;
    virtual void Walk() = 0;
};
struct ISwims {
    virtual ~ISwims() = default;
};
struct Duck : IWalks, ISwims {
    void Walk() override {}
};
struct Mallard : Duck {};

TEST(NearestTypeMap, BreaksTiesAsToldAndFollowsLaterEntries) {
    // Mallard reaches both interfaces through Duck at the same distance, so the tie rule alone
    // decides between 1 and 2.
    for (const auto& [tie, winner] : {std::pair(Tie::FirstWins, 1), std::pair(Tie::LastWins, 2)}) {
        NearestTypeMap<int> map(tie);
        map.Add(Type::Of<IWalks>(), 1);
        map.Add(Type::Of<ISwims>(), 2);
        EXPECT_THAT(map.Find(Type::Of<Mallard>()), Pointee(winner));
        EXPECT_EQ(map.Find(Type::Of<int>()), nullptr);

        // Duck is closer to Mallard than either interface. The same lookup was already made above,
        // so an earlier answer must not stick after a new entry.
        map.Add(Type::Of<Duck>(), 3);
        EXPECT_THAT(map.Find(Type::Of<Mallard>()), Pointee(3));
        EXPECT_ANY_THROW(map.Add(Type::Of<Duck>(), 4));
    }
}

TEST(NearestTypeMap, CanSearchDownward) {
    NearestTypeMap<int> map(Tie::FirstWins, Nearest::Derived);
    map.Add(Type::Of<Mallard>(), 1);
    map.Add(Type::Of<Duck>(), 2);
    // Searching downward from ISwims, Duck is one step away and Mallard two. Distance comes before
    // the tie rule, so 2 wins although Mallard was added first.
    EXPECT_THAT(map.Find(Type::Of<ISwims>()), Pointee(2));
}

using TypeExtensionsTest = Testing::EngineTest;

TEST_F(TypeExtensionsTest, SearchesTheTypeTable) {
    using namespace TypeExtensions;
    Engine::TypeTable::Get().Add<Mallard, IWalks, Duck>();
    const Type duck = Type::Of<Duck>();
    const Type mallard = Type::Of<Mallard>();

    // Duck itself is left out here, while the assignable types below include it but not the
    // interface IWalks.
    EXPECT_THAT(GetImplementations(duck), ElementsAre(mallard));
    EXPECT_THAT(GetAssignableTypes(Type::Of<IWalks>()), ElementsAre(mallard, duck));
    // The part before the dot does not keep Duck from being found; an unknown last part gives
    // nullopt.
    EXPECT_EQ(CustomGetType("Pond Birds.Duck"), duck);
    EXPECT_EQ(CustomGetType("Pond Birds.Goose"), std::nullopt);
    // The order of arguments matters: base before derived gives a number, the reverse throws.
    EXPECT_EQ(Comparison(duck, mallard), 101);
    EXPECT_ANY_THROW(Comparison(mallard, duck));
}

}  // namespace
}  // namespace Game
