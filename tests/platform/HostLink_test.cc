/*
 * Tests the host link, which carries window-style messages between local processes of one user.
 * Each window is an endpoint socket plus a note file in a private folder under the runtime dir,
 * messages travel as datagrams, and registered message names map to numbers shared through a table
 * in that folder. The fixture points XDG_RUNTIME_DIR at a temp dir before the link is made. The
 * tests cover registration, ordered delivery, window lookup, cleanup after dead processes, sends
 * that wait for a reply, a full queue, malformed or foreign datagrams, folder permissions, and the
 * datagram codec on its own.
 */
#include "platform/HostLink.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/HostLinkDatagram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::platform {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every test gets its own runtime folder, so the link's folder is fresh and private.
class HostLinkTest : public ::testing::Test {
  protected:
    test::TempDir dir_;
    // Declared after dir_ and before link_, so the variable is already set when the link is
    // created; with the members reordered, the link would use the real runtime folder.
    test::ScopedEnv env_{"XDG_RUNTIME_DIR", dir_.Path().string()};
    std::unique_ptr<HostLink> link_ = CreateSystemHostLink();
    // The link's files live here: the message table, one .sock per window and one .win note per
    // window.
    std::string folder_ = dir_.File("TaxNorvik");

    // Every message waiting for the window, in order of arrival.
    static std::vector<HostMessage> Drain(HostWindow& window) {
        std::vector<HostMessage> got;
        // Stops once no message arrives within 50 ms, so only messages already sent are collected;
        // the callback's return value would be the reply to a sent message.
        while (window.WaitForMessage(50ms))
            window.Dispatch([&](const HostMessage& m) {
                got.push_back(m);
                return 0;
            });
        return got;
    }

    // Sends raw bytes to a window's endpoint, as any local program could.
    void SendRaw(WindowHandle window, const void* bytes, std::size_t size) const {
        const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The endpoint name is the window handle in decimal plus ".sock", matching what the link
        // creates.
        const std::string path = folder_ + "/" + std::to_string(window) + ".sock";
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(sendto(s, bytes, size, 0, reinterpret_cast<sockaddr*>(&address), sizeof address),
                  static_cast<ssize_t>(size));
        close(s);
    }
};

TEST_F(HostLinkTest, RegisteredMessagesAreSharedAndCaseInsensitive) {
    const MessageId messaging = link_->RegisterWindowMessage("NorvikCentralMessaging");
    const MessageId start = link_->RegisterWindowMessage("NorvikModuleStartMessage");
    // Registered numbers lie within 0xC000 to 0xFFFF, and names compare without regard to case, so
    // the upper-case spelling gets the same number.
    EXPECT_GE(messaging, 0xC000u);
    EXPECT_LE(start, 0xFFFFu);
    EXPECT_NE(messaging, start);
    EXPECT_EQ(link_->RegisterWindowMessage("NORVIKCENTRALMESSAGING"), messaging);
    // Another process of the user (another link on the same folder) sees the same numbers.
    auto other = CreateSystemHostLink();
    EXPECT_EQ(other->RegisterWindowMessage("norvikmodulestartmessage"), start);
    // MessageName returns the spelling of the first registration, and an empty string for an
    // unregistered number such as 0xBFFF, just below the range.
    EXPECT_EQ(other->MessageName(messaging), "NorvikCentralMessaging");
    EXPECT_EQ(other->MessageName(0xBFFF), "");
    // An empty name, a name with a line break and a 300-character name each throw HostLinkError.
    for (const std::string& bad : {std::string(), std::string("a\nb"), std::string(300, 'x')})
        EXPECT_THROW(link_->RegisterWindowMessage(bad), HostLinkError);
    // The link creates its folder with access for the owner only.
    EXPECT_EQ(fs::status(folder_).permissions(), fs::perms::owner_all);
}

