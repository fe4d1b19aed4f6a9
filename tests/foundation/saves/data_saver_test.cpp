/*
 * Follows saved records and integers through the preferences, in plain and encrypted form. Tests
 * write through DataSaver, then either look at the stored text directly or restart the engine and
 * read the values back. Others put damaged or altered text in the store and check that reading
 * falls back instead of returning part of a record.
 */
#include "foundation/saves/data_saver.h"

#include "engine/platform/preferences.h"
#include "foundation/saves/application_info.h"
#include "foundation/saves/text_cipher.h"
#include "foundation/utilities/indices_list.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Preferences;
using testing::HasSubstr;
using testing::Not;
using DataSaverTest = Testing::EngineTest;

struct Wallet {
    int coins = 0;
    int keys = 0;

    // Ties each JSON name to its member; the stored text checked below follows this order.
    void Describe(Engine::Fields& fields) {
        fields("coins", coins);
        fields("keys", keys);
    }
    bool operator==(const Wallet&) const = default;
};

TEST_F(DataSaverTest, WritesReachTheDiskAtOnceInTheirStoredForm) {
    // A record saved without a key is stored under the name of its type, here "Wallet".
    DataSaver::Save(Wallet{5, 2});
    DataSaver::Save("Order", IndicesList({4, 2}));
    DataSaver::SaveProperty("LevelKey", -7);

    // A second Preferences object opened on the same folder sees what has reached the disk, so the
    // saves must not wait for a later flush.
    Preferences onDisk;
    onDisk.Open(DataFolder());
    EXPECT_EQ(onDisk.GetString("Wallet"), R"({"coins":5,"keys":2})");
    EXPECT_EQ(onDisk.GetString("Order"), R"({"_indices":[4,2]})");
    EXPECT_EQ(onDisk.GetString("LevelKey"), "-7");

    Restart();
    EXPECT_EQ(DataSaver::Get<Wallet>(), (Wallet{5, 2}));
    EXPECT_EQ(DataSaver::Get<IndicesList>("Order").value()[1], 2);
    EXPECT_EQ(DataSaver::GetIntProperty("LevelKey", 1), -7);

    DataSaver::Clear<Wallet>();
    // With a fallback the missing record reads as that fallback; by key alone it reads as nullopt.
    // Neither is treated as damage, so there is no warning.
    EXPECT_EQ(DataSaver::Get(Wallet{9, 9}), (Wallet{9, 9}));
    EXPECT_EQ(DataSaver::Get<Wallet>("Wallet"), std::nullopt);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(DataSaverTest, WhatIsDamagedReadsAsTheWholeDefault) {
    // None of these texts is a whole Wallet, an encrypted one or an int: the last is a number, but
    // too large for int.
    for (const char* text : {"{", "[]", R"({"coins":1,"keys":"many"})", "abc", "99999999999"}) {
        SCOPED_TRACE(text);
        Preferences::Get().SetString("Wallet", text);
        // For the text with a valid coins field the result is still {9, 9}, not {1, 9}: one bad
        // field rejects the whole record.
        EXPECT_EQ(DataSaver::Get(Wallet{9, 9}), (Wallet{9, 9}));
        EXPECT_EQ(DataSaver::GetEncrypted(Wallet{9, 9}), (Wallet{9, 9}));
        EXPECT_EQ(DataSaver::GetIntProperty("Wallet", 5), 5);
        EXPECT_EQ(TakeWarnings().size(), 2u);
    }
}

TEST_F(DataSaverTest, ARecordOfAnotherVersionStillLoads) {
    // The unknown gems field is ignored, and the missing keys field stays at its initial 0.
    Preferences::Get().SetString("Wallet", R"({"coins":3,"gems":8})");
    EXPECT_EQ(DataSaver::Get<Wallet>(), (Wallet{3, 0}));
}

TEST_F(DataSaverTest, EncryptedValuesAreUnreadableAndNoticeAnyEdit) {
    DataSaver::SaveEncrypted(Wallet{1200, 3});
    DataSaver::SavePropertyEncrypted("Score", 41);
    Restart();
    EXPECT_EQ(DataSaver::GetEncrypted<Wallet>(), (Wallet{1200, 3}));
    EXPECT_EQ(DataSaver::GetIntPropertyEncrypted("Score"), 41);

    const std::string stored = Preferences::Get().GetString("Wallet");
    EXPECT_THAT(stored, Not(HasSubstr("coins")));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        std::string edited = stored;
        // A '0' becomes '1' and any other character becomes '0', so each copy differs from the
        // stored text in exactly one place. Decrypt has to reject a change at any position, not
        // just in the payload.
        edited[i] = edited[i] == '0' ? '1' : '0';
        EXPECT_EQ(TextCipher::Decrypt(edited), std::nullopt) << i;
    }
}

TEST_F(DataSaverTest, TheFirstLaunchEndsForGood) {
    EXPECT_TRUE(ApplicationInfo::IsFirstLaunch());
    ApplicationInfo::SetFirstLaunch();
    // The restart makes the answer come from what was stored, not from memory.
    Restart();
    EXPECT_FALSE(ApplicationInfo::IsFirstLaunch());
}

}  // namespace
}  // namespace Game
