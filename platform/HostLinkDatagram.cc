/*
 * Turns host-link datagrams into their fixed 40-byte form and back, and reads one from a socket.
 * Encode writes each field at a fixed offset in the machine's byte order, and Decode rejects any
 * bytes whose size, tag, version, padding, kind or message differ from that form. ReceiveDatagram
 * takes one datagram off the socket without blocking, collects the kernel's sender credentials
 * from the control data and closes any descriptors passed along. It then hands the bytes to
 * AcceptDatagram, which checks the sender's uid before Decode looks at them.
 */
#include "platform/HostLinkDatagram.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tn::platform::hostlink {
namespace {

constexpr unsigned char kMagic[4] = {'T', 'N', 'H', 'L'};
constexpr unsigned char kVersion = 1;

// memcpy writes at any offset, aligned or not, in the machine's byte order.
template <class T>
void Put(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
T Get(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

std::array<unsigned char, kDatagramSize> Encode(const Datagram& datagram) {
    // Zero-filled, so the padding at bytes 6-7 and 12-15 is zero, as Decode demands.
    std::array<unsigned char, kDatagramSize> bytes{};
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    bytes[4] = kVersion;
    bytes[5] = static_cast<unsigned char>(datagram.kind);
    Put(bytes.data() + 8, datagram.message);
    Put(bytes.data() + 16, datagram.wParam);
    Put(bytes.data() + 24, datagram.lParam);
    Put(bytes.data() + 32, datagram.sequence);
    return bytes;
}

std::optional<Datagram> Decode(const unsigned char* bytes, std::size_t size) {
    if (bytes == nullptr || size != kDatagramSize) return std::nullopt;
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0 || bytes[4] != kVersion) return std::nullopt;
    // Nonzero padding marks the bytes as malformed, even when every field would decode.
    if (bytes[6] != 0 || bytes[7] != 0 || Get<uint32_t>(bytes + 12) != 0) return std::nullopt;
    Datagram datagram;
    switch (bytes[5]) {
        case 1:
            datagram.kind = Kind::Post;
            break;
        case 2:
            datagram.kind = Kind::Send;
            break;
        case 3:
            datagram.kind = Kind::Reply;
            break;
        default:
            return std::nullopt;
    }
    datagram.message = Get<uint32_t>(bytes + 8);
    // Message 0 means none, so it is never delivered.
    if (datagram.message == 0) return std::nullopt;
    datagram.wParam = Get<uint64_t>(bytes + 16);
    datagram.lParam = Get<int64_t>(bytes + 24);
    datagram.sequence = Get<uint64_t>(bytes + 32);
    return datagram;
}

std::optional<Datagram> AcceptDatagram(const unsigned char* bytes, std::size_t size,
                                       const std::optional<SenderCredentials>& sender,
                                       uid_t ownUid) {
    // Missing credentials or another user's uid drop the datagram before its bytes are examined.
    if (!sender || sender->uid != ownUid) return std::nullopt;
    return Decode(bytes, size);
}

bool ReceiveDatagram(int socket, uid_t ownUid, std::optional<Datagram>& accepted,
                     sockaddr_storage* from, socklen_t* fromLength) {
    accepted.reset();
    // One byte larger than a datagram, so a 41-byte datagram arrives whole, is not flagged as
    // truncated, and still fails Decode's size check.
    unsigned char buffer[kDatagramSize + 1];
    // Room for the credentials and a few descriptors a peer might pass along.
    alignas(
        cmsghdr) unsigned char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(16 * sizeof(int))];
    iovec io{buffer, sizeof buffer};
    msghdr msg{};
    msg.msg_name = from;
    msg.msg_namelen = from ? sizeof(sockaddr_storage) : 0;
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n;
    do {
        // With MSG_DONTWAIT an empty queue fails with EAGAIN and the function returns false. Only
        // EINTR is retried. MSG_CMSG_CLOEXEC marks any received descriptors close-on-exec until
        // they are closed below.
        n = recvmsg(socket, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return false;
    if (fromLength) *fromLength = msg.msg_namelen;

    std::optional<SenderCredentials> sender;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_SOCKET) continue;
        // The exact length check keeps a short credentials block from being copied.
        if (c->cmsg_type == SCM_CREDENTIALS && c->cmsg_len == CMSG_LEN(sizeof(ucred))) {
            ucred cred;
            std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
            sender = SenderCredentials{cred.pid, cred.uid};
        } else if (c->cmsg_type == SCM_RIGHTS) {
            // Every descriptor a peer passes is closed at once, so none stays open in this
            // process.
            const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < count; ++i) {
                int fd;
                std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                close(fd);
            }
        }
    }
    // A datagram was taken off the queue, so the result is true, but `accepted` stays empty.
    if ((msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) return true;  // dropped
    accepted = AcceptDatagram(buffer, static_cast<std::size_t>(n), sender, ownUid);
    return true;
}

}  // namespace tn::platform::hostlink
