#include <gtest/gtest.h>

#include "tests/storage/StorageFixture.h"

using storage_test::Rows;
using storage_test::Stored;

namespace {
class IntegrityTest : public storage_test::ProfileTest {
 protected:
  std::string Hash(const std::string& input) { return SHA1Hasher().HexDigest(input); }
  // A played profile: music off, a completed level, help on level 5.
  void Play() {
    LoadProfile();
    User().isMusic = false;
    User().Save();
    UserDBManager::userCompleteLevel->SetCompleteLevel(10, 3.25f, "");
    UserDBManager::userHelpLevel->AddHelp(5);
    UserDBManager::userHelpLevel->AddHelp(6);
  }
  void Edit(const std::string& sql) {
    UserDBManager::Reset();
    Rows(DbPath(), sql);
  }
};
}  // namespace

// The published SHA-1 answers, chosen for the padding: empty, a tail that needs a second block
// (56 bytes), whole blocks and a tail (112 bytes), a long text of many blocks.
TEST(Sha1Digest, MatchesThePublishedAnswersAcrossThePaddingCases) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
       "a49b2446a02c645bf419f995b67091253a04a259"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  SHA1Hasher hasher;
  for (const auto& [text, digest] : cases) EXPECT_EQ(hasher.HexDigest(text), digest) << text.size() << " bytes";
}

TEST_F(IntegrityTest, DigestRowsAreSha1OfTheirInputsSaltedWithTheDeviceId) {
  EXPECT_EQ(Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hash("\xC3\xA9"), "bf15be717ac1b080b4f1c456692825891ff5073d");  // the UTF-8 bytes of an accented letter
  Play();
  const std::string d = kDeviceId;
  EXPECT_EQ(Stored(DbPath(), "User", 0, "rc"), Hash("1User" + d));
  EXPECT_EQ(Stored(DbPath(), "User", 1, "h_isMusic"), Hash("FalseisMusic" + d));
  EXPECT_EQ(Stored(DbPath(), "User", 1, "h_hintCount"), Hash("4hintCount" + d));
  // The protected-field count is always 0 (the count statement's pattern matches no digest name).
  EXPECT_EQ(Stored(DbPath(), "User", 1, "profico"), Hash("01User" + d));
  EXPECT_EQ(Stored(DbPath(), "UserHelpLevel", 0, "rc"), Hash("2UserHelpLevel" + d));
  EXPECT_EQ(Stored(DbPath(), "UserHelpLevel", 5, "profico"), "<none>");  // no protected field, no digest row
  EXPECT_EQ(Rows(DbPath(), "SELECT id, field FROM UserDevice ORDER BY field"),
            (std::vector<std::string>{"1|deviceId", "1|id"}));
  EXPECT_EQ(Reload(), 8);
  EXPECT_FALSE(User().isLocalBan);
}

// Each edit made outside the game is noticed at the next load: the table is marked, protected
// values read as their rollback texts, and the profile's ban flag is stored.
TEST_F(IntegrityTest, EditsOutsideTheGameAreRolledBackAndSetTheBanFlag) {
  struct Case {
    const char* name;
    const char* sql;
    const char* table;
    std::function<void(UserRecord&)> check;
  };
  std::vector<Case> cases{
      {"protected value edited", "UPDATE User SET value = 'True' WHERE id = 1 AND field = 'isMusic'", "User",
       [](UserRecord& u) { EXPECT_TRUE(u.isMusic); }},
      {"masked counter edited", "UPDATE User SET value = '99' WHERE id = 1 AND field = 'hintCount'", "User",
       [](UserRecord& u) { EXPECT_EQ(u.hintCount.GetValue(), 0); }},
      {"digest row removed", "DELETE FROM User WHERE id = 1 AND field = 'h_isMusic'", "User",
       [](UserRecord& u) { EXPECT_TRUE(u.isMusic); }},
      {"record deleted", "DELETE FROM UserHelpLevel WHERE id = 5", "UserHelpLevel",
       [](UserRecord& u) { EXPECT_FALSE(u.isMusic); }},
      {"record added", "INSERT INTO UserCompleteLevel VALUES (30, 'id', '30')", "UserCompleteLevel",
       [](UserRecord& u) { EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    Edit(c.sql);
    EXPECT_EQ(LoadProfile(), 8);
    for (WriteableDBTable2* table : UserDBManager::initedTables)
      EXPECT_EQ(table->WasAbuseChange(), table->TableName() == c.table) << table->TableName();
    c.check(User());
    EXPECT_TRUE(User().isLocalBan);
    EXPECT_EQ(Stored(DbPath(), "User", 1, "flag1"), "True");
    Reload();  // the flag stays, and a correct file marks nothing
    EXPECT_TRUE(User().isLocalBan);
    UserDBManager::Reset();
    std::filesystem::remove(DbPath());
  }
}

TEST_F(IntegrityTest, ARolledBackValueStaysInTheFileUntilTheGameWritesIt) {
  Play();
  Edit("UPDATE User SET value = '99' WHERE id = 1 AND field = 'hintCount'");
  LoadProfile();
  EXPECT_EQ(User().hintCount.GetValue(), 0);
  EXPECT_EQ(Stored(DbPath(), "User", 1, "hintCount"), "99");
  User().isSound = false;
  User().Save();  // the rolled-back text counts as saved: hintCount is not written
  EXPECT_EQ(Stored(DbPath(), "User", 1, "hintCount"), "99");
  User().hintCount.SetValue(2);
  User().Save();
  EXPECT_EQ(Stored(DbPath(), "User", 1, "hintCount"), "2");
  Reload();
  EXPECT_EQ(User().hintCount.GetValue(), 2);
  EXPECT_FALSE(UserDBManager::user->WasAbuseChange());
}

TEST_F(IntegrityTest, ChangesThatFailNoCheck) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  std::vector<Case> cases{
      {"fresh profile reloaded", [] {}},
      // The data row of a protected field gone: the field keeps its default, and nothing fails.
      {"data row removed", [&] { Edit("DELETE FROM User WHERE id = 1 AND field = 'isMusic'"); }},
      // The salt is the device id stored in the file, not the device's own.
      {"file copied to another device", [&] { device->deviceId = "another-device"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    c.change();
    Reload();
    for (WriteableDBTable2* table : UserDBManager::initedTables) EXPECT_FALSE(table->WasAbuseChange());
    EXPECT_FALSE(User().isLocalBan);
    EXPECT_FALSE(User().isMusic);
    EXPECT_EQ(UserDBManager::userDevice->Current().deviceId, kDeviceId);
    UserDBManager::Reset();
    std::filesystem::remove(DbPath());
    device->deviceId = kDeviceId;
  }
}
