// The file version of the file's version resource: the fixed record (VS_FIXEDFILEINFO) of
// its root block, recognised by its signature.
#include <windows.h>

#include <vector>

#include "platform/FileVersion.h"
#include "platform/WideText.h"

namespace tn::platform {
namespace {

constexpr DWORD kFixedFileInfoSignature = 0xFEEF04BD;

}  // namespace

std::optional<FileVersion> ReadFileVersion(const std::string& executablePath) {
    const std::wstring path = ToWide(executablePath);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<unsigned char> block(size);
    if (!::GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return std::nullopt;
    void* fixed = nullptr;
    UINT fixedSize = 0;
    if (!::VerQueryValueW(block.data(), L"\\", &fixed, &fixedSize) || !fixed ||
        fixedSize < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    if (info->dwSignature != kFixedFileInfoSignature) return std::nullopt;
    return FileVersion{info->dwFileVersionMS, info->dwFileVersionLS};
}

}  // namespace tn::platform
