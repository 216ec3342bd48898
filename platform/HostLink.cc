/*
 * Provides window-style messaging between processes of one user. Each window is a Unix datagram
 * socket named "<handle>.sock", plus a "<handle>.win" note holding its class name and title, both
 * in a private per-user folder. A handle is the pid shifted left by 8 bits plus a per-process
 * serial. Message names get numbers from 0xC000 up in a "messages" file of "number name" lines,
 * guarded by flock. PostMessage sends a datagram and does not wait for an answer. SendMessage
 * sends from an auto-bound socket with a random sequence number and waits for the Reply with that
 * sequence, which Dispatch sends back after running the handler. Endpoints that refuse a
 * connection are deleted wherever they are met.
 */
#include "platform/HostLink.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "platform/HostLinkDatagram.h"

namespace tn::platform {
namespace {

using hostlink::Datagram;
using hostlink::Kind;

// Registered numbers live in 0xC000..0xFFFF, so at most 16384 names can be registered.
constexpr MessageId kFirstMessage = 0xC000;
constexpr MessageId kLastMessage = 0xFFFF;
// 255 bytes is also the cap on each line of a note.
constexpr std::size_t kMaxName = 255;  // message names, class names, titles
// A message table larger than this is refused as not being one of ours.
constexpr std::size_t kMaxMessagesFile = 1 << 20;
// Bounds how much one Dispatch call does, so a flood of datagrams cannot keep the caller inside
// it. Whatever is left waits for the next call.
constexpr int kDispatchBatch = 64;  // messages handled per Dispatch call

std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Class names and titles are stored one per line: line breaks become blanks and long texts are
// cut, so a note is always two bounded lines.
std::string NoteText(std::string text) {
    // Cutting to 255 bytes comes before replacing line breaks, so the note's two lines stay within
    // the size that FindWindowByPrefix reads.
    if (text.size() > kMaxName) text.resize(kMaxName);
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Reads a small regular file of ours that is not a link; none otherwise.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit) {
    // O_NOFOLLOW refuses a link as the last component. O_NONBLOCK stops the open from hanging on a
    // FIFO, which the regular-file check then rejects.
    Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    // Anything not owned by this user, or larger than the limit, is treated like a missing file.
    if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid() ||
        static_cast<std::size_t>(st.st_size) > limit)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // On end of file or an error the bytes read so far are kept, and the string is shortened
        // to them.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path must leave room for its terminating NUL in sun_path. A longer path is refused
    // rather than cut short.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool ProcessAlive(pid_t pid) {
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to another
    // user.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

uint64_t RandomSequence() {
    static std::atomic<uint64_t> counter{0};
    std::random_device random;
    // Two random 32-bit draws form a 64-bit value, and a per-process counter is XORed in.
    return (static_cast<uint64_t>(random()) << 32) ^ random() ^ ++counter;
}

class UnixHostLink;

class UnixHostWindow : public HostWindow {
  public:
    UnixHostWindow(std::string folder, WindowHandle handle, int socket)
        : folder_(std::move(folder)), handle_(handle), socket_(socket) {}
    // Closing the socket and removing both files makes the window vanish for Probe and
    // FindWindowByPrefix.
    ~UnixHostWindow() override {
        close(socket_);
        unlink(SocketPath().c_str());
        unlink(NotePath().c_str());
    }

    WindowHandle Handle() const override { return handle_; }
    int WaitDescriptor() const override { return socket_; }

    // The class name stays the one stored at creation; only the title changes.
    void SetTitle(const std::string& title) override { WriteNote(className_, title); }

