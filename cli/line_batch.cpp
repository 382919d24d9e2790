/*
 * Reads standard input in 64 KiB chunks, splits it into lines and hands each line to a handler
 * that appends its output to a shared pending string. When a line fails, its partial output is cut
 * back and an error line takes its place. pending is written out once it reaches three chunks, and
 * again at the end.
 */
#include "cli/line_batch.h"

#include <istream>
#include <ostream>
#include <vector>

#include "io/json.h"

namespace pm::cli {

int RunLineBatch(Call& call, const LineHandler& handle) {
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> buffer(kChunk);
    std::string carry;  // a line split across two reads
    std::string pending;
    pending.reserve(kChunk * 4);
    std::string reason;
    std::size_t lines = 0, bad = 0;

    auto handle_line = [&](std::string_view line) {
        ++lines;
        // A trailing CR is dropped, so CRLF input gives the same lines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t mark = pending.size();
        if (!handle(line, pending, reason)) {
            ++bad;
            // mark lets the partial output of a failed line be discarded.
            pending.resize(mark);
            if (call.json)
                pending += JsonDump({{"error", reason}});
            else
                pending += "error: " + reason;
        }
        pending += '\n';
    };

    while (call.in && call.out) {
        call.in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(call.in.gcount());
        if (got == 0) break;
        const std::string_view chunk(buffer.data(), got);
        std::size_t pos = 0;
        // Handles every line that ends in this chunk; carry holds the start of a line begun in an
        // earlier chunk.
        for (std::size_t nl; (nl = chunk.find('\n', pos)) != std::string_view::npos; pos = nl + 1) {
            if (carry.empty()) {
                handle_line(chunk.substr(pos, nl - pos));
            } else {
                carry.append(chunk.substr(pos, nl - pos));
                handle_line(carry);
                carry.clear();
            }
        }
        carry.append(chunk.substr(pos));
        if (pending.size() >= kChunk * 3) {
            call.out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
            pending.clear();
        }
    }
    // A read or write error is reported by the caller, as for every command.
    if (call.in.bad() || !call.out) return kFailed;
    // A last line with no newline after it is still handled.
    if (!carry.empty()) handle_line(carry);
    call.out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    // For example, "2 of 10 lines were not colours", reported after all the output has been
    // written.
    if (bad > 0) return call.fail(std::to_string(bad) + " of " + std::to_string(lines) + " lines were not colours");
    return kOk;
}

}  // namespace pm::cli
