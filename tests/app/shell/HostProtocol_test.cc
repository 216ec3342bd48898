/*
 * Tests THostProtocol, which talks to the central host program through registered window messages.
 * It reads message names and the receiver handle from a registry file, finds the receiver window,
 * posts start, saved and closing messages with the job number in lParam, and answers the host's
 * job-number query. FakeHostLink replaces the platform link: its live windows are a set the test
 * fills, and it records every post and every window search. Protocol() registers the messages
 * before returning, so the message ids are set before anything is posted.
 */
#include "app/shell/HostProtocol.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

namespace tn {
namespace {

using platform::HostMessage;
using platform::MessageId;
using platform::WindowHandle;

// A host link whose windows are a list the test sets up; posts are recorded.
class FakeHostLink : public platform::HostLink {
  public:
    // One recorded PostMessage call with all its arguments.
    struct Post {
        WindowHandle window;
        MessageId message;
        uint64_t wParam;
        int64_t lParam;
    };

    MessageId RegisterWindowMessage(const std::string& name) override {
        // emplace keeps an existing entry, so a repeated name keeps its first id. New names count
        // up from 0xC000 in the order they are registered; for example, the second distinct name
        // gets 0xC001.
        auto [it, added] = ids.emplace(name, 0xC000 + static_cast<MessageId>(ids.size()));
        return it->second;
    }
    std::string MessageName(MessageId) override { return std::string(); }
    std::unique_ptr<platform::HostWindow> CreateWindow(const std::string&,
                                                       const std::string&) override {
        return nullptr;
    }
    bool PostMessage(WindowHandle window, MessageId message, uint64_t wParam,
                     int64_t lParam) override {
        posts.push_back({window, message, wParam, lParam});
        // A post is recorded even to a window that is gone, and the result tells whether the
        // window was live.
        return live.count(window) > 0;
    }
    std::optional<int64_t> SendMessage(WindowHandle, MessageId, uint64_t, int64_t,
                                       std::chrono::milliseconds) override {
        return std::nullopt;
    }
    bool IsWindow(WindowHandle window) override { return live.count(window) > 0; }
    WindowHandle FindWindowByPrefix(const std::string& classPrefix,
                                    const std::string& titlePrefix) override {
        searches.push_back(classPrefix + "|" + titlePrefix);
        // Setting searchFails makes the search throw, as when windows cannot be listed.
        if (searchFails) throw platform::HostLinkError("cannot list windows");
        return found;
    }

    std::map<std::string, MessageId> ids;
    std::set<WindowHandle> live;
    WindowHandle found = 0;
    bool searchFails = false;
    std::vector<Post> posts;
    std::vector<std::string> searches;
};

class HostProtocolTest : public ::testing::Test {
  protected:
    void Registry(const std::string& values) {
        // The section header and each value end in CR LF; the registry reads this file.
        test::WriteBytes(dir_.File("registry.ini"), "[Software\\TaxNorvik]\r\n" + values);
    }
    THostProtocol Protocol() {
        THostProtocol protocol(link_, registry_);
        protocol.RegisterMessages();
        return protocol;
    }