    int Dispatch(const MessageHandler& handler) override {
        int handled = 0;
        const uid_t self = getuid();
        for (int i = 0; i < kDispatchBatch; ++i) {
            std::optional<Datagram> datagram;
            sockaddr_storage from{};
            socklen_t fromLength = 0;
            if (!hostlink::ReceiveDatagram(socket_, self, datagram, &from, &fromLength)) break;
            // An empty result or a stray Reply is skipped and does not count as handled.
            if (!datagram || datagram->kind == Kind::Reply) continue;
            HostMessage message{datagram->message, datagram->wParam, datagram->lParam,
                                datagram->kind == Kind::Send};
            const int64_t result = handler(message);
            ++handled;
            // A Send is answered only when the sender has an address. An unbound sender's address
            // length is just the family field, so there is nowhere to reply.
            if (datagram->kind == Kind::Send && fromLength > sizeof(sa_family_t)) {
                Datagram reply{Kind::Reply, datagram->message, 0, result, datagram->sequence};
                const auto bytes = hostlink::Encode(reply);
                // The sender waits on its own socket; a full queue there loses the answer
                // rather than stopping this window.
                sendto(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&from), fromLength);
            }
        }
        return handled;
    }

    bool WaitForMessage(std::chrono::milliseconds timeout) override {
        pollfd p{socket_, POLLIN, 0};
        int r;
        do {
            // The whole timeout starts again after each EINTR.
            r = poll(&p, 1, static_cast<int>(timeout.count()));
        } while (r < 0 && errno == EINTR);
        return r > 0 && (p.revents & POLLIN) != 0;
    }

    std::string SocketPath() const { return folder_ + "/" + std::to_string(handle_) + ".sock"; }
    std::string NotePath() const { return folder_ + "/" + std::to_string(handle_) + ".win"; }

    // The note of class name and title, replaced atomically so a reader never sees half.
    void WriteNote(const std::string& className, const std::string& title) {
        className_ = className;
        // Writes a fresh temp file with O_EXCL, after deleting any leftover, and then renames it
        // over the note.
        const std::string temp = NotePath() + ".tmp";
        unlink(temp.c_str());
        Fd fd(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd.get() < 0) throw HostLinkError("Cannot create \"" + temp + "\": " + ErrnoText());
        if (!WriteAll(fd.get(), NoteText(className) + "\n" + NoteText(title) + "\n") ||
            rename(temp.c_str(), NotePath().c_str()) != 0) {
            unlink(temp.c_str());
            throw HostLinkError("Cannot write \"" + NotePath() + "\": " + ErrnoText());
        }
    }

  private:
    std::string folder_;
    WindowHandle handle_;
    int socket_;
    std::string className_;
};

class UnixHostLink : public HostLink {
  public:
    explicit UnixHostLink(std::string folder) : folder_(std::move(folder)) {}
    ~UnixHostLink() override {
        if (postSocket_ >= 0) close(postSocket_);
    }

