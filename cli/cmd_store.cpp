// templates, colors, counters, where: the window's record stores in the program
// folder (or --dir), through the store operations the window uses.
#include <charconv>
#include <ostream>

#include "cli/pmx_command.h"
#include "io/text_codec.h"
#include "store/record_store.h"

namespace pm::cli {

namespace {

// Only finds the location and creates nothing, unlike stores_for_writing.
store::Location stores(const Call& call) { return StoreLocation(call.folders()); }

// Per-user folders and their empty stores come with the first write.
store::Location stores_for_writing(const Call& call) {
    const Folders folders = call.folders();
    PrepareForWrite(folders);
    return StoreLocation(folders);
}

// The list commands use this to print an empty list rather than load stores that do not exist yet.
bool not_made_yet(const Call& call) { return StoresNotMadeYet(call.folders()); }

// A record position: 0, 1, ... as `list` prints the records.
std::size_t position(const std::string& text) {
    // Base 10 into an unsigned value: "-1" and "3x" are refused, as is a number too large for
    // size_t.
    std::size_t out = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw UsageError("POS must be a record position (0, 1, ...), not '" + ShownInput(text) + "'");
    return out;
}

// The windows drop "|" and control characters as they are typed and stop
// at their length limits; scripts get the same rules as a refusal.
void check_text(std::string_view what, std::string_view text, std::size_t limit) {
    // The checks run in this order: "|" first, then control characters (TidyText changes the text
    // only if it holds any), then the length, counted in characters through CharacterCount rather
    // than in bytes.
    if (text.find('|') != std::string_view::npos) throw Failure(std::string(what) + " must not contain \"|\"");
    if (TidyText(text, false) != text) throw Failure(std::string(what) + " must not contain control characters");
    if (CharacterCount(text) > limit)
        throw Failure(std::string(what) + " is longer than " + std::to_string(limit) + " characters");
}

// Pads with leading zeros to three digits: "7" gives "007" and "42" gives "042"; texts of three or
// more characters are kept as they are.
std::string three_digits(const std::string& v) { return v.size() >= 3 ? v : std::string(3 - v.size(), '0') + v; }

// A JSON number where the field is a decimal number, else a string.
Json json_field(std::string_view text) {
    // "12" becomes the number 12, and "abc" or an empty field stays a string, since JsonInteger
    // gives null for these.
    Json n = JsonInteger(text);
    return n.is_null() ? Json(std::string(text)) : n;
}

// Names the position and the store's record file, and as [[noreturn]] it needs no return after the
// call.
[[noreturn]] void gone(const Call& call, store::Store which, std::size_t pos) {
    throw store::RecordGone("No record at position " + std::to_string(pos) + " in " +
                            stores(call).records(which).string());
}

}  // namespace

// The position is the index in loaded order, the same number that POS takes in replace and delete.
int RunTemplatesList(Call& call) {
    const auto records = not_made_yet(call) ? std::vector<store::TemplateRecord>() : store::LoadTemplates(stores(call));
    if (call.json) {
        Json all = Json::array();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            all.push_back({{"position", i}, {"id", json_field(r.id)}, {"name", r.name}, {"template", r.text}});
        }
        call.out << JsonDump(all) << '\n';
        return kOk;
    }
    // Each record is one tab-separated line of id, name and template text, each passed through
    // ShownField.
    for (const auto& r : records)
        call.out << ShownField(r.id) << '\t' << ShownField(r.name) << '\t' << ShownField(r.text) << '\n';
    return kOk;
}

int RunTemplatesAdd(Call& call) {
    // Only the name goes through check_text; operands[1] is handed to AddTemplate as given.
    check_text("the name", call.operands[0], store::kTemplateNameLimit);
    store::AddTemplate(stores_for_writing(call), call.operands[0], call.operands[1]);
    return kOk;
}

int RunTemplatesReplace(Call& call) {
    // POS is parsed before stores_for_writing, so a bad position throws before any folder is
    // created.
    const std::size_t pos = position(call.operands[0]);
    const auto at = stores_for_writing(call);
    // The record read and the one replaced are the same: no other program
    // changes the file in between.
    const store::StoreLock lock(at, store::Store::Templates);
    const auto records = store::LoadTemplates(at);
    // A position past the end throws RecordGone; with 5 records, POS 5 is gone.
    if (pos >= records.size()) gone(call, store::Store::Templates, pos);
    // The id and name are taken from the stored record, so only the template text changes.
    store::ReplaceTemplate(at, pos, records[pos].id, records[pos].name, call.operands[1]);
    return kOk;
}

