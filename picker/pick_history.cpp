/*
 * Reads and writes the short list of recent picks kept in picks.txt beside the settings file.
 * Parsing turns each RRGGBB line into a pixel value with red in the low byte, and AddPick writes
 * those values back as text. The file and memory byte orders therefore differ. AddPick reads,
 * edits and rewrites the list while it holds the file's lock for the whole sequence.
 */
#include "picker/pick_history.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "io/atomic_file.h"
#include "io/file_lock.h"
#include "io/hex_text.h"
#include "io/ini_file.h"
#include "io/program_file.h"

namespace pm {

namespace {

int HexDigit(char c) {
    // Returns -1 for any character that is not a hexadecimal digit in either case.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::filesystem::path PickHistoryFile(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / "picks.txt";
}

std::vector<std::uint32_t> ParsePickHistory(std::string_view text) {
    std::vector<std::uint32_t> out;
    while (!text.empty() && out.size() < kPickHistorySize) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; in that case the remaining text becomes empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        // Blank lines and lines of the wrong length are skipped and do not count toward the limit.
        if (line.size() != 6) continue;
        std::uint32_t rgb = 0;
        bool ok = true;
        for (const char c : line) {
            const int d = HexDigit(c);
            ok = ok && d >= 0;
            // A bad digit still shifts in zero so that the loop finishes; ok then rejects the
            // line.
            rgb = (rgb << 4) | static_cast<std::uint32_t>(d < 0 ? 0 : d);
        }
        if (!ok) continue;
        // Swaps the outer bytes: "FF8000" reads as 0xFF8000 and is stored as 0x0080FF, with red in
        // the low byte.
        out.push_back(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    }
    return out;
}

std::vector<std::uint32_t> LoadPickHistory(const std::filesystem::path& file) {
    const FileContent read = ReadProgramFile(file);
    if (read.status != FileContent::Status::Read) return {};
    return ParsePickHistory(read.content);
}

std::optional<css::Rgb8> LastPick(const std::filesystem::path& file) {
    const std::vector<std::uint32_t> picks = LoadPickHistory(file);
    if (picks.empty()) return std::nullopt;
    const std::uint32_t p = picks.front();
    return css::Rgb8{static_cast<std::uint8_t>(p & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
                     static_cast<std::uint8_t>((p >> 16) & 0xFF)};
}

std::vector<std::uint32_t> AddPick(const std::filesystem::path& file, std::uint32_t pixel) {
    // Only the low 24 bits are kept, so values that differ only in the top byte count as the same
    // colour.
    pixel &= 0xFFFFFFu;
    // The lock lives until the function returns, so it covers the read, the edit and the write.
    const FileLock lock = LockForChange(file);
    std::vector<std::uint32_t> picks = LoadPickHistory(file);
    picks.erase(std::remove(picks.begin(), picks.end(), pixel), picks.end());
    picks.insert(picks.begin(), pixel);
    if (picks.size() > kPickHistorySize) picks.resize(kPickHistorySize);
    std::string text;
    for (const std::uint32_t p : picks) {
        // Shifts 0, 8 and 16 write red, green and blue as two hex digits each, which gives RRGGBB
        // again.
        for (const int shift : {0, 8, 16}) AppendHex(text, (p >> shift) & 0xFF, 2, true);
        text += '\n';
    }
    WriteFileAtomically(file, text);
    return picks;
}

}  // namespace pm