    MessageId RegisterWindowMessage(const std::string& name) override {
        // The table is line-based, "number name", so names containing CR, LF or NUL could not be
        // stored.
        if (name.empty() || name.size() > kMaxName ||
            name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw HostLinkError("Invalid message name \"" + name + "\"");
        return LookUpMessage(name, 0, true, nullptr);
    }

    // Returns an empty name for an unknown number and for any error reading the table.
    std::string MessageName(MessageId message) override {
        std::string found;
        try {
            LookUpMessage(std::string(), message, false, &found);
        } catch (const HostLinkError&) {
            found.clear();
        }
        return found;
    }

    std::unique_ptr<HostWindow> CreateWindow(const std::string& className,
                                             const std::string& title) override {
        EnsureFolder();
        // The serial is shared by every link in the process, so there can be 255 windows per
        // process. The pid must fit in 23 bits so that pid << 8 fits in 31 bits. For example, pid
        // 4242 with serial 3 gives handle 4242·256+3 = 1085955.
        static std::atomic<uint32_t> counter{0};
        const uint32_t serial = ++counter;
        const auto pid = static_cast<uint32_t>(getpid());
        if (serial > 0xFF || pid >= (1u << 23))
            throw HostLinkError("No window handle left for this process");
        const WindowHandle handle = (pid << 8) | serial;

        const int s = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (s < 0) throw HostLinkError("Cannot create a socket: " + ErrnoText());
        // The window owns the socket from here on. If any later step throws, its destructor closes
        // the socket and deletes the files.
        auto window = std::make_unique<UnixHostWindow>(folder_, handle, s);
        const int on = 1;
        if (setsockopt(s, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0)
            throw HostLinkError("Cannot ask for sender credentials: " + ErrnoText());
        // Anything under this handle is left over from an earlier process with our pid.
        unlink(window->SocketPath().c_str());
        // The note is written before the endpoint is bound. A crash between the two leaves a note
        // without a socket, which RemoveOrphanNotes clears up.
        window->WriteNote(className, title);
        sockaddr_un address;
        if (!FillAddress(window->SocketPath(), address))
            throw HostLinkError("The host link folder's path is too long: " + folder_);
        if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw HostLinkError("Cannot create window endpoint: " + ErrnoText());
        // The result is ignored; the folder is already limited to 0700.
        chmod(window->SocketPath().c_str(), 0600);
        return window;
    }

    bool PostMessage(WindowHandle window, MessageId message, uint64_t wParam,
                     int64_t lParam) override {
        if (window == 0 || message == 0 || !FolderUsable()) return false;
        if (postSocket_ < 0) {
            // Made once and then reused. It is never bound, so receivers cannot answer it;
            // Dispatch replies only to Send.
            postSocket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            if (postSocket_ < 0) return false;
        }
        sockaddr_un address;
        if (!FillAddress(SocketPath(window), address)) return false;
        const auto bytes = hostlink::Encode(Datagram{Kind::Post, message, wParam, lParam, 0});
        ssize_t n;
        do {
            n = sendto(postSocket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                       reinterpret_cast<const sockaddr*>(&address), sizeof address);
        } while (n < 0 && errno == EINTR);
        // ECONNREFUSED means the path has no bound socket behind it, so both files of that window
        // are deleted.
        if (n < 0 && errno == ECONNREFUSED) RemoveStale(window);
        // True only when the whole datagram was queued. A full receiver queue (EAGAIN) gives
        // false.
        return n == static_cast<ssize_t>(bytes.size());
    }

    std::optional<int64_t> SendMessage(WindowHandle window, MessageId message, uint64_t wParam,
                                       int64_t lParam, std::chrono::milliseconds timeout) override {
        if (window == 0 || message == 0 || !FolderUsable()) return std::nullopt;
        Fd s(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (s.get() < 0) return std::nullopt;
        const int on = 1;
        if (setsockopt(s.get(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) return std::nullopt;
        // An address of the kernel's choosing, so the receiver can answer.
        sockaddr_un own{};
        own.sun_family = AF_UNIX;
        // Binding with only the family length asks Linux to pick an abstract address itself, and
        // the receiver sees that address as the sender.
        if (bind(s.get(), reinterpret_cast<const sockaddr*>(&own), sizeof(sa_family_t)) != 0)
            return std::nullopt;
        sockaddr_un address;
        if (!FillAddress(SocketPath(window), address)) return std::nullopt;
        const uint64_t sequence = RandomSequence();
        const auto bytes =
            hostlink::Encode(Datagram{Kind::Send, message, wParam, lParam, sequence});
        if (sendto(s.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                   reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
            if (errno == ECONNREFUSED) RemoveStale(window);
            return std::nullopt;
        }
        // The deadline is fixed once, and each poll waits only for the time left. A reply that has
        // not matched by then gives none.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        const uid_t self = getuid();
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() < 0) return std::nullopt;
            pollfd p{s.get(), POLLIN, 0};
            const int r = poll(&p, 1, static_cast<int>(left.count()));
            if (r < 0 && errno != EINTR) return std::nullopt;
            std::optional<Datagram> reply;
            // Drains everything queued. Replies to earlier Sends, or with another message number,
            // are dropped.
            while (hostlink::ReceiveDatagram(s.get(), self, reply, nullptr, nullptr)) {
                if (reply && reply->kind == Kind::Reply && reply->sequence == sequence &&
                    reply->message == message)
                    return reply->lParam;
            }
        }
    }

    bool IsWindow(WindowHandle window) override {
        if (window == 0 || !FolderUsable()) return false;
        return Probe(window);
    }

    WindowHandle FindWindowByPrefix(const std::string& classPrefix,
                                    const std::string& titlePrefix) override {
        EnsureFolder();
        std::vector<WindowHandle> handles;
        std::vector<std::string> notes;
        {
            DIR* dir = opendir(folder_.c_str());
            if (dir == nullptr)
                throw HostLinkError("Cannot list the windows in \"" + folder_ +
                                    "\": " + ErrnoText());
            // Each name is read as a number followed by a suffix. For example, "1085955.sock"
            // counts as a window endpoint, while "messages" and ".tmp" files are skipped.
            while (const dirent* entry = readdir(dir)) {
                const std::string_view name(entry->d_name);
                WindowHandle handle = 0;
                const auto [end, ec] =
                    std::from_chars(name.data(), name.data() + name.size(), handle);
                if (ec != std::errc() || handle == 0 || end == name.data()) continue;
                const std::string_view suffix(
                    end, static_cast<std::size_t>(name.data() + name.size() - end));
                if (suffix == ".sock") handles.push_back(handle);
                if (suffix == ".win") notes.emplace_back(name);
            }
            closedir(dir);
        }
        // Sorted for the binary search in RemoveOrphanNotes, and so that windows are tried from
        // the lowest handle up.
        std::sort(handles.begin(), handles.end());
        RemoveOrphanNotes(notes, handles);
        for (const WindowHandle handle : handles) {
            // The limit is two lines of at most 255 bytes, each with its newline.
            const auto note = ReadOwnFile(NotePath(handle), 2 * kMaxName + 2);
            if (!note) continue;
            const std::size_t nl = note->find('\n');
            if (nl == std::string::npos) continue;
            const std::string_view className(note->data(), nl);
            std::string_view title = std::string_view(*note).substr(nl + 1);
            if (!title.empty() && title.back() == '\n') title.remove_suffix(1);
            if (!StartsWith(className, classPrefix) || !StartsWith(title, titlePrefix)) continue;
            // The first matching handle that still answers is returned. Probe deletes dead ones
            // along the way.
            if (Probe(handle)) return handle;
        }
        return 0;
    }

  private:
    std::string SocketPath(WindowHandle h) const {
        return folder_ + "/" + std::to_string(h) + ".sock";
    }
    std::string NotePath(WindowHandle h) const {
        return folder_ + "/" + std::to_string(h) + ".win";
    }

    // Creates the folder when missing and insists that it is ours alone.
    void EnsureFolder() const {
        // EEXIST is accepted, and lstat then checks what exists there. A link to a folder fails
        // the S_ISDIR test, because lstat does not follow links.
        if (mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
            throw HostLinkError("Cannot create \"" + folder_ + "\": " + ErrnoText());
        struct stat st {};
        if (lstat(folder_.c_str(), &st) != 0)
            throw HostLinkError("Cannot open \"" + folder_ + "\": " + ErrnoText());
        // The folder must belong to this user and give no rights to group or others.
        if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0)
            throw HostLinkError("\"" + folder_ + "\" is not a private folder of this user");
    }

    bool FolderUsable() const {
        try {
            EnsureFolder();
            return true;
        } catch (const HostLinkError&) {
            return false;
        }
    }

    // A live window answers a connection; a dead one's endpoint refuses it and is removed.
    bool Probe(WindowHandle window) {
        sockaddr_un address;
        if (!FillAddress(SocketPath(window), address)) return false;
        Fd s(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (s.get() < 0) return false;
        // Connecting a datagram socket succeeds only when a socket is bound at the path. A file
        // with nothing behind it gives ECONNREFUSED.
        if (connect(s.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        if (errno == ECONNREFUSED) RemoveStale(window);
        return false;
    }

    void RemoveStale(WindowHandle window) {
        unlink(SocketPath(window).c_str());
        unlink(NotePath(window).c_str());
    }

    // Notes without an endpoint whose process has died (a crash between note and endpoint).
    void RemoveOrphanNotes(const std::vector<std::string>& notes,
                           const std::vector<WindowHandle>& handles) {
        for (const auto& note : notes) {
            WindowHandle handle = 0;
            std::from_chars(note.data(), note.data() + note.size(), handle);
            if (std::binary_search(handles.begin(), handles.end(), handle)) continue;
            // handle >> 8 recovers the pid. A note of a live process is kept, since that process
            // may be about to bind its endpoint.
            if (!ProcessAlive(static_cast<pid_t>(handle >> 8)))
                unlink((folder_ + "/" + note).c_str());
        }
    }

    // Finds the name's number (0 when unknown), registering it when `create` and it is new.
    // The table is a file of "number name" lines, read and extended under its lock.
    MessageId LookUpMessage(const std::string& name, MessageId number, bool create,
                            std::string* nameOfNumber) {
        EnsureFolder();
        const std::string path = folder_ + "/messages";
        Fd fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (fd.get() < 0) throw HostLinkError("Cannot open \"" + path + "\": " + ErrnoText());
        // Lookups take a shared lock, while registration takes an exclusive one, so appends from
        // several processes come one at a time. The lock is released when fd closes.
        if (flock(fd.get(), create ? LOCK_EX : LOCK_SH) != 0)
            throw HostLinkError("Cannot lock \"" + path + "\": " + ErrnoText());
        struct stat st {};
        if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid() ||
            static_cast<std::size_t>(st.st_size) > kMaxMessagesFile)
            throw HostLinkError("\"" + path + "\" is not a message table of this user");
        std::string content(static_cast<std::size_t>(st.st_size), '\0');
        if (pread(fd.get(), content.data(), content.size(), 0) !=
            static_cast<ssize_t>(content.size()))
            throw HostLinkError("Cannot read \"" + path + "\": " + ErrnoText());
        // Starting one below 0xC000 makes the first name registered in an empty table get 0xC000.
        MessageId highest = kFirstMessage - 1;
        // The scan notes the highest id seen and the first name found for the requested number,
        // and it matches names ignoring ASCII case.
        const auto found = ScanMessages(content, [&](MessageId id, std::string_view known) {
            highest = std::max(highest, id);
            if (nameOfNumber && id == number && nameOfNumber->empty()) *nameOfNumber = known;
            return !name.empty() && SameNameNoCase(known, name);
        });
        if (found != 0 || !create) return found;
        // Once 0xFFFF is taken, no further names can be registered.
        if (highest >= kLastMessage) throw HostLinkError("No registered message number left");
        const MessageId id = highest + 1;
        // Complete the last line first if a writer was cut short.
        std::string line = (!content.empty() && content.back() != '\n') ? "\n" : "";
        line += std::to_string(id) + " " + name + "\n";
        if (lseek(fd.get(), 0, SEEK_END) < 0 || !WriteAll(fd.get(), line))
            throw HostLinkError("Cannot write \"" + path + "\": " + ErrnoText());
        return id;
    }

    // Calls `match` for every well-formed line; returns the first id it accepts, else 0.
    template <class Match>
    static MessageId ScanMessages(std::string_view content, Match match) {
        MessageId result = 0;
        while (!content.empty()) {
            // A last line without a newline is taken whole.
            const std::size_t nl = std::min(content.find('\n'), content.size());
            const std::string_view line = content.substr(0, nl);
            content.remove_prefix(std::min(nl + 1, content.size()));
            MessageId id = 0;
            const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
            // Lines that do not start with a number in range, followed by one blank, are ignored.
            if (ec != std::errc() || id < kFirstMessage || id > kLastMessage) continue;
            const std::size_t at = static_cast<std::size_t>(end - line.data());
            if (at >= line.size() || line[at] != ' ') continue;
            // The first accepted id is kept, but scanning goes on so that match sees every line
            // and the highest id is complete.
            if (match(id, line.substr(at + 1)) && result == 0) result = id;
        }
        return result;
    }

    std::string folder_;
    int postSocket_ = -1;
};

}  // namespace

// An absolute XDG_RUNTIME_DIR that exists as a folder is used; otherwise a per-user folder under
// /tmp, named with the uid, is used.
std::string HostLinkFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime != nullptr && runtime[0] == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
        return std::string(runtime) + "/TaxNorvik";
    return "/tmp/TaxNorvik-" + std::to_string(getuid());
}

std::unique_ptr<HostLink> CreateSystemHostLink() {
    // The folder is not created here; EnsureFolder creates and checks it on first use.
    return std::make_unique<UnixHostLink>(HostLinkFolder());
}

}  // namespace tn::platform
