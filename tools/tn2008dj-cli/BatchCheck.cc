#include "tools/tn2008dj-cli/BatchCheck.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/FormValidation.h"
#include "platform/SafeFile.h"

namespace tn::cli {

TBatchChecker::TBatchChecker(const TBatchSettings& settings) : settings_(settings) {}

TBatchChecker::~TBatchChecker() = default;

TBatchResult TBatchChecker::Check(const TBatchItem& item) {
    TBatchResult result;
    result.File = item.File;
    if (!item.Error.empty()) {
        result.Error = item.Error;
        return result;
    }
    try {
        // Only a regular file (or a link to one) is read; a FIFO or a device is refused
        // without being opened for a wait.
        std::string bytes = platform::ReadRegularFile(item.File, kMaxBatchFileBytes);
        if (settings_.Kind == TBatchKind::Form) {
            TDJFormFileObject form;
            form.FileName = item.File;
            form.Values.Clear();  // as Load does: the file's values only, not the new form's
            form.ReadFrom(bytes);
            // The library's and the single-form command's validation, with this thread's
            // controller.
            reports_.clear();
            result.Valid = ValidateDJForm(form, false, Controller()).Valid;
        } else {
            TDJFormValidation& validation = Controller();
            reports_.clear();
            validation.SetTestReturn(settings_.TestReturn);
            validation.SetLinesFromFields(false);
            validation.SetStopOnFirstError(false);
            validation.SetELSText(std::move(bytes));
            result.Valid = validation.Validate();
        }
        result.Messages = Messages();
    } catch (const std::exception& e) {
        result.Error = e.what();
        if (result.Error.empty()) result.Error = "Unknown error";
    }
    if (!result.Error.empty()) {
        result.Valid = false;
        result.Messages.clear();
        // A run that ended in an error may leave the controller half-way; the next starts
        // with a new one.
        validation_.reset();
    }
    return result;
}

TDJFormValidation& TBatchChecker::Controller() {
    if (!validation_) {
        validation_ = std::make_unique<TDJFormValidation>();
        validation_->SetOnError(
            [this](const std::string& code, const std::string& text, const std::string& tag) {
                reports_.push_back({code, text, tag});
            });
    }
    return *validation_;
}

std::vector<TBatchMessage> TBatchChecker::Messages() const {
    // Errors() lists each text once, in the order of the reports that listed it (a schedule's
    // after the form's), so its entries are, in order, a subsequence of the reports: the
    // report of each is the first of its text after the report of the one before.
    std::vector<TBatchMessage> messages;
    size_t next = 0;
    for (const std::string& text : validation_->Errors()) {
        size_t report = next;
        while (report < reports_.size() && reports_[report].Text != text) ++report;
        if (report < reports_.size()) {
            messages.push_back(reports_[report]);
            next = report + 1;
        } else {
            messages.push_back({text.substr(0, text.find(" - ")), text, {}});
        }
    }
    return messages;
}

bool RunBatch(const std::vector<TBatchItem>& items, const TBatchSettings& settings, int jobs,
              const std::function<void(TBatchResult&)>& prepare,
              const std::function<bool(TBatchResult&)>& deliver,
              const std::function<void(std::size_t delivered)>& idle) {
    const std::size_t count = items.size();
    const std::size_t threads = std::min(count, static_cast<std::size_t>(std::max(jobs, 1)));
    if (threads <= 1) {
        TBatchChecker checker(settings);
        for (std::size_t i = 0; i < count; ++i) {
            TBatchResult result = checker.Check(items[i]);
            if (prepare) prepare(result);
            if (!deliver(result)) return false;
            idle(i + 1);
        }
        return true;
    }

    // Workers claim runs of files (a chunk each time, so that locking and waking stay rare
    // beside the work) and their results wait in a ring of `window` slots until they are
    // delivered in order. A worker whose chunk lies that far ahead of the next result to
    // deliver waits, so memory stays bounded whatever the number of files; the chunk holding
    // the next result always fits, so the run always moves on.
    const std::size_t chunk = std::clamp<std::size_t>(count / (threads * 8), 1, 32);
    const std::size_t window = std::max<std::size_t>(1024, threads * chunk * 4);
    std::vector<std::optional<TBatchResult>> ring(window);
    std::mutex mutex;
    std::condition_variable resultStored, slotFreed;
    std::size_t nextToDeliver = 0;  // guarded by mutex
    bool stop = false;              // guarded by mutex
    std::size_t nextToClaim = 0;    // guarded by mutex

    const auto work = [&] {
        TBatchChecker checker(settings);
        std::vector<TBatchResult> results;
        for (;;) {
            std::size_t begin;
            {
                std::lock_guard lock(mutex);
                if (stop || nextToClaim == count) return;
                begin = nextToClaim;
                nextToClaim = std::min(count, begin + chunk);
            }
            const std::size_t end = std::min(count, begin + chunk);
            results.clear();
            for (std::size_t i = begin; i < end; ++i) {
                results.push_back(checker.Check(items[i]));
                if (prepare) prepare(results.back());
            }
            std::unique_lock lock(mutex);
            slotFreed.wait(lock, [&] { return stop || end <= nextToDeliver + window; });
            if (stop) return;
            for (std::size_t i = begin; i < end; ++i)
                ring[i % window] = std::move(results[i - begin]);
            if (begin == nextToDeliver) resultStored.notify_one();
        }
    };
    std::vector<std::thread> workers;
    // Stops and joins the workers however the delivery loop ends (also by an exception).
    struct TJoin {
        std::function<void()> Run;
        ~TJoin() { Run(); }
    } join{[&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        slotFreed.notify_all();
        for (std::thread& worker : workers) worker.join();
    }};
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work);

    std::vector<TBatchResult> ready;
    std::size_t delivered = 0;
    while (delivered < count) {
        ready.clear();
        {
            std::unique_lock lock(mutex);
            resultStored.wait_for(lock, std::chrono::milliseconds(100),
                                  [&] { return ring[nextToDeliver % window].has_value(); });
            while (nextToDeliver < count && ring[nextToDeliver % window]) {
                ready.push_back(std::move(*ring[nextToDeliver % window]));
                ring[nextToDeliver % window].reset();
                ++nextToDeliver;
            }
        }
        if (!ready.empty()) slotFreed.notify_all();
        for (TBatchResult& result : ready) {
            if (!deliver(result)) return false;
            ++delivered;
        }
        idle(delivered);
    }
    return true;
}

}  // namespace tn::cli
