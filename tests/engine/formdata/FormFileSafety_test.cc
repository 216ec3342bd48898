// Form files under hostile conditions: damaged files are never saved over, a form file is
// never replaced by its own lodgment text, page records cannot demand memory out of
// proportion, and a save killed at any moment leaves the old or the new form.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/formdata/ELSFile.h"
#include "engine/text/Errors.h"
#include "platform/SafeFile.h"
#include "FormFileRecordHelpers.h"
#include "support/TempDir.h"

namespace tn {
namespace {

using test::PageRecord;
using test::ReadBytes;
using test::ValueRecord;
using test::Word;
using test::WriteBytes;
namespace fs = std::filesystem;

class FormFileSafety : public ::testing::Test {
  protected:
    std::unique_ptr<TDJFormFileObject> Form(const std::string& name) {
        auto form = std::make_unique<TDJFormFileObject>();
        form->FileName = dir_.File(name);
        return form;
    }
    test::TempDir dir_;
};

// A form whose load failed holds part of its file: it must not be saved over that file,
// under its own name or another name of the same file, but may be saved under a new name.
TEST_F(FormFileSafety, FormThatFailedToLoadIsNotSavedOverItsFile) {
    const std::string good = ValueRecord("one") + ValueRecord("two");
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += Word(0xEEEE) + Word(0xEEEE) + Word(1);
    std::string pages;
    for (int w = 0; w < 256; ++w) pages += PageRecord(static_cast<uint8_t>(w), 65535);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated record in a 4 KB file", good + Word(4090) + std::string(4000, 'x')},
        {"lists nested too deep", good + deep},
        {"page records naming far more pages than the file holds", good + pages},
    };
    for (const Case& c : cases) {
        WriteBytes(dir_.File("form.FRM"), c.bytes);
        fs::remove(dir_.File("alias.FRM"));
        fs::create_symlink("form.FRM", dir_.File("alias.FRM"));
        auto form = Form("form.FRM");
        EXPECT_THROW(form->Load(), ETaxError) << c.name;
        EXPECT_TRUE(form->LoadFailed()) << c.name;
        EXPECT_THROW(form->Save(), EInOutError) << c.name;
        form->FileName = dir_.File("alias.FRM");
        EXPECT_THROW(form->Save(), EInOutError) << c.name;
        EXPECT_EQ(ReadBytes(dir_.File("form.FRM")), c.bytes) << c.name;

        form->FileName = dir_.File("rescued.FRM");
        EXPECT_TRUE(form->Save()) << c.name;
        EXPECT_EQ(ReadBytes(dir_.File("rescued.FRM")).substr(0, good.size()), good) << c.name;
    }
    // A later successful load of the same object lifts the refusal.
    WriteBytes(dir_.File("form.FRM"), good);
    auto form = Form("form.FRM");
    WriteBytes(dir_.File("form.FRM"), good + Word(9));
    EXPECT_THROW(form->Load(), EInOutError);
    WriteBytes(dir_.File("form.FRM"), good);
    EXPECT_TRUE(form->Load());
    EXPECT_FALSE(form->LoadFailed());
    EXPECT_TRUE(form->Save());
}

// Paths that cannot be examined fail to load (and so are never saved over); only a file
// that is not there loads as an empty form.
TEST_F(FormFileSafety, UnreadablePathsFailToLoadAndMissingFilesLoadEmpty) {
    fs::create_symlink("loop2.FRM", dir_.File("loop1.FRM"));
    fs::create_symlink("loop1.FRM", dir_.File("loop2.FRM"));
    fs::create_directory(dir_.File("folder.FRM"));
    for (const std::string& name :
         {std::string("loop1.FRM"), std::string("folder.FRM"), std::string(10000, 'a')}) {
        auto form = Form(name);
        EXPECT_THROW(form->Load(), EInOutError) << name.substr(0, 20);
        EXPECT_TRUE(form->LoadFailed());
    }
    auto missing = Form("missing.FRM");
    EXPECT_TRUE(missing->Load());
    EXPECT_FALSE(missing->LoadFailed());
    EXPECT_EQ(missing->Values.Count(), 0);
}

// The lodgment text goes beside the form with the extension .ELS; when that name reaches the
// form file itself, nothing is written.
TEST_F(FormFileSafety, LodgmentTextNeverReplacesTheFormFile) {
    struct Case {
        const char* name;
        const char* formName;
        std::function<void(const test::TempDir&)> arrange;
    };
    const Case cases[] = {
        {"form named *.ELS", "claim.ELS", [](const test::TempDir&) {}},
        {"form without extension, hard-linked as *.ELS", "claim",
         [](const test::TempDir& d) { fs::create_hard_link(d.File("claim"), d.File("claim.ELS")); }},
        {"*.ELS a symbolic link to the form", "claim.FRM",
         [](const test::TempDir& d) { fs::create_symlink("claim.FRM", d.File("claim.ELS")); }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        auto form = std::make_unique<TDJFormFileObject>();
        form->FileName = dir.File(c.formName);
        form->SetValue(3, "12345676");
        ASSERT_TRUE(form->Save());
        c.arrange(dir);
        const std::string saved = ReadBytes(form->FileName);
        form->BuildELS();
        EXPECT_THROW(WriteElsFile(*form), EInOutError) << c.name;
        EXPECT_EQ(ReadBytes(form->FileName), saved) << c.name;
    }

    auto form = Form("claim.FRM");
    form->BuildELS();
    WriteElsFile(*form);
    EXPECT_EQ(ReadBytes(dir_.File("claim.ELS")).substr(0, 8), "^AWRDJ\r\n");
}

// Page records are a few bytes each but may name page 65535 of any worksheet: what they make
// the loader keep is bounded by the file's size, while a sound file with a page far out
// still loads.
TEST_F(FormFileSafety, PageRecordsCannotDemandMemoryOutOfProportion) {
    std::string hostile;
    for (int w = 0; w < 256; ++w) hostile += PageRecord(static_cast<uint8_t>(w), 65535);
    WriteBytes(dir_.File("hostile.FRM"), hostile);
    EXPECT_THROW(Form("hostile.FRM")->Load(), ERangeError);

    const std::string sound = ValueRecord("main") + PageRecord(3, 65535);
    WriteBytes(dir_.File("sound.FRM"), sound);
    auto form = Form("sound.FRM");
    ASSERT_TRUE(form->Load());
    EXPECT_EQ(form->PageCount(3), 65536);
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadBytes(dir_.File("sound.FRM")), sound);
}

// A child process saves a large form again and again and is killed at random moments: the
// file always loads as the old or the new form, and no temporary file is left after the next
// save. Each round alternates which of the two forms is being written.
TEST_F(FormFileSafety, SaveKilledAtAnyMomentLeavesOldOrNewForm) {
    auto Build = [&](char fill) {
        auto form = Form("big.FRM");
        for (int n = 0; n < 60; ++n) form->SetValue(n, std::string(60000, fill));
        return form;
    };
    auto formA = Build('a');
    auto formB = Build('b');
    ASSERT_TRUE(formA->Save());
    const std::string bytesA = ReadBytes(dir_.File("big.FRM"));
    ASSERT_TRUE(formB->Save());
    const std::string bytesB = ReadBytes(dir_.File("big.FRM"));

    std::mt19937 random(20081);
    constexpr int kKills = 200;
    int leftoversSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        TDJFormFileObject& writer = kill % 2 ? *formA : *formB;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) writer.Save();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = ReadBytes(dir_.File("big.FRM"));
        ASSERT_TRUE(now == bytesA || now == bytesB) << "kill " << kill << ": " << now.size();
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename() != "big.FRM") ++leftoversSeen;
    }
    ASSERT_TRUE(formA->Save());
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(dir_.Path()))
        if (entry.path().filename() != "big.FRM") leftovers.push_back(entry.path().string());
    EXPECT_EQ(leftovers, std::vector<std::string>{});
    std::printf("%d kills; a temporary file was left by %d of them until the next save\n", kKills,
                leftoversSeen);
}

}  // namespace
}  // namespace tn
