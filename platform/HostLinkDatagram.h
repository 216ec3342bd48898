// The datagrams of the host link (see HostLink.h) and the check every received one passes.
//
// A datagram is exactly 40 bytes in the machine's byte order (both ends run on one machine):
//   0  "TNHL"          4  version 1        5  kind (1 post, 2 send, 3 reply)   6  0 (2 bytes)
//   8  message (u32)   12 0 (4 bytes)      16 wParam (u64)    24 lParam (i64)  32 sequence (u64)
// A send carries a sequence number that its reply repeats; the reply's lParam is the result.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tn::platform::hostlink {

enum class Kind : uint8_t { Post = 1, Send = 2, Reply = 3 };

struct Datagram {
    Kind kind = Kind::Post;
    uint32_t message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    uint64_t sequence = 0;
};

inline constexpr std::size_t kDatagramSize = 40;

std::array<unsigned char, kDatagramSize> Encode(const Datagram& datagram);

// The datagram, or none when the bytes are not exactly one well-formed datagram.
std::optional<Datagram> Decode(const unsigned char* bytes, std::size_t size);

// Who sent a datagram, as the kernel vouches for it; none when it did not say.
struct SenderCredentials {
    pid_t pid = 0;
    uid_t uid = 0;
};

// The check every received datagram passes: credentials present, of the receiving user, and
// the bytes well formed. Anything else is dropped unread.
std::optional<Datagram> AcceptDatagram(const unsigned char* bytes, std::size_t size,
                                       const std::optional<SenderCredentials>& sender,
                                       uid_t ownUid);

// Reads one datagram from a socket with SO_PASSCRED set, without blocking. Returns false when
// nothing waits. Otherwise `accepted` holds the datagram when it passed AcceptDatagram, and
// `from`/`fromLength` the sender's address. Descriptors passed along are closed at once, and
// truncated datagrams count as malformed.
bool ReceiveDatagram(int socket, uid_t ownUid, std::optional<Datagram>& accepted,
                     sockaddr_storage* from, socklen_t* fromLength);

}  // namespace tn::platform::hostlink
