// A compound file (the container of .xls documents): version 3, 512-byte sectors, a root
// storage holding named streams.
//
// Only what a writer of small documents needs: every stream is padded to at least 4096 bytes
// so that it lives in regular sectors and no mini stream is needed; the allocation table fits
// in the 109 sectors the header lists (documents up to about 7 MB).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tn::report {

struct TCompoundStream {
    std::string Name;  // ASCII, at most 31 characters
    std::string Bytes;
};

// The bytes of a compound file holding the streams in its root storage. Errors: ETaxError
// for a name that is empty or too long, or a document too large.
std::string BuildCompoundFile(const std::vector<TCompoundStream>& streams);

}  // namespace tn::report
