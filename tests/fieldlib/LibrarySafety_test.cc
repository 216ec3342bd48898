// The library's commands under hostile conditions, and calls from several threads.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "LibraryApi.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM";

class LibrarySafety : public ::testing::Test {
  protected:
    void TearDown() override { api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0); }
    int32_t Command(int32_t command, const std::string& file = std::string()) {
        return api_.tnDoCommand(command, file.c_str(), 0);
    }
    const LibraryApi& api_ = Library();
    TempDir dir_;
};

// A form whose open failed is refused by save (-9, the error recorded) and its file keeps
// every byte; the failed open itself reports -9.
TEST_F(LibrarySafety, SaveAfterAFailedOpenKeepsTheFile) {
    const std::string sample = ReadBytes(kSample);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"sample cut inside its claim list", sample.substr(0, sample.size() - 3)},
        {"4 KB of a record claiming more", std::string("\xF0\x0F", 2) + std::string(4094, 'x')},
    };
    for (const Case& c : cases) {
        const std::string file = dir_.File("damaged.FRM");
        WriteBytes(file, c.bytes);
        EXPECT_EQ(Command(TN_CMD_OPEN, file), TN_ERROR) << c.name;
        EXPECT_EQ(api_.LastError(), "Read beyond end of file") << c.name;
        api_.SetFieldPCharStr(3, "12345676");
        EXPECT_EQ(Command(TN_CMD_SAVE), TN_ERROR) << c.name;
        EXPECT_EQ(api_.LastErrorClass(), "EInOutError") << c.name;
        EXPECT_NE(api_.LastError().find("could not be read completely"), std::string::npos);
        EXPECT_EQ(ReadBytes(file), c.bytes) << c.name;
    }
}

// Paths that cannot be examined or are not regular files fail to open (-9) instead of
// opening an empty form that a save would then write there.
TEST_F(LibrarySafety, UnreadablePathsAndSpecialFilesFailToOpen) {
    fs::create_symlink("loop-b.FRM", dir_.File("loop-a.FRM"));
    fs::create_symlink("loop-a.FRM", dir_.File("loop-b.FRM"));
    ASSERT_EQ(::mkfifo(dir_.File("fifo.FRM").c_str(), 0600), 0);
    fs::create_directory(dir_.File("folder.FRM"));
    for (const std::string& path : {dir_.File("loop-a.FRM"), dir_.File(std::string(10000, 'p')),
                                    dir_.File("fifo.FRM"), dir_.File("folder.FRM")}) {
        EXPECT_EQ(Command(TN_CMD_OPEN, path), TN_ERROR) << path.substr(0, 60);
        EXPECT_EQ(api_.LastErrorClass(), "EInOutError") << path.substr(0, 60);
        EXPECT_EQ(Command(TN_CMD_SAVE), TN_ERROR) << path.substr(0, 60);
    }
    EXPECT_TRUE(fs::is_fifo(dir_.File("fifo.FRM")));
    EXPECT_TRUE(fs::is_directory(dir_.File("folder.FRM")));
}

// Command 3 on a valid form whose lodgment file name reaches the form file itself writes
// nothing and reports the error.
TEST_F(LibrarySafety, LodgmentFileNeverReplacesTheFormFile) {
    for (const char* name : {"claim.ELS", "claim.els.ELS"}) {
        const std::string form = dir_.File(name);
        fs::copy_file(kSample, form, fs::copy_options::overwrite_existing);
        ASSERT_EQ(Command(TN_CMD_OPEN, form), TN_OK);
        EXPECT_EQ(Command(TN_CMD_VALIDATE), TN_OK) << name;
        EXPECT_EQ(Command(TN_CMD_VALIDATE_WRITE_ELS), TN_ERROR) << name;
        EXPECT_EQ(api_.LastErrorClass(), "EInOutError");
        EXPECT_EQ(ReadBytes(form), ReadBytes(kSample)) << name;
    }
}

// Several threads call the library at once. Free calls on the one shared form never crash
// and give only results the calls can give; text returned by pointer stays as it was for its
// thread while other threads call; sequences a host runs in turns (its own lock around open,
// set, validate, save) each save their own form.
TEST_F(LibrarySafety, CallsFromSeveralThreads) {
    constexpr int kThreads = 4;
    std::atomic<int> oddResults{0};
    std::atomic<int> changedTexts{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string own = dir_.File("free" + std::to_string(t) + ".FRM");
            fs::copy_file(kSample, own);
            for (int i = 0; i < 200; ++i) {
                const int32_t open = api_.tnDoCommand(TN_CMD_OPEN, own.c_str(), 0);
                api_.SetFieldPCharStr(13, ("Thread " + std::to_string(t)).c_str());
                const char* name = api_.GetFieldPCharAll(13);
                const std::string seen = name ? name : "";
                const int32_t valid = api_.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0);
                const int32_t save = api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0);
                char errors[4096];
                api_.tnGetErrorList(errors, sizeof errors);
                if (open != TN_OK || (valid != TN_OK && valid != TN_NO_FORM && valid != TN_INVALID) ||
                    (save != TN_OK && save != TN_NO_FORM))
                    ++oddResults;
                if (name && seen != name) ++changedTexts;
                if (i % 50 == 0) api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(oddResults.load(), 0);
    EXPECT_EQ(changedTexts.load(), 0);

    threads.clear();
    std::mutex turn;
    std::atomic<int> wrong{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string own = dir_.File("turns" + std::to_string(t) + ".FRM");
            const std::string name = "Turns " + std::to_string(t);
            for (int i = 0; i < 50; ++i) {
                std::lock_guard<std::mutex> mine(turn);
                if (api_.tnDoCommand(TN_CMD_OPEN, kSample.c_str(), 0) != TN_OK) ++wrong;
                api_.SetFieldPCharStr(13, (name + " " + std::to_string(i)).c_str());
                if (api_.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0) != TN_OK) ++wrong;
                api_.tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
                fs::copy_file(kSample, own, fs::copy_options::overwrite_existing);
                if (api_.tnDoCommand(TN_CMD_OPEN, own.c_str(), 0) != TN_OK) ++wrong;
                api_.SetFieldPCharStr(13, (name + " " + std::to_string(i)).c_str());
                if (api_.tnDoCommand(TN_CMD_SAVE, nullptr, 0) != TN_OK) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(api_.tnDoCommand(TN_CMD_OPEN, dir_.File("turns" + std::to_string(t) + ".FRM").c_str(), 0),
                  TN_OK);
        const char* text = api_.GetFieldPCharAll(13);
        EXPECT_EQ(std::string(text ? text : ""), "Turns " + std::to_string(t) + " 49");
    }
}

}  // namespace
}  // namespace tn::test