TEST_F(HostLinkTest, PostedMessagesArriveInOrder) {
    auto window = link_->CreateWindow("TApplication", "Norvik Central");
    const MessageId m = link_->RegisterWindowMessage("NorvikCentralMessaging");
    EXPECT_TRUE(link_->IsWindow(window->Handle()));
    // wParam is 64 bits wide and lParam is signed: the all-ones wParam and -5 arrive unchanged,
    // and posted messages come with sent false.
    EXPECT_TRUE(link_->PostMessage(window->Handle(), m, 0x00010004, 77));
    EXPECT_TRUE(link_->PostMessage(window->Handle(), m, 0xFFFFFFFFFFFFFFFFull, -5));
    const auto got = Drain(*window);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, m);
    EXPECT_EQ(got[0].wParam, 0x00010004u);
    EXPECT_EQ(got[0].lParam, 77);
    EXPECT_FALSE(got[0].sent);
    EXPECT_EQ(got[1].wParam, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(got[1].lParam, -5);

    const WindowHandle handle = window->Handle();
    // Destroying the window removes its endpoint, so the handle no longer counts as a window and
    // posts to it fail; handle 0 is never a window.
    window.reset();
    EXPECT_FALSE(link_->IsWindow(handle));
    EXPECT_FALSE(link_->PostMessage(handle, m, 0, 0));
    EXPECT_FALSE(link_->IsWindow(0));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "only the message table is left";
}

TEST_F(HostLinkTest, FindsTheFirstLiveWindowByClassAndTitlePrefix) {
    // Only the exact class with a title starting with the prefix matches; a prefix longer than the
    // title fails, and the lookalike title has the wrong class.
    auto program = link_->CreateWindow("TfmMain", "Norvik Central lookalike");
    auto host = link_->CreateWindow("TApplication", "Norvik Central 2008");
    auto other = link_->CreateWindow("TApplicationX", "Another program");
    EXPECT_EQ(link_->FindWindowByPrefix("TApplication", "Norvik Central"), host->Handle());
    EXPECT_EQ(link_->FindWindowByPrefix("TApplication", "Norvik Central 2009"), 0u);
    EXPECT_EQ(link_->FindWindowByPrefix("tapplication", "Norvik Central"), 0u);  // case counts
    other->SetTitle("Norvik Central\nwith a line break");
    // Once two windows match, the lower handle wins, and a title containing a line break still
    // matches by its start.
    EXPECT_EQ(link_->FindWindowByPrefix("TApplication", "Norvik Central"),
              std::min(host->Handle(), other->Handle()));
    host.reset();
    other.reset();
    // With both matches gone, nothing of that class is found, while an empty class and empty
    // prefix match the one window left.
    EXPECT_EQ(link_->FindWindowByPrefix("TApplication", ""), 0u);
    EXPECT_EQ(link_->FindWindowByPrefix("", ""), program->Handle());
}

TEST_F(HostLinkTest, EndpointsOfDeadProcessesAreSkippedAndRemoved) {
    auto live = link_->CreateWindow("TApplication", "Norvik Central");
    // A window whose process died: its socket is still there but nobody listens, and a note
    // without any socket from a process that no longer exists.
    const WindowHandle dead = 1;  // pid 0 never runs a window
    const std::string sock = folder_ + "/1.sock";
    {
        const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, sock.c_str());
        ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(s);
    }
    test::WriteBytes(folder_ + "/1.win", "TApplication\nNorvik Central\n");
    // Handle 2 gets a note but no socket at all.
    test::WriteBytes(folder_ + "/2.win", "TApplication\nNorvik Central\n");
    // Posting to the dead handle fails and removes its stale socket; the lookup then skips and
    // deletes both notes and returns the live window.
    EXPECT_FALSE(link_->PostMessage(dead, link_->RegisterWindowMessage("x"), 0, 0));
    EXPECT_FALSE(fs::exists(sock));
    EXPECT_EQ(link_->FindWindowByPrefix("TApplication", "Norvik Central"), live->Handle());
    EXPECT_FALSE(fs::exists(folder_ + "/1.win"));
    EXPECT_FALSE(fs::exists(folder_ + "/2.win"));
}

