/*
 * Checks how the host settings are read, with no real host install involved. SetUp points both
 * app-data environment variables at folders inside the test's temporary directory. The helper
 * methods then write the user ini, the common ini and a registry-style ini under one fixed
 * subfolder. Each test writes those files and then calls the settings getters. Every helper
 * rewrites its whole file, so each case in a loop sees only the text it wrote itself.
 */
#include "app/shell/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
namespace {
namespace fs = std::filesystem;

// The host's settings in a folder of the test's own.
class SettingsTest : public ::testing::Test {
  protected:
    // Both roots point into dir_, so every settings read and folder creation lands in the
    // temporary directory. dir_ is declared before env_, so it is built first and is still alive
    // while env_ is torn down.
    void SetUp() override {
        env_.Set("TN_USER_APPDATA", dir_.File("user"));
        env_.Set("TN_COMMON_APPDATA", dir_.File("common"));
    }
    void UserIni(const std::string& text) { Write("user/Brantle Norvik/NorvikCentral.ini", text); }
    void CommonIni(const std::string& text) {
        Write("common/Brantle Norvik/NorvikCentral_AllUsers.ini", text);
    }
    void Registry(const std::string& values) {
        // The file holds one section header followed by the given lines, so an empty string leaves
        // a section with no values in it.
        Write("user/Brantle Norvik/registry.ini", "[Software\\TaxNorvik]\r\n" + values);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The nested settings folder may not exist yet, so it is created before the bytes are
        // written.
        fs::create_directories(fs::path(dir_.File(relative)).parent_path());
        test::WriteBytes(dir_.File(relative), text);
    }

    test::TempDir dir_;
    test::ScopedEnv env_;
};

// With empty roots every getter falls back to its default: false flags, an empty data folder and
// an executable folder of "c:/".
TEST_F(SettingsTest, NothingConfigured) {
    EXPECT_FALSE(IsSoftwareProvider());
    EXPECT_FALSE(GetOpenInLastSavedPosition());
    EXPECT_EQ(GetClientDataDir(), "");
    EXPECT_EQ(GetClientExeDir(), "c:/");
    EXPECT_FALSE(CentralExeExists());
    EXPECT_FALSE(LaunchCentral());
    // Reading created the two settings folders, and nothing else.
    EXPECT_TRUE(fs::is_directory(dir_.File("user/Brantle Norvik")));
    EXPECT_TRUE(fs::is_directory(dir_.File("common/Brantle Norvik")));
    // Only the user folder is checked for emptiness; reading must not leave any settings file
    // behind there.
    EXPECT_TRUE(fs::is_empty(dir_.File("user/Brantle Norvik")));
}

// Only the integer 1 turns the flag on, and blanks around it are accepted, as " 1 " shows. Other
// numbers, text or a missing key give false.
TEST_F(SettingsTest, SoftwareProviderIsExactlyTheIntegerOne) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {"SoftwareProvider=1\r\n", true},
        {"SoftwareProvider= 1 \r\n", true},
        {"SoftwareProvider=2\r\n", false},
        {"SoftwareProvider=0\r\n", false},
        {"SoftwareProvider=yes\r\n", false},
        {"Other=1\r\n", false},
        {std::nullopt, false},
    };
    for (const auto& [values, expected] : cases) {
        // The last case puts SoftwareProvider=1 under a different section, which shows the key is
        // read only from its own section.
        if (values)
            Registry(*values);
        else
            Write("user/Brantle Norvik/registry.ini",
                  "[Software\\Elsewhere]\r\nSoftwareProvider=1\r\n");
        // The streamed text names the failing case, and the section-missing case gets a fixed
        // label.
        EXPECT_EQ(IsSoftwareProvider(), expected) << values.value_or("key missing");
    }
}

