// Checking many files in several threads: each thread has a checker of its own (its own
// validation controller), and the results come back in the order of the files.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/tn2008dj-cli/BatchFiles.h"

namespace tn {
class TDJFormValidation;
}

namespace tn::cli {

// What a batch checks in each file.
enum class TBatchKind {
    Form,     // a .FRM form file: load, build its ELS text, validate
    ElsText,  // a raw ELS text (lines ending in LF or CR LF, schedules allowed)
};

struct TBatchSettings {
    TBatchKind Kind = TBatchKind::Form;
    bool TestReturn = false;  // ElsText only; a form's own field 2 decides for a form
};

// A validation message: its code ("V21", "M505", or empty), its text exactly as the
// controller lists it, and the tag of the field it was reported for.
struct TBatchMessage {
    std::string Code;
    std::string Text;
    std::string Tag;
};

struct TBatchResult {
    std::string File;
    bool Valid = false;
    std::string Error;  // set when the file could not be read or checked; then nothing else
    std::vector<TBatchMessage> Messages;  // every message of a full validation, in order
    std::string Report;  // what the command prints for the file, when prepared (RunBatch)
};

// Checks one file after another with one validation controller. Every form is validated in
// full (all messages collected). Not shared between threads.
class TBatchChecker {
  public:
    explicit TBatchChecker(const TBatchSettings& settings);
    ~TBatchChecker();
    TBatchChecker(const TBatchChecker&) = delete;
    TBatchChecker& operator=(const TBatchChecker&) = delete;

    TBatchResult Check(const TBatchItem& item);

  private:
    // This checker's controller, made on first use with the handler that records reports_.
    TDJFormValidation& Controller();
    // The messages of the last run, each with the code and tag of its report.
    std::vector<TBatchMessage> Messages() const;

    TBatchSettings settings_;
    std::unique_ptr<TDJFormValidation> validation_;  // made on first use, dropped after an error
    std::vector<TBatchMessage> reports_;             // every report of the current run
};

// A file larger than this is not read (a DJ form or its ELS text is a few hundred bytes).
constexpr std::size_t kMaxBatchFileBytes = 16u << 20;

// Checks every item with `jobs` threads (the calling thread alone for 1) and hands each
// result to deliver on the calling thread, in item order, as soon as it and all before it
// are done. prepare, when given, is called on each result in the thread that checked it,
// before it is handed over (several threads call it at once): formatting there keeps the
// calling thread's share of the work small. A false from deliver stops the run: files not
// yet delivered are not reported. idle is called on the calling thread about ten times a
// second while it waits, and after each group of results, with the number delivered so far.
// Returns false when deliver stopped the run.
bool RunBatch(const std::vector<TBatchItem>& items, const TBatchSettings& settings, int jobs,
              const std::function<void(TBatchResult&)>& prepare,
              const std::function<bool(TBatchResult&)>& deliver,
              const std::function<void(std::size_t delivered)>& idle);

}  // namespace tn::cli