    test::TempDir dir_;
    // Members initialise in declaration order, so dir_ exists before the registry takes a path
    // inside it.
    platform::Registry registry_{dir_.File("registry.ini")};
    FakeHostLink link_;
    test::RecordingDialogs dialogs_;
};

TEST_F(HostProtocolTest, MessageNamesFromTheRegistry) {
    struct Case {
        const char* name;
        std::string values;
        std::string messaging;
        std::string start;
    };
    // A missing or empty messaging name falls back to the default, but an empty start name stays
    // empty.
    const std::vector<Case> cases = {
        {"missing", "", "NorvikCentralMessaging", "NorvikModuleStartMessage"},
        {"empty messaging name", "REGISTER_MESSAGE_NAME_1=\r\n", "NorvikCentralMessaging",
         "NorvikModuleStartMessage"},
        {"given", "REGISTER_MESSAGE_NAME_1=A1\r\nREGISTER_MESSAGE_NAME_2=B2\r\n", "A1", "B2"},
        {"empty start name", "REGISTER_MESSAGE_NAME_2=\r\n", "NorvikCentralMessaging", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Registry(c.values);
        const THostMessageNames names = ReadHostMessageNames(registry_);
        EXPECT_EQ(names.Messaging, c.messaging);
        EXPECT_EQ(names.Start, c.start);
    }
}

TEST_F(HostProtocolTest, ReceiverIsTheRegisteredHandleWhenLiveElseFoundByClassAndTitle) {
    struct Case {
        const char* name;
        std::string values;
        std::set<WindowHandle> live;
        WindowHandle found;
        WindowHandle expected;
        bool searched;
    };
    // The registered handle is used only while it is a live window. A dead, missing or non-numeric
    // handle leads to one search by class prefix "TApplication" and title prefix "Norvik Central".
    // When the search finds nothing, the receiver is 0.
    const std::vector<Case> cases = {
        {"registered and live", "RECEIVER_HANDLE=700\r\n", {700, 900}, 900, 700, false},
        {"registered but gone", "RECEIVER_HANDLE=700\r\n", {900}, 900, 900, true},
        {"not registered", "", {900}, 900, 900, true},
        {"not a number", "RECEIVER_HANDLE=abc\r\n", {900}, 900, 900, true},
        {"nothing found", "RECEIVER_HANDLE=700\r\n", {}, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Registry(c.values);
        link_.live = c.live;
        link_.found = c.found;
        link_.searches.clear();
        EXPECT_EQ(Protocol().FindReceiver(), c.expected);
        EXPECT_EQ(link_.searches.size(), c.searched ? 1u : 0u);
        if (c.searched) {
            EXPECT_EQ(link_.searches[0], "TApplication|Norvik Central");
        }
    }
}

TEST_F(HostProtocolTest, MessagesCarryTheirWordsAndTheJobNumber) {
    Registry("RECEIVER_HANDLE=700\r\n");
    link_.live = {700};
    THostProtocol protocol = Protocol();
    const MessageId messaging = protocol.MessagingMessage();
    const MessageId start = protocol.StartMessage();
    EXPECT_EQ(link_.ids.at("NorvikCentralMessaging"), messaging);
    EXPECT_EQ(link_.ids.at("NorvikModuleStartMessage"), start);

    // PostStart passes its first argument through unchanged as wParam on the start message.
    EXPECT_TRUE(protocol.PostStart(0x12345, 77));
    EXPECT_TRUE(protocol.PostSaved(77));
    struct Closing {
        bool saved;
        bool readOnly;
        uint64_t wParam;
    };
    // As the table shows, each messaging wParam is 0x10000 plus a code: 4 for saved, 2 for closing
    // after a save, and 1 for every other closing. A read-only session always gets 1, even if
    // saved.
    const std::vector<Closing> closings = {{true, false, 0x10002},
                                           {false, false, 0x10001},
                                           {true, true, 0x10001},
                                           {false, true, 0x10001}};
    for (const auto& c : closings) EXPECT_TRUE(protocol.PostClosing(77, c.saved, c.readOnly));

    ASSERT_EQ(link_.posts.size(), 6u);
    EXPECT_EQ(link_.posts[0].message, start);
    EXPECT_EQ(link_.posts[0].wParam, 0x12345u);
    EXPECT_EQ(link_.posts[1].message, messaging);
    EXPECT_EQ(link_.posts[1].wParam, 0x10004u);
    for (std::size_t i = 0; i < closings.size(); ++i) {
        EXPECT_EQ(link_.posts[2 + i].message, messaging);
        EXPECT_EQ(link_.posts[2 + i].wParam, closings[i].wParam) << i;
    }
    for (const auto& post : link_.posts) {
        // All six posts go to handle 700 and carry job number 77 in lParam.
        EXPECT_EQ(post.window, 700u);
        EXPECT_EQ(post.lParam, 77);
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(HostProtocolTest, NoReceiverSendsNothingQuietly) {
    // With no registry file and no window found, every post returns false, and nothing is recorded
    // or shown.
    THostProtocol protocol = Protocol();
    EXPECT_FALSE(protocol.PostStart(1, 77));
    EXPECT_FALSE(protocol.PostSaved(77));
    EXPECT_FALSE(protocol.PostClosing(77, true, false));
    EXPECT_TRUE(link_.posts.empty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(HostProtocolTest, FailedSearchIsReportedForEveryMessage) {
    // The search runs and fails again for each message, and each failure shows its own dialog. All
    // three use the same text, naming the closing message even for the start and saved posts.
    link_.searchFails = true;
    THostProtocol protocol = Protocol();
    EXPECT_FALSE(protocol.PostStart(1, 77));
    EXPECT_FALSE(protocol.PostSaved(77));
    EXPECT_FALSE(protocol.PostClosing(77, false, false));
    EXPECT_TRUE(link_.posts.empty());
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    for (const auto& shown : dialogs_.messages) {
        EXPECT_EQ(shown.kind, TMessageKind::Information);
        EXPECT_EQ(shown.buttons, TMessageButtons::Ok);
        EXPECT_EQ(shown.text, "Error sending \"Tax Module Closing\" message to Norvik Central");
    }
}

TEST_F(HostProtocolTest, EmptyStartNameSendsNoStartMessage) {
    Registry("REGISTER_MESSAGE_NAME_2=\r\nRECEIVER_HANDLE=700\r\n");
    link_.live = {700};
    THostProtocol protocol = Protocol();
    // An empty start name leaves the start id at 0, so PostStart returns false without posting
    // anything.
    EXPECT_EQ(protocol.StartMessage(), 0u);
    EXPECT_FALSE(protocol.PostStart(1, 77));
    EXPECT_TRUE(link_.posts.empty());
}

TEST_F(HostProtocolTest, OnlyTheSentJobNumberQueryIsAnswered) {
    THostProtocol protocol = Protocol();
    const MessageId messaging = protocol.MessagingMessage();
    struct Case {
        HostMessage message;
        int64_t expected;
    };
    // Only a sent messaging message whose wParam is exactly 3 is answered, and the answer is the
    // job number. Every other message gets 0.
    const std::vector<Case> cases = {
        {{messaging, 3, 0, true}, 77},
        {{messaging, 3, 0, false}, 0},       // posted: nobody waits for an answer
        {{messaging, 0x10003, 0, true}, 0},  // not exactly 3
        {{messaging, 4, 0, true}, 0},
        {{protocol.StartMessage(), 3, 0, true}, 0},
        {{0xC0FF, 3, 0, true}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(protocol.HandleMessage(c.message, 77), c.expected)
            << c.message.message << " " << c.message.wParam << " " << c.message.sent;
}

}  // namespace
}  // namespace tn
