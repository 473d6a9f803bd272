// The Windows path of a built file for the tests that run under Wine, which reaches Unix paths
// through drive Z:.
#pragma once

#include <string>
#include <string_view>

namespace wine {

inline std::wstring WindowsPath(std::string_view unixPath) {
    std::wstring path(unixPath.begin(), unixPath.end());
    if (!path.empty() && path.front() == L'/') {
        for (wchar_t& c : path)
            if (c == L'/') c = L'\\';
        path.insert(0, L"Z:");
    }
    return path;
}

}  // namespace wine
