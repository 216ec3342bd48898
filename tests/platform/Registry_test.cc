/*
 * Checks that Registry reads an INI-style file whose section headers are key paths. Key paths and
 * value names match without regard to case, and leading or trailing backslashes are ignored.
 * ReadInteger accepts only numeric text, and CurrentUser places its file under the folder named by
 * TN_USER_APPDATA.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::platform {
namespace {

TEST(RegistryTest, ValuesByKeyPathAndType) {
    test::TempDir dir;
    // Lines end in CR LF, and one value has blanks around its number, so the reader must strip
    // both.
    test::WriteBytes(dir.File("registry.ini"),
                     "[Software\\TaxNorvik]\r\n"
                     "REGISTER_MESSAGE_NAME_1=NorvikCentralMessaging\r\n"
                     "RECEIVER_HANDLE=  4660 \r\n"
                     "SoftwareProvider=one\r\n"
                     "KestraneDLL=C:\\Program Files\\Kestrane.dll\r\n"
                     "[Software\\Other]\r\n");
    const Registry registry(dir.File("registry.ini"));
    // The last two spellings show that case and leading or trailing backslashes do not matter.
    for (const char* key : {"Software\\TaxNorvik", "\\SOFTWARE\\taxnorvik\\", "software\\other"})
        EXPECT_TRUE(registry.KeyExists(key)) << key;
    // A prefix of a section path is not a key of its own, and a bare backslash names no key.
    EXPECT_FALSE(registry.KeyExists("Software"));
    EXPECT_FALSE(registry.KeyExists("\\"));

    EXPECT_EQ(registry.ReadString("\\Software\\TaxNorvik", "register_message_name_1"),
              "NorvikCentralMessaging");
    EXPECT_EQ(registry.ReadString("Software\\TaxNorvik", "KestraneDLL"),
              "C:\\Program Files\\Kestrane.dll");
    // The blanks around 4660 are tolerated when it is read as an integer.
    EXPECT_EQ(registry.ReadInteger("Software\\TaxNorvik", "RECEIVER_HANDLE"), 4660);
    // Text that is not a number gives no integer, not zero.
    EXPECT_EQ(registry.ReadInteger("Software\\TaxNorvik", "SoftwareProvider"), std::nullopt);
    EXPECT_EQ(registry.ReadString("Software\\TaxNorvik", "Missing"), std::nullopt);
    // A value belongs only to its own section, so the same name under another key is missing.
    EXPECT_EQ(registry.ReadString("Software\\Other", "RECEIVER_HANDLE"), std::nullopt);
}

TEST(RegistryTest, CurrentUserLivesInTheUserSettingsFolder) {
    test::TempDir dir;
    // Pointing TN_USER_APPDATA at the temporary folder keeps the test away from the real user
    // settings.
    test::ScopedEnv env("TN_USER_APPDATA", dir.Path().string());
    const Registry registry = Registry::CurrentUser();
    EXPECT_EQ(registry.FileName(), dir.File("Brantle Norvik/registry.ini"));
    // No file yet: every key and value reads as missing.
    EXPECT_FALSE(registry.KeyExists("Software\\TaxNorvik"));
    EXPECT_EQ(registry.ReadInteger("Software\\TaxNorvik", "SoftwareProvider"), std::nullopt);
}

}  // namespace
}  // namespace tn::platform
