// Record file loading on any bytes: lines, fields and the split/join pair.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/mw_functions.h"
#include "store/record_store.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // SplitLines, ParseTemplates and ParseColours must each give exactly one entry per line.
    const auto lines = pm::store::SplitLines(content);
    const auto templates = pm::store::ParseTemplates(content);
    const auto colours = pm::store::ParseColours(content);
    check(templates.size() == lines.size() && colours.size() == lines.size());

    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bytes += line.size();
        check(line.find_first_of("\r\n") == std::string::npos);
        const auto fields = pm::TMwfunc::SplitString(line, "|");
        // Splitting on "|" and joining again must give back the line, so empty fields are kept:
        // "a||b" gives three fields, one more than its two bars.
        check(pm::TMwfunc::JoinStrings(fields, "|") == line);
        check(fields.size() == static_cast<std::size_t>(std::count(line.begin(), line.end(), '|')) + 1);
        // A template line splits into id, name and the whole rest.
        const auto& t = templates[i];
        // Only the first two bars divide a template line; any later bars stay inside t.text.
        if (fields.size() >= 3) check(t.id + "|" + t.name + "|" + t.text == line);
        if (fields.size() < 3) check(t.text.empty());
        check(colours[i].id == fields[0]);
    }
    // Lines carry no line ends, so their lengths summed can never exceed the input.
    check(bytes <= content.size());
    return 0;
}
