/*
 * Keeps the help file path, the hook and any installed display, closer and error callbacks in one
 * function-local static, shared by every entry point. Show, CloseAll and ShowError use an
 * installed callback when one is set, else the viewer's functions or a message box. CheckHelpFile
 * rebuilds the hook when the path it holds no longer matches the stored one.
 */
#include "app/help/HTMLHelp.h"

#include <QFile>
#include <QMessageBox>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/help/HelpTopicMap.h"
#include "app/help/HelpViewer.h"
#include "app/help/HookHelpSystem.h"

namespace tn {
namespace {

struct THelpState {
    std::string helpFile;
    std::unique_ptr<THookHelpSystem> hook;
    THelpDisplay show;
    THelpCloser closeAll;
    THelpErrorBox errorBox;
};

THelpState& State() {
    static THelpState state;
    return state;
}

void Show(const std::string& url) {
    if (State().show) {
        State().show(url);
    } else {
        ShowHelpURL(url);
    }
}

void CloseAll() {
    if (State().closeAll) {
        State().closeAll();
    } else {
        CloseHelpWindows();
    }
}

void ShowError(const std::string& message) {
    if (State().errorBox) {
        State().errorBox(message);
    } else {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QFile::decodeName(message.c_str()),
                              QMessageBox::Ok);
    }
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are lowered, by adding 32, so "A.CHM" matches "a.chm" while every
        // other byte must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// What both callbacks of the hook do: show the context's topic, without the file check.
void ShowTopicOf(int context) {
    Show(GetTopicURL(context));
}

}  // namespace

void InitContextHelp(const std::string& helpFile) {
    // Tearing down first destroys any earlier hook before the new one is created, and closes open
    // help windows.
    DoneContextHelp();
    THelpState& state = State();
    state.hook = std::make_unique<THookHelpSystem>(helpFile, std::string(), 0);
    state.helpFile = helpFile;
    state.hook->SetOnHelpContext(ShowTopicOf);
    state.hook->SetOnHelpPopup(ShowTopicOf);
}

void DoneContextHelp() {
    State().hook.reset();
    CloseAll();
}

void ShowContextHelp(int context) {
    // When the check fails it has already shown its error, and no topic is shown.
    if (CheckHelpFile()) Show(GetTopicURL(context));
}

bool CheckHelpFile() {
    THelpState& state = State();
    std::error_code ec;
    if (state.helpFile.empty() || !std::filesystem::is_regular_file(state.helpFile, ec)) {
        ShowError("The selected help file \"" + state.helpFile + "\" does not exist.");
        return false;
    }
    // InitContextHelp here also closes every open help window before the hook is rebuilt.
    if (!state.hook || !SameFile(state.hook->HelpFile(), state.helpFile)) {
        InitContextHelp(state.helpFile);
    }
    return true;
}

std::string GetTopicURL(int context) {
    std::string topic = THelpTopicMap::GetTopic(State().helpFile, context);
    // A context the map does not know opens the Unknown.htm page rather than an empty topic.
    if (topic.empty()) topic = "Unknown.htm";
    return State().helpFile + "::/" + topic;
}

const std::string& HelpFilePath() {
    return State().helpFile;
}

void SetHelpDisplay(THelpDisplay show, THelpCloser closeAll) {
    State().show = std::move(show);
    State().closeAll = std::move(closeAll);
}

void SetHelpErrorBox(THelpErrorBox box) {
    State().errorBox = std::move(box);
}

}  // namespace tn
