/*
 * Tests the folder lookups under controlled environment variables. Each case sets or clears
 * variables with ScopedEnv inside a fresh TempDir, then compares the results with paths built from
 * that dir, so runs never depend on the real home folder. The tests cover the user and common
 * application-data folders, the settings folders created beneath them, the documents folder read
 * from the user-dirs file, and the trailing-delimiter helper.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::platform {
namespace {
namespace fs = std::filesystem;

// One environment setup and the user and common folders it must yield; a nullopt value unsets the
// variable, and an empty string sets it to empty.
struct FolderCase {
    const char* name;
    std::vector<std::pair<const char*, std::optional<std::string>>> env;  // "@" = the temp dir
    std::string user;  // expected, relative to the temp dir when it starts without "/"
    std::string common;
};

TEST(FoldersTest, OverridesThenXdgThenDefaults) {
    // The TN_ overrides beat the XDG variables. An empty override is ignored like an unset one.
    // The first absolute entry of XDG_CONFIG_DIRS wins, so "relative" is skipped. A non-absolute
    // XDG_CONFIG_HOME falls back to HOME/.config, and unset XDG_CONFIG_DIRS falls back to
    // /etc/xdg.
    const std::vector<FolderCase> cases = {
        {"overrides win",
         {{"TN_USER_APPDATA", "@/u/"},
          {"TN_COMMON_APPDATA", "@/c"},
          {"XDG_CONFIG_HOME", "@/x"},
          {"XDG_CONFIG_DIRS", "@/d"}},
         "u",
         "c"},
        {"xdg",
         {{"TN_USER_APPDATA", std::nullopt},
          {"TN_COMMON_APPDATA", ""},
          {"XDG_CONFIG_HOME", "@/x"},
          {"XDG_CONFIG_DIRS", "relative:@/d1:@/d2"}},
         "x",
         "d1"},
        {"defaults",
         {{"TN_USER_APPDATA", std::nullopt},
          {"TN_COMMON_APPDATA", std::nullopt},
          {"XDG_CONFIG_HOME", "not/absolute"},
          {"XDG_CONFIG_DIRS", std::nullopt},
          {"HOME", "@/home"}},
         "home/.config",
         "/etc/xdg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string root = dir.Path().string();
        // Replaces every '@' with the temp dir, so "@/u/" becomes root + "/u/"; the expected "u"
        // shows the lookup drops the trailing slash.
        auto resolve = [&](std::string text) {
            for (std::size_t at; (at = text.find('@')) != std::string::npos;)
                text.replace(at, 1, root);
            return text;
        };
        test::ScopedEnv env;
        for (const auto& [name, value] : c.env)
            env.Set(name, value ? std::optional<std::string>(resolve(*value)) : std::nullopt);
        auto expected = [&](const std::string& rel) {
            // Expected values starting with '/', such as "/etc/xdg", are absolute and are used as
            // they are.
            return rel.front() == '/' ? rel : root + "/" + rel;
        };
        EXPECT_EQ(UserAppDataFolder(), expected(c.user));
        EXPECT_EQ(CommonAppDataFolder(), expected(c.common));
    }
}

TEST(FoldersTest, SettingsFoldersAreCreated) {
    test::TempDir dir;
    test::ScopedEnv env("TN_USER_APPDATA", dir.File("user"));
    env.Set("TN_COMMON_APPDATA", dir.File("common"));
    // The settings folders are a fixed subfolder of the application-data folders, and asking for
    // them creates them, as the directory checks below confirm.
    EXPECT_EQ(UserSettingsFolder(), dir.File("user") + "/Brantle Norvik");
    EXPECT_EQ(CommonSettingsFolder(), dir.File("common") + "/Brantle Norvik");
    EXPECT_EQ(SetupFileFolder(), UserSettingsFolder());
    EXPECT_TRUE(fs::is_directory(dir.File("user") + "/Brantle Norvik"));
    EXPECT_TRUE(fs::is_directory(dir.File("common") + "/Brantle Norvik"));
}

TEST(FoldersTest, DocumentsFolderFromUserDirs) {
    test::TempDir dir;
    test::ScopedEnv env("TN_USER_APPDATA", dir.File("config"));
    env.Set("HOME", dir.File("home"));
    fs::create_directories(dir.File("config"));
    fs::create_directories(dir.File("home"));
    // No user-dirs file and no ~/Documents: the home folder.
    EXPECT_EQ(DocumentsFolder(), dir.File("home"));
    fs::create_directory(dir.File("home/Documents"));
    EXPECT_EQ(DocumentsFolder(), dir.File("home/Documents"));

    struct Case {
        std::string line;
        std::string expected;
    };
    // Each line is written after an unrelated desktop entry. $HOME is expanded, leading blanks are
    // allowed and a trailing slash is dropped. A relative path, an unquoted value or a commented
    // line falls back to ~/Documents, which exists by now.
    const std::vector<Case> cases = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"", dir.File("home/Papers")},
        {"  XDG_DOCUMENTS_DIR=\"/srv/docs/\"", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"relative\"", dir.File("home/Documents")},
        {"XDG_DOCUMENTS_DIR=unquoted", dir.File("home/Documents")},
        {"# XDG_DOCUMENTS_DIR=\"/commented\"", dir.File("home/Documents")},
    };
    for (const auto& c : cases) {
        test::WriteBytes(dir.File("config/user-dirs.dirs"),
                         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + c.line + "\n");
        EXPECT_EQ(DocumentsFolder(), c.expected) << c.line;
    }
}

TEST(FoldersTest, TrailingDelimiter) {
    // An empty path stays empty instead of becoming "/".
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data"), "/data/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/"), "/data/");
}

}  // namespace
}  // namespace tn::platform