// For a practice, the user ini decides: any integer other than 0 is true, and text falls back to
// false. For a provider, only the registry value counts, so a missing or non-integer value gives
// false even when the user ini says 1.
TEST_F(SettingsTest, OpenInLastSavedPositionComesFromRegistryOnlyForProviders) {
    struct Case {
        const char* name;
        std::string registry;
        std::string userIni;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"practice: user file", "OpenInLastSavedPosition=0\r\n",
         "[MiscOptions]\r\nOpenInLastSavedPosition=1\r\n", true},
        {"practice: any other integer is true", "",
         "[MiscOptions]\r\nOpenInLastSavedPosition=-3\r\n", true},
        {"practice: text is the default", "", "[MiscOptions]\r\nOpenInLastSavedPosition=yes\r\n",
         false},
        {"provider: registry", "SoftwareProvider=1\r\nOpenInLastSavedPosition=1\r\n",
         "[MiscOptions]\r\nOpenInLastSavedPosition=0\r\n", true},
        {"provider: registry 0", "SoftwareProvider=1\r\nOpenInLastSavedPosition=0\r\n",
         "[MiscOptions]\r\nOpenInLastSavedPosition=1\r\n", false},
        {"provider: registry missing", "SoftwareProvider=1\r\n",
         "[MiscOptions]\r\nOpenInLastSavedPosition=1\r\n", false},
        {"provider: registry unreadable", "SoftwareProvider=1\r\nOpenInLastSavedPosition=on\r\n",
         "[MiscOptions]\r\nOpenInLastSavedPosition=1\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are rewritten on every pass, so no value carries over from the previous case.
        Registry(c.registry);
        UserIni(c.userIni);
        EXPECT_EQ(GetOpenInLastSavedPosition(), c.expected);
    }
}

// The data folder comes from the common ini unless that file sets AllowMultiDBSimultaneously=1, in
// which case the user ini is used. A trailing slash is added when it is missing ("/srv/norvik"
// gives "/srv/norvik/") and is not doubled when it is already there.
TEST_F(SettingsTest, ClientDataDirFollowsTheCommonFilesChoice) {
    UserIni(
        "[Directories]\r\nClientDataDir=/home/agent/Norvik Data\r\nClientExeDir=/opt/norvik/\r\n");
    CommonIni("[Directories]\r\nClientDataDir=/srv/norvik\r\n");
    EXPECT_EQ(GetClientDataDir(), "/srv/norvik/");
    CommonIni(
        "[DataSource]\r\nAllowMultiDBSimultaneously=0\r\n[Directories]\r\nClientDataDir=/srv/"
        "norvik/\r\n");
    EXPECT_EQ(GetClientDataDir(), "/srv/norvik/");
    CommonIni(
        "[DataSource]\r\nAllowMultiDBSimultaneously=1\r\n[Directories]\r\nClientDataDir=/srv/"
        "norvik\r\n");
    EXPECT_EQ(GetClientDataDir(), "/home/agent/Norvik Data/");
    // The common ini still has the flag set to 1, so only the user ini matters from here on.
    UserIni("[Directories]\r\nClientExeDir=/opt/norvik/\r\n");
    EXPECT_EQ(GetClientDataDir(), "");  // the user file has none: stays empty
    EXPECT_EQ(GetClientExeDir(), "/opt/norvik/");
}

TEST_F(SettingsTest, LaunchCentralStartsTheHostExecutable) {
    const std::string exeDir = dir_.File("Norvik Central");
    fs::create_directories(exeDir);
    UserIni("[Directories]\r\nClientExeDir=" + exeDir + "\r\n");
    // The folder exists but holds no executable yet, so the check fails.
    EXPECT_FALSE(CentralExeExists());
    const std::string marker = dir_.File("started");
    // A shell script under the executable's name stands in for the host. When it runs, it creates
    // the marker file.
    test::WriteBytes(exeDir + "/NorvikCentral.exe", "#!/bin/sh\ntouch '" + marker + "'\n");
    // The script needs the execute permission to be started.
    fs::permissions(exeDir + "/NorvikCentral.exe", fs::perms::owner_all);
    EXPECT_TRUE(CentralExeExists());
    test::RecordingDialogs dialogs;
    EXPECT_TRUE(LaunchCentral());
    // The started process may finish after LaunchCentral returns, so the test waits up to 500 × 10
    // ms = 5 s for the marker.
    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(marker));
    // A successful launch shows no dialog.
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tn
