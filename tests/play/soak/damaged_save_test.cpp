// Whatever has happened to a saved value, the game starts, plays, and keeps all the others.
#include <climits>
#include <set>

#include "engine/platform/files.h"
#include "foundation/saves/text_cipher.h"
#include "play/soak/soak_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Something done to one JSON value. It leaves alone the kinds that it does not apply to.
struct Harm {
    std::string name;
    std::function<Json(Json)> apply;
};

// The number is held by value in the function, so the harm outlives the call that made it.
Harm Number(std::string name, const Json& number) {
    return {std::move(name), [number](Json value) { return value.IsNumber() ? number : value; }};
}

// Halves round down: five items become two, and "abcde" becomes "ab". Other kinds come back
// unchanged.
Json Truncate(Json value) {
    if (value.IsArray()) {
        value.AsArray().resize(value.AsArray().size() / 2);
    }
    return value.IsString() ? value.AsString().substr(0, value.AsString().size() / 2) : value;
}

// Applies to every kind: a string becomes a number, and anything else, even null or an object,
// becomes a string.
Json Mistype(Json value) {
    return value.IsString() ? Json(7) : Json("seven");
}

Json Overfill(Json value) {
    if (value.IsArray()) {
        // A copy, because inserting an array's own items into it would use iterators that the
        // insertion makes invalid. Two items become 2 + 3 × 2 = 8.
        const std::vector<Json> items = value.AsArray();
        for (int i = 0; i < 3; ++i) {
            value.AsArray().insert(value.AsArray().end(), items.begin(), items.end());
        }
    }
    return value.IsNumber() ? Json(1000) : value;
}

// The order is fixed, because the runs pick their damages by place in a list built from it.
const std::vector<Harm>& Harms() {
    static const std::vector<Harm> harms{
        {"truncated", Truncate},    {"mistyped", Mistype},       {"out of range", Overfill},
        Number("negative", -1),     Number("smallest", INT_MIN), Number("largest", INT_MAX),
        Number("beyond all", 1e30),
    };
    return harms;
}

/// Does harm to every member of that name, however deep; to every number if there is no name.
void HarmMembers(Json& value, const std::string& name, const Harm& harm) {
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) {
            HarmMembers(item, name, harm);
        }
    } else if (value.IsObject()) {
        for (Json::Member& member : value.AsObject()) {
            // Goes inside first and harms the member itself afterwards, so the harm does not
            // descend into a value that it has just put there.
            HarmMembers(member.value, name, harm);
            if (member.name == name) {
                member.value = harm.apply(member.value);
            }
        }
    } else if (name.empty() && value.IsNumber()) {
        // Reached by numbers at any depth, including a value that is a bare number itself.
        value = harm.apply(value);
    }
}

// Gathers names from all levels into one set, so a name that recurs in many records is harmed
// once, in all of them together.
void CollectMemberNames(const Json& value, std::set<std::string>& names) {
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) {
            CollectMemberNames(item, names);
        }
    } else if (value.IsObject()) {
        for (const Json::Member& member : value.AsObject()) {
            names.insert(member.name);
            CollectMemberNames(member.value, names);
        }
    }
}

/// What a saved value holds, behind its quotes and its cipher.
Json Open(const Json& stored) {
    // These have nothing inside to decrypt or parse, so they are handed back as stored.
    if (!stored.IsString() || stored.AsString().empty()) {
        return stored;
    }
    // Text that does not decrypt is taken as plain JSON.
    return Json::Parse(Game::TextCipher::Decrypt(stored.AsString()).value_or(stored.AsString()));
}

Json HarmInside(const Json& stored, const std::string& member, const Harm& harm) {
    Json inside = Open(stored);
    HarmMembers(inside, member, harm);
    // Without an effect the stored text itself is returned, not a new dump of it, so `ListDamages`
    // recognises it as unchanged. A value that was not a string goes back without being wrapped in
    // one.
    if (inside == Open(stored) || !stored.IsString()) {
        return stored.IsString() ? stored : inside;
    }
    // Packed again as it was found, so that the game meets the harm inside the record and not a
    // different wrapping.
    const bool isEncrypted = Game::TextCipher::Decrypt(stored.AsString()).has_value();
    return isEncrypted ? Game::TextCipher::Encrypt(inside.Dump()) : inside.Dump();
}

struct Damage {
    std::string description;
    std::string key;
    Json value;
};

/// Every harm to every key as a whole, and to every member of its record.
std::vector<Damage> ListDamages(const Json& save) {
    std::vector<Damage> damages;
    for (const auto& [key, stored] : save.AsObject()) {
        // The empty name stands for all numbers in the value.
        std::set<std::string> members{""};
        CollectMemberNames(Open(stored), members);
        // Starts with the untouched value, so harms without effect are dropped, as are repeats.
        // For a stored 5, "negative" gives -1 as a whole and again through the empty name; the
        // second is skipped.
        std::set<std::string> known{stored.Dump()};
        const auto add = [&](const std::string& description, const Json& value) {
            if (known.insert(value.Dump()).second) {
                damages.push_back({description, key, value});
            }
        };
        for (const Harm& harm : Harms()) {
            add(Format("{0} {1}", key, harm.name), harm.apply(stored));
            for (const std::string& member : members) {
                add(Format("{0}/{1} {2}", key, member, harm.name),
                    HarmInside(stored, member, harm));
            }
        }
    }
    return damages;
}

