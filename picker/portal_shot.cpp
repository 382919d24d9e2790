/*
 * Decides whether a file named by a portal's screenshot answer may be deleted, and deletes it if
 * so. IsPortalScreenshot runs plain path checks first, then filesystem checks, then reads the
 * start of the file; any failure gives false.
 */
#include "picker/portal_shot.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace pm {

namespace {

namespace fs = std::filesystem;

// How each accepted image format starts; '?' matches any byte.
constexpr std::array<std::string_view, 3> kSignatures = {
    std::string_view("\x89PNG\r\n\x1a\n", 8),
    std::string_view("\xFF\xD8\xFF", 3),
    std::string_view("RIFF????WEBP", 12),
};

bool starts_as_image(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    // gcount gives the bytes actually read, so a file shorter than a signature cannot match it.
    const std::string_view got(head, static_cast<std::size_t>(in.gcount()));
    return std::any_of(kSignatures.begin(), kSignatures.end(), [&](std::string_view sig) {
        if (got.size() < sig.size()) return false;
        for (std::size_t i = 0; i < sig.size(); ++i)
            if (sig[i] != '?' && sig[i] != got[i]) return false;
        return true;
    });
}

// `inner` is `outer` or lies below it; both canonical.
bool is_below(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    // Components are compared one by one, so /a/bc is not below /a/b even though its text starts
    // the same way.
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

}  // namespace

bool IsPortalScreenshot(const fs::path& file, const std::vector<fs::path>& folders) {
    if (!file.is_absolute() || !file.has_filename()) return false;
    for (const auto& part : file)
        if (part == "." || part == "..") return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link fails here even when it points to a regular
    // file.
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) || ec) return false;
    const fs::path place = fs::canonical(file.parent_path(), ec);
    if (ec) return false;
    const bool inside = std::any_of(folders.begin(), folders.end(), [&](const fs::path& folder) {
        std::error_code fec;
        // A folder that cannot be made canonical, or an empty one, matches nothing.
        const fs::path f = folder.empty() ? fs::path() : fs::canonical(folder, fec);
        return !fec && !f.empty() && is_below(place, f);
    });
    return inside && starts_as_image(file);
}

bool RemovePortalScreenshot(const fs::path& file, const std::vector<fs::path>& folders) {
    if (!IsPortalScreenshot(file, folders)) return false;
    std::error_code ec;
    // True only when a file was removed without error.
    return fs::remove(file, ec) && !ec;
}

}  // namespace pm