int RunTemplatesDelete(Call& call) {
    store::DeleteRecord(stores_for_writing(call), store::Store::Templates, position(call.operands[0]));
    return kOk;
}

int RunTemplatesReindex(Call& call) {
    store::Reindex(stores_for_writing(call), store::Store::Templates);
    return kOk;
}

int RunTemplatesEmpty(Call& call) {
    store::Empty(stores_for_writing(call), store::Store::Templates);
    return kOk;
}

// red, green and blue become JSON numbers when they read as integers ("007" gives 7), while stamp
// always stays a string.
int RunColorsList(Call& call) {
    const auto records = not_made_yet(call) ? std::vector<store::ColourRecord>() : store::LoadColours(stores(call));
    if (call.json) {
        Json all = Json::array();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            all.push_back({{"position", i},
                           {"id", json_field(r.id)},
                           {"name", r.name},
                           {"description", r.description},
                           {"red", json_field(r.r)},
                           {"green", json_field(r.g)},
                           {"blue", json_field(r.b)},
                           {"stamp", r.stamp}});
        }
        call.out << JsonDump(all) << '\n';
        return kOk;
    }
    // The text form leaves out the stamp and puts the description last.
    for (const auto& r : records)
        call.out << ShownField(r.id) << '\t' << ShownField(r.name) << '\t' << ShownField(r.r) << '\t' << ShownField(r.g)
                 << '\t' << ShownField(r.b) << '\t' << ShownField(r.description) << '\n';
    return kOk;
}

int RunColorsAdd(Call& call) {
    // The colour operands begin at index 2, after the name and description, and are converted
    // before the texts are checked, so a bad colour is reported first. lists[0] holds the three
    // components of the first form.
    const ConversionLists lists = ToConversionLists(Convert(ColourOperands(call, 2)));
    check_text("the name", call.operands[0], store::kColourNameLimit);
    check_text("the description", call.operands[1], store::kDescriptionLimit);
    store::AddColour(stores_for_writing(call), call.operands[0], call.operands[1], three_digits(lists[0][0]),
                     three_digits(lists[0][1]), three_digits(lists[0][2]));
    return kOk;
}

int RunColorsReplace(Call& call) {
    const std::size_t pos = position(call.operands[0]);
    // The colour operands begin after POS; the name and description are taken from the record
    // being replaced.
    const ConversionLists lists = ToConversionLists(Convert(ColourOperands(call, 1)));
    const auto at = stores_for_writing(call);
    // The lock covers loading the records, checking the position and replacing, as in
    // RunTemplatesReplace.
    const store::StoreLock lock(at, store::Store::Colors);
    const auto records = store::LoadColours(at);
    if (pos >= records.size()) gone(call, store::Store::Colors, pos);
    const auto& r = records[pos];
    store::ReplaceColour(at, pos, r.id, r.name, r.description, three_digits(lists[0][0]), three_digits(lists[0][1]),
                         three_digits(lists[0][2]));
    return kOk;
}

int RunColorsDelete(Call& call) {
    store::DeleteRecord(stores_for_writing(call), store::Store::Colors, position(call.operands[0]));
    return kOk;
}

int RunColorsReindex(Call& call) {
    store::Reindex(stores_for_writing(call), store::Store::Colors);
    return kOk;
}

int RunColorsEmpty(Call& call) {
    store::Empty(stores_for_writing(call), store::Store::Colors);
    return kOk;
}

// JSON gives the raw path strings, while the text form passes each path through ShownInput with
// kAny.
int RunWhere(Call& call) {
    const Folders f = call.folders();
    if (call.json) {
        call.out << JsonDump(
                        {{"program", f.program.string()}, {"config", f.config.string()}, {"data", f.data.string()}})
                 << '\n';
        return kOk;
    }
    const auto shown = [](const std::filesystem::path& p) { return ShownInput(p.string(), kAny); };
    call.out << "program: " << shown(f.program) << "\nconfig: " << shown(f.config) << "\ndata: " << shown(f.data)
             << '\n';
    return kOk;
}

// Prints the next and total counters of both stores, as nested JSON objects or as four text lines.
int RunCounters(Call& call) {
    const store::Counters c = store::ReadCounters(stores(call));
    if (call.json) {
        call.out << JsonDump({{"templates", {{"next", c.template_next}, {"total", c.template_total}}},
                              {"colors", {{"next", c.custom_next}, {"total", c.custom_total}}}})
                 << '\n';
        return kOk;
    }
    call.out << "templates next " << c.template_next << "\ntemplates total " << c.template_total << "\ncolors next "
             << c.custom_next << "\ncolors total " << c.custom_total << '\n';
    return kOk;
}

}  // namespace pm::cli
