// Palette import on any bytes, then every export of what it read imported
// again: the same colours come back, and names where the format keeps them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "io/text_codec.h"
#include "store/palette.h"
#include "store/record_store.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// True when the text holds none of "|", CR, LF or NUL; the four-character string_view is needed so
// the NUL counts as one of the characters instead of ending the set.
bool clean_field(const std::string& text) {
    return text.find_first_of(std::string_view("|\r\n\0", 4)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pm::palette::Format;
    pm::palette::Imported first;
    try {
        // A refused input throws NotAPalette, whose reason must fit on one line; anything else
        // Read throws escapes and ends the run like a failed check.
        first = pm::palette::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const pm::palette::NotAPalette& e) {
        check(std::string_view(e.what()).find('\n') == std::string_view::npos);
        return 0;
    }
    // An accepted input must yield at least one colour, each with a non-empty name and name and
    // description within the store's character limits.
    check(!first.colours.empty());
    std::vector<pm::store::ColourRecord> records;
    for (const auto& c : first.colours) {
        check(clean_field(c.name) && clean_field(c.description) && !c.name.empty());
        check(pm::CharacterCount(c.name) <= pm::store::kColourNameLimit);
        check(pm::CharacterCount(c.description) <= pm::store::kDescriptionLimit);
        // Each record's id is its position written in decimal ("0", "1", ...), so ids are unique
        // and follow the import order.
        records.push_back({std::to_string(records.size()), c.name, c.description, c.r, c.g, c.b, ""});
    }
    for (const Format format : {Format::Gpl, Format::Css, Format::Json, Format::Ase}) {
        // This Read is not in a try block, so an export that fails to import again ends the run.
        const auto back = pm::palette::Read(pm::palette::Export(records, format));
        // Every format must bring back all colours, none skipped and in the same order, with the
        // same red, green and blue.
        check(back.skipped == 0 && back.colours.size() == first.colours.size());
        for (std::size_t i = 0; i < back.colours.size(); ++i) {
            const auto& a = first.colours[i];
            const auto& b = back.colours[i];
            check(a.r == b.r && a.g == b.g && a.b == b.b);
            // Names are checked only for JSON and ASE, and descriptions only for JSON, each
            // against the DisplayText form of the first read rather than its raw text.
            if (format == Format::Json || format == Format::Ase) check(b.name == pm::DisplayText(a.name));
            if (format == Format::Json) check(b.description == pm::DisplayText(a.description));
        }
    }
    return 0;
}