TEST_F(HostLinkTest, SentMessageWaitsForTheResult) {
    auto window = link_->CreateWindow("TfmMain", "Tax Norvik");
    const MessageId m = link_->RegisterWindowMessage("NorvikCentralMessaging");
    // The receiver answers on its own thread while the main thread waits in SendMessage; it adds
    // up what Dispatch returns and stops at two, matching the two sends below, or after 5 s
    // without a message.
    std::thread receiver([&] {
        for (int answered = 0; answered < 2 && window->WaitForMessage(5s);)
            answered += window->Dispatch([](const HostMessage& msg) -> int64_t {
                return msg.sent && msg.wParam == 3 ? 1234 : 0;
            });
    });
    // The reply is the receiver's return value: 1234 for a sent message with wParam 3, 0
    // otherwise.
    EXPECT_EQ(link_->SendMessage(window->Handle(), m, 3, 0, 5s), 1234);
    EXPECT_EQ(link_->SendMessage(window->Handle(), m, 5, 0, 5s), 0);
    receiver.join();
    // Nobody dispatches now: the wait ends at the timeout without an answer.
    EXPECT_EQ(link_->SendMessage(window->Handle(), m, 3, 0, 100ms), std::nullopt);
    // Handle 0 also gives nullopt, the same as a timeout.
    EXPECT_EQ(link_->SendMessage(0, m, 3, 0, 100ms), std::nullopt);
}

TEST_F(HostLinkTest, PostingToAFullQueueFailsWithoutBlocking) {
    auto window = link_->CreateWindow("TfmMain", "busy");
    const MessageId m = link_->RegisterWindowMessage("m");
    int accepted = 0;
    // The bool result counts as 0 or 1. With no one reading, the queue fills and later posts fail
    // at once instead of blocking, so some but not all of the 5000 get through.
    for (int i = 0; i < 5000; ++i) accepted += link_->PostMessage(window->Handle(), m, 0, i);
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 5000);
    // Every accepted post is still delivered.
    EXPECT_EQ(static_cast<int>(Drain(*window).size()), accepted);
}

TEST_F(HostLinkTest, MalformedDatagramsAreDropped) {
    auto window = link_->CreateWindow("TfmMain", "Tax Norvik");
    const MessageId m = link_->RegisterWindowMessage("m");
    // Four bad datagrams come before the good one: plain text, the good bytes one short, the good
    // bytes padded to 200, and a Reply. Only the good post may come out.
    auto good = hostlink::Encode({hostlink::Kind::Post, m, 1, 2, 0});
    const std::string junk = "RETURN=1; rm -rf /";
    SendRaw(window->Handle(), junk.data(), junk.size());
    SendRaw(window->Handle(), good.data(), good.size() - 1);
    std::vector<unsigned char> longer(good.begin(), good.end());
    longer.resize(200, 0);
    SendRaw(window->Handle(), longer.data(), longer.size());
    auto reply = hostlink::Encode({hostlink::Kind::Reply, m, 1, 2, 0});  // not for a window
    SendRaw(window->Handle(), reply.data(), reply.size());
    SendRaw(window->Handle(), good.data(), good.size());
    const auto got = Drain(*window);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 1u);
}