class DamagedSave : public SoakTest {
public:
    /// The save of a player who has been everywhere. It is the same in every run.
    Json MakeSave() {
        // Plays from a fixed seed and puts the run's own generator back at the end. The runs
        // divide the damages by index, which works only if all of them build the same list from
        // the same save.
        const RandomGenerator own = std::exchange(random, RandomGenerator(3));
        StartAdvanced(4);
        Play("lobby\n play 4 1 victim");
        RunMonkey(30.0f);
        StartAgain(1);
        Play("lobby\n play 2 1 hunter");
        RunMonkey(60.0f);
        StartAgain();
        Play("until LobbyState");
        Quit();
        random = own;
        return ReadSave();
    }

    void ExpectKept(const Json& save, const std::string& damagedKey) {
        Play("until LobbyState\n pause\n resume");
        const Json kept = ReadSave();
        for (const auto& [key, value] : save.AsObject()) {
            // The start count is left out because starting the game changes it.
            if (key != damagedKey && key != "engine.start_count") {
                // A missing key reads as empty text, which no JSON value dumps to, so a lost key
                // fails too.
                EXPECT_EQ(kept.Find(key) ? kept.Find(key)->Dump() : "", value.Dump()) << key;
            }
        }
    }

    /// Also goes through the screens that show what is saved.
    void ExpectUsable() {
        // Turns a failed script into a test failure, so that the loop over the damages goes on to
        // the next one.
        try {
            Play("lobby\n tap settingsButton\n wait 1\n lobby\n tap storeButton\n wait 1");
            RunMonkey(5.0f);
            ExpectPlayable();
            Play("expect coins >= 0\n expect keys >= 0");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

/// The runs share the damages among them.
class DamagedKey : public DamagedSave {
public:
    static constexpr int LongRuns = 20;
};

TEST_P(DamagedKey, TheOthersAreKept) {
    const Json save = MakeSave();
    const std::vector<Damage> damages = ListDamages(save);
    // A short run takes two damages, half the list apart: of 100, run 0 takes numbers 0 and 51.
    // The added 1 also keeps the step above zero. A long run 3 takes 3, 23, 43 and so on.
    const std::size_t stride = IsLongSoak() ? LongRuns : damages.size() / 2 + 1;
    for (std::size_t i = GetParam(); i < damages.size(); i += stride) {
        const Damage& damage = damages[i];
        SCOPED_TRACE(damage.description);
        std::cout << "Damage " << i + 1 << " of " << damages.size() << ": " << damage.description
                  << std::endl;
        // A fresh copy each time, so that damages do not add up.
        Json damaged = save;
        damaged[damage.key] = damage.value;
        StartFrom(damaged.Dump());
        ExpectKept(save, damage.key);
        ExpectUsable();
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, DamagedKey, SoakTest::Runs(1, DamagedKey::LongRuns));

TEST_P(DamagedSave, EveryCountAtItsLimit) {
    const Json save = MakeSave();
    for (const int limit : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(limit);
        Json damaged = save;
        for (Json::Member& member : damaged.AsObject()) {
            std::set<std::string> names{""};
            CollectMemberNames(Open(member.value), names);
            for (const std::string& name : names) {
                // An enumeration that is out of range would make its whole record unreadable.
                const bool isEnumeration = name == "type" || ToLower(name).ends_with("state") ||
                                           (name.empty() && Open(member.value).IsObject());
                if (!isEnumeration) {
                    // Each pass works on the result of the one before, so in the end all these
                    // numbers stand at the limit together.
                    member.value = HarmInside(member.value, name, Number("", limit));
                }
            }
        }
        StartFrom(damaged.Dump());
        ExpectUsable();
    }
}

TEST_P(DamagedSave, AGarbledFileGivesWayToTheLastGoodCopy) {
    const Json save = MakeSave();
    const std::string text = save.Dump(1);
    std::string noise = text;
    std::ranges::generate(noise, [&] { return char(random.Next()); });
    // Keeps at least one byte; the empty file is a case of its own below.
    const std::string cut = text.substr(0, random.Range(1, int(text.size())));

    for (const std::string& garbled : {cut, noise, std::string(), std::string(text.size(), '\0'),
                                       "[" + text + "]", std::string(200'000, '[')}) {
        // The game must have stopped before the file is overwritten, or its own save could replace
        // the garbled one.
        Quit();
        Files::WriteAtomically(SavePath(), garbled);
        StartAgain();
        // No key has this empty name as its damaged one, so everything but the start count is
        // compared.
        ExpectKept(save, "");
    }
    StartFrom(noise);  // Without a copy.
    ExpectUsable();
    // The unreadable file is set aside byte for byte, not thrown away.
    EXPECT_EQ(Files::Read(SavePath() + ".unreadable"), noise);
}

INSTANTIATE_TEST_SUITE_P(Soak, DamagedSave, SoakTest::Runs(1, 2));

}  // namespace
}  // namespace Testing