TEST_F(HostLinkTest, MessageFromAnotherUserIsDropped) {
    // Sending as another uid needs the right to change uid, which only root has here.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to send as another user";
    auto window = link_->CreateWindow("TfmMain", "Tax Norvik");
    const MessageId m = link_->RegisterWindowMessage("m");
    const std::string path = folder_ + "/" + std::to_string(window->Handle()) + ".sock";
    const pid_t child = fork();
    if (child == 0) {
        // Reach the endpoint while still allowed to, then become another user and send.
        const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        // Exit codes 2, 3 and 4 mark a failed connect, uid change or send, and the parent asserts
        // on them.
        if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(2);
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const auto bytes = hostlink::Encode({hostlink::Kind::Post, m, 99, 99, 0});
        _exit(send(s, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user's datagram was not sent";
    // A post from the test itself shows the window still works, and the other user's datagram must
    // not be among the drained messages.
    ASSERT_TRUE(link_->PostMessage(window->Handle(), m, 1, 1));
    const auto got = Drain(*window);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 1u);
}

TEST_F(HostLinkTest, FolderThatIsNotPrivateIsRefused) {
    auto window = link_->CreateWindow("TApplication", "Norvik Central");
    const MessageId m = link_->RegisterWindowMessage("m");
    // Widening the folder's permissions makes the link refuse it: creating, finding and
    // registering throw, while posting and IsWindow just return false.
    fs::permissions(folder_, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    EXPECT_THROW(link_->CreateWindow("TfmMain", "x"), HostLinkError);
    EXPECT_THROW(link_->FindWindowByPrefix("TApplication", ""), HostLinkError);
    EXPECT_THROW(link_->RegisterWindowMessage("m"), HostLinkError);
    EXPECT_FALSE(link_->PostMessage(window->Handle(), m, 0, 0));
    EXPECT_FALSE(link_->IsWindow(window->Handle()));
}

TEST(HostLinkDatagramTest, AcceptsOnlyWellFormedDatagramsOfTheSameUser) {
    // Encode and AcceptDatagram are tested without sockets; the last argument is the expected uid,
    // compared with the second credential value.
    const auto good = hostlink::Encode({hostlink::Kind::Send, 0xC001, 3, 77, 42});
    const hostlink::SenderCredentials me{1, 1000};
    const auto decoded = hostlink::AcceptDatagram(good.data(), good.size(), me, 1000);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->kind, hostlink::Kind::Send);
    EXPECT_EQ(decoded->message, 0xC001u);
    EXPECT_EQ(decoded->wParam, 3u);
    EXPECT_EQ(decoded->lParam, 77);
    EXPECT_EQ(decoded->sequence, 42u);

    // Missing credentials, another uid and a datagram one byte short are each refused.
    EXPECT_FALSE(hostlink::AcceptDatagram(good.data(), good.size(), std::nullopt, 1000));
    EXPECT_FALSE(hostlink::AcceptDatagram(good.data(), good.size(),
                                          hostlink::SenderCredentials{1, 0}, 1000));
    EXPECT_FALSE(hostlink::AcceptDatagram(good.data(), good.size() - 1, me, 1000));

    struct Damage {
        std::size_t offset;
        unsigned char value;
    };
    // Each case overwrites one byte of a good datagram, and every result must be refused.
    for (const Damage d :
         {Damage{0, 'X'}, Damage{4, 2}, Damage{5, 0}, Damage{5, 4}, Damage{6, 1}, Damage{13, 1}}) {
        auto bytes = good;
        bytes[d.offset] = d.value;
        EXPECT_FALSE(hostlink::AcceptDatagram(bytes.data(), bytes.size(), me, 1000))
            << "offset " << d.offset;
    }
    // Message number 0 is refused even though the bytes are well formed.
    auto noMessage = hostlink::Encode({hostlink::Kind::Post, 0, 0, 0, 0});
    EXPECT_FALSE(hostlink::AcceptDatagram(noMessage.data(), noMessage.size(), me, 1000));
}

// Counts the entries of /proc/self/fd; the descriptor opened by the iteration is in both counts,
// so comparing two calls cancels it out.
int OpenDescriptors() {
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST(HostLinkDatagramTest, DescriptorsPassedAlongAreClosed) {
    // SO_PASSCRED on the receiving end makes the kernel attach the sender's credentials, which
    // ReceiveDatagram checks against getuid().
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, pair), 0);
    const int on = 1;
    ASSERT_EQ(setsockopt(pair[0], SOL_SOCKET, SO_PASSCRED, &on, sizeof on), 0);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);

    const auto bytes = hostlink::Encode({hostlink::Kind::Post, 0xC000, 1, 2, 0});
    iovec io{const_cast<unsigned char*>(bytes.data()), bytes.size()};
    // An SCM_RIGHTS control message carries both pipe descriptors, so receiving installs new
    // copies of them in this process.
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(2 * sizeof(int))] = {};
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(2 * sizeof(int));
    std::memcpy(CMSG_DATA(c), pipeFds, 2 * sizeof(int));
    ASSERT_EQ(sendmsg(pair[1], &msg, 0), static_cast<ssize_t>(bytes.size()));

    // The count is taken before receiving, so it matches afterwards only if ReceiveDatagram closed
    // the copies it received.
    const int before = OpenDescriptors();
    std::optional<hostlink::Datagram> got;
    ASSERT_TRUE(hostlink::ReceiveDatagram(pair[0], getuid(), got, nullptr, nullptr));
    EXPECT_TRUE(got);  // a well-formed datagram still counts; only the descriptors go
    EXPECT_EQ(OpenDescriptors(), before);
    // Only the original descriptors are closed here.
    for (int fd : {pair[0], pair[1], pipeFds[0], pipeFds[1]}) close(fd);
}

}  // namespace
}  // namespace tn::platform
