/*
 * Runs the pmx command line from the command table. Run answers the hidden "__complete" request
 * itself; otherwise it builds a Call and passes the arguments to dispatch. dispatch builds a CLI11
 * subcommand tree from the table rows, parses, rejects extras and wrong operand counts, fills the
 * Call and calls the row's run function. Program help, command help and shell completion are all
 * generated from the same rows. Exceptions become status 1 or 2 through Call::fail and
 * Call::usage. Afterwards Run flushes `out` and turns a read error on `in` or a write error on
 * `out` into status 1.
 */
#include "cli/pmx_app.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/fd_stream.h"
#include "colour/colour_input.h"
#include "colour/css_scheme.h"
#include "io/ini_file.h"
#include "io/text_codec.h"
#include "pigmenta/version.h"
#include "store/palette.h"

namespace pm::cli {

// Only the first failure of a call prints a line; later calls stay silent but still return
// kFailed. So a run that already reported, then meets a stream error at the end of Run, still
// shows a single line.
int Call::fail(std::string_view message) {
    if (!reported) err << "pmx: " << ShownInput(message, std::numeric_limits<std::size_t>::max()) << '\n';
    reported = true;
    return kFailed;
}

// The hint names the command's own help once dispatch has set call.command. For example,
// "templates add" gives "(see pmx templates add --help)"; with no command it points to "pmx
// --help".
int Call::usage(std::string_view message) {
    const std::string see = command.empty() ? "pmx --help" : "pmx " + command + " --help";
    if (!reported)
        err << "pmx: " << ShownInput(message, std::numeric_limits<std::size_t>::max()) << " (see " << see << ")\n";
    reported = true;
    return kUsage;
}

std::filesystem::path Call::folder() const {
    // An empty dir means the executable's folder was not found and no --dir was given; dir_error
    // holds the reason shown here.
    if (dir.empty()) throw Failure("cannot find the program folder (" + dir_error + "); name one with --dir");
    return dir;
}

Folders Call::folders() const {
    // Both branches go through folder(), so an unknown program folder throws Failure here as well.
    return dir_given ? PortableFolders(folder()) : DecideFolders(folder(), ProcessEnvironment());
}

namespace {

// Linear search over the table; group rows such as "colors" are found too, and unknown words give
// nullptr.
const Command* find_row(std::string_view words) {
    for (const auto& c : Commands())
        if (c.words == words) return &c;
    return nullptr;
}

// "colors export" gives "export"; words without a blank come back whole.
std::string_view last_word(std::string_view words) {
    const auto space = words.rfind(' ');
    return space == std::string_view::npos ? words : words.substr(space + 1);
}

// "colors export" gives "colors"; a top-level row gives an empty view, which is what children("")
// matches.
std::string_view parent_words(std::string_view words) {
    const auto space = words.rfind(' ');
    return space == std::string_view::npos ? std::string_view() : words.substr(0, space);
}

// The rows directly under `words` ("" for the top level).
std::vector<const Command*> children(std::string_view words) {
    // Table order is kept, so help and completion list the children in the order the table lists
    // them.
    std::vector<const Command*> out;
    for (const auto& c : Commands())
        if (parent_words(c.words) == words) out.push_back(&c);
    return out;
}

// Only rows with a run function, so group rows are left out of the program help's command list.
std::vector<const Command*> leaves() {
    std::vector<const Command*> out;
    for (const auto& c : Commands())
        if (c.run) out.push_back(&c);
    return out;
}

// A plain substring search of the operand text. "FORMAT V1" matches "TEMPLATE FORMAT V1 ..." but
// not "FORMAT [FILE]" of colors export.
bool mentions(const Command& c, std::string_view word) { return c.operands.find(word) != std::string_view::npos; }

// For example, convert gives "convert FORMAT V1 V2 V3 [V4] [--batch] [--dark] [--json]", and the
// group row templates gives "templates COMMAND ...".
std::string synopsis(const Command& c) {
    std::string s(c.words);
    if (!c.run) return s + " COMMAND ...";
    if (!c.operands.empty()) s.append(" ").append(c.operands);
    for (const auto& o : c.options) {
        s.append(" [").append(o.name);
        if (!o.value.empty()) s.append(" ").append(o.value);
        s.append("]");
    }
    if (c.json) s += " [--json]";
    return s;
}

// Words after words up to 80 columns a line.
std::string wrapped(std::string_view text) {
    std::string out;
    std::size_t column = 0;
    // Words are split at single blanks. Two blanks in a row yield an empty word, which still gets
    // its separating blank, so the double space survives.
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // On the last word find returns npos and the word is the whole rest, so word.size() + 1
        // would pass the end without the min.
        text.remove_prefix(std::min(text.size(), word.size() + 1));
        // The separating blank counts too. At column 75, a 5-letter word needs 75 + 1 + 5 = 81 >
        // 80, so it starts a new line; a word longer than 80 sits alone on its line.
        if (column > 0 && column + 1 + word.size() > 80) {
            out += '\n';
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    // The result always ends in exactly one line break; empty text gives "\n".
    return out + '\n';
}

// The colour formats and their ranges, from the table of formats.
std::string formats_help() {
    // Hexadecimal formats get a hex note. Formats whose used maxima are all equal get one "0..M"
    // range. Others list each channel letter with its own range.
    std::string text = "FORMAT is ";
    const auto& formats = Formats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const FormatInfo& f = formats[i];
        const auto channels = static_cast<std::size_t>(f.channels);
        // With three formats this gives "a (...), b (...) or c (...)".
        if (i > 0) text += i + 1 == formats.size() ? " or " : ", ";
        text.append(f.name).append(" (");
        if (f.hexadecimal) {
            text += "one or two hex digits per channel";
        } else if (std::all_of(f.maxima.begin(), f.maxima.begin() + f.channels,
                               [&](int m) { return m == f.maxima[0]; })) {
            // Only the first f.channels maxima are compared; a four-channel format with one shared
            // range adds ", four values".
            text += "0.." + std::to_string(f.maxima[0]);
            if (channels == 4) text += ", four values";
        } else {
            // One "L 0..M" entry per channel, taking the letter from f.letters at the same index.
            for (std::size_t c = 0; c < channels; ++c)
                text.append(c ? ", " : "").append(1, f.letters[c]).append(" 0..").append(std::to_string(f.maxima[c]));
        }
        text += ")";
    }
    return wrapped(text + ".");
}
constexpr std::string_view kPositions = "POS is the 0-based line of a record, as `list` prints the records.\n";
// Shared by the program help in full; command help only repeats the three codes and refers here.
constexpr std::string_view kStatus =
    "Exit status:\n"
    "  0  all went well\n"
    "  1  the command failed: a bad colour or value, a file error, no record at that\n"
    "     position, the store busy, an error writing the output or reading the input\n"
    "     (convert --batch: any bad line)\n"
    "  2  the command line is wrong: an unknown command or option, a wrong number of\n"
    "     arguments, an empty --dir\n"
    "Every failure writes one line on standard error, beginning \"pmx: \".\n";

// The formats and position notes appear once, and then every leaf command with its synopsis,
// summary and example.
std::string program_help() {
    std::ostringstream out;
    out << "pmx " << kVersion << " - Pigmenta's colour tool for scripts\n\n"
        << "Usage: pmx [--dir DIR] COMMAND [OPERANDS] [OPTIONS]\n"
           "       pmx help COMMAND     (or pmx COMMAND --help)\n\n"
        << formats_help()
        << "The store commands work on the window's files: database/templates.pmr,\n"
           "database/colors.pmr and indexes.ini beside pmx when a file named `portable`\n"
           "lies there, else in ~/.local/share/pigmenta and ~/.config/pigmenta\n"
           "(XDG_DATA_HOME, XDG_CONFIG_HOME); `pmx where` prints them. --dir DIR keeps\n"
           "them all in DIR.\n"
        << kPositions << "\nCommands:\n";
    for (const Command* c : leaves()) {
        out << "  " << synopsis(*c) << "\n      " << c->summary << '\n';
        if (!c->example.empty()) out << "      e.g. " << c->example << '\n';
    }
    out << "\nOptions:\n"
           "  --dir DIR      the folder that holds every file the store commands use\n"
           "  --json         (after a command that offers it) print the result as JSON\n"
           "  -h, --help     this help\n"
           "  --version      print the version\n\n"
        << kStatus;
    return out.str();
}

// A group row lists its direct children. A leaf adds the formats and position notes only when its
// operand text mentions them, then its options, --json and -h.
std::string command_help(const Command& c) {
    std::ostringstream out;
    out << "Usage: pmx " << synopsis(c) << "\n\n" << c.summary << '\n';
    if (!c.run) {
        out << "\nCommands:\n";
        for (const Command* sub : children(c.words))
            out << "  " << synopsis(*sub) << "\n      " << sub->summary << '\n';
    } else {
        if (mentions(c, "FORMAT V1")) out << '\n' << formats_help();  // a colour, not a palette format
        if (mentions(c, "POS")) out << '\n' << kPositions;
        out << "\nOptions:\n";
        for (const auto& o : c.options) {
            std::string name(o.name);
            if (!o.value.empty()) name.append(" ").append(o.value);
            // Pads the name to 13 columns, or to one blank when it is 13 or longer. "--in SPACE"
            // (10) gets three blanks; "--severity S" (12) gets one.
            out << "  " << name << std::string(name.size() < 13 ? 13 - name.size() : 1, ' ') << o.help << '\n';
        }
        if (c.json)
            out << "  --json       print the result as JSON"
                << (c.options.empty() ? "" : " (one object per line for --batch)") << '\n';
        out << "  -h, --help   this help\n";
    }
    if (!c.example.empty()) out << "\nExample: " << c.example << '\n';
    out << "\nExit status: 0 all went well, 1 the command failed, 2 the command line is wrong\n"
           "(see pmx --help).\n";
    return out.str();
}

// ---- completion --------------------------------------------------------------
// `pmx __complete WORD... CURRENT` prints what may come at CURRENT, one per
// line as "word<TAB>description", or ":file" / ":dir" for a path. The shell
// scripts ask it, so commands added to the table complete without changes.

std::string_view operand_at(const Command& c, std::size_t index) {
    // Splits the operand text at single blanks: "NAME DESCRIPTION FORMAT V1 V2 V3 [V4]" gives
    // seven tokens.
    std::vector<std::string_view> tokens;
    std::string_view rest = c.operands;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        tokens.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    if (tokens.empty()) return {};
    // Past the last token, the last one still applies only when it is repeated ("[COMMAND...]");
    // otherwise nothing is offered.
    std::string_view t = index < tokens.size() ? tokens[index] : tokens.back();
    if (index >= tokens.size() && t.find("...") == std::string_view::npos) return {};
    while (!t.empty() && (t.front() == '[')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ']' || t.back() == '.')) t.remove_suffix(1);
    // Brackets and trailing dots are stripped: "[FILE]" becomes "FILE" and "[COMMAND...]" becomes
    // "COMMAND", the names offer_value knows.
    return t;
}

// Walks every word but the last (CURRENT), tracking the command path, the leaf once reached, a
// pending option value, "--" and the operand count. It then prints one of four sets: option
// values, options, subcommands or the value for the next operand.
void complete(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) return;
    const std::string& current = args.back();
    std::string path;
    const Command* leaf = nullptr;
    std::string_view awaited;  // value name of the option before CURRENT
    std::size_t operand = 0;
    bool operands_only = false;
    const auto option_value = [&](std::string_view name) -> std::string_view {
        // --dir is only known before any command word; after that only the leaf's own options
        // count.
        if (!leaf && path.empty() && name == "--dir") return "DIR";
        if (leaf)
            for (const auto& o : leaf->options)
                if (o.name == name) return o.value;
        return {};
    };
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& w = args[i];
        // The word after a value-taking option is its value; it is skipped without counting as an
        // operand or a command word.
        if (!awaited.empty()) {
            awaited = {};
            continue;
        }
        if (!operands_only && w == "--") {
            operands_only = true;
            continue;
        }
        // A lone "-" is not an option, and after "--" nothing is.
        if (!operands_only && w.size() > 1 && w[0] == '-') {
            awaited = option_value(w);
            continue;
        }
        // Once a leaf is reached, every other word is an operand; the count picks the operand name
        // used at the end.
        if (leaf) {
            ++operand;
            continue;
        }
        const std::string words = path.empty() ? w : path + " " + w;
        // A word that extends no known row is ignored, and the path stays where it was.
        if (const Command* row = find_row(words)) {
            path = words;
            if (row->run) leaf = row;
        } else if (path.empty() && w == "help") {
            leaf = find_row("help");
        }
    }
    const auto offer = [&](std::string_view word, std::string_view help) {
        // A prefix match: an empty CURRENT offers everything, and substr clamps when the word is
        // shorter than CURRENT.
        if (word.substr(0, current.size()) == current) out << word << '\t' << help << '\n';
    };
    const auto offer_value = [&](std::string_view value) {
        if (value == "DIR") {
            out << ":dir\n";
        } else if (value == "FILE") {
            out << ":file\n";
        } else if (value == "FORMAT" && leaf && leaf->words == "colors export") {
            for (const auto& f : palette::Formats()) offer(f.name, "palette format");
        } else if (value == "FORMAT") {
            for (const auto& f : Formats()) offer(f.name, "colour format");
        } else if (value == "SPACE") {
            for (const auto& space : css::Spaces()) offer(space.name, "interpolation space");
        } else if (value == "METHOD") {
            for (const auto m : {css::HueMethod::Shorter, css::HueMethod::Longer, css::HueMethod::Increasing,
                                 css::HueMethod::Decreasing})
                offer(css::HueMethodName(m), "hue method");
        } else if (value == "KIND") {
            for (const auto k : {css::SchemeKind::Complementary, css::SchemeKind::Analogous, css::SchemeKind::Triadic,
                                 css::SchemeKind::Split, css::SchemeKind::Tetradic, css::SchemeKind::Monochrome})
                offer(css::SchemeKindName(k), "colour scheme");
        } else if (value == "COMMAND") {
            // Subcommands of the path typed so far, or the top-level commands when the path is
            // just "help".
            for (const Command* c : children(path == "help" ? "" : path)) offer(last_word(c->words), c->summary);
        }
    };
    // A pending option value wins over every other kind of completion.
    if (!awaited.empty()) return offer_value(awaited);
    if (!operands_only && !current.empty() && current[0] == '-') {
        // --dir and --version are offered only before any command word.
        if (!leaf && path.empty()) {
            offer("--dir", "the program folder of the stores");
            offer("--version", "print the version");
        }
        if (leaf) {
            for (const auto& o : leaf->options) offer(o.name, o.help);
            if (leaf->json) offer("--json", "print the result as JSON");
        }
        offer("--help", "show the help");
        return;
    }
    if (!leaf) {
        for (const Command* c : children(path)) offer(last_word(c->words), c->summary);
        return;
    }
    // The help leaf's operands are command words, so completion continues the path instead of
    // using operand_at.
    if (leaf->words == "help") {
        // help takes command words: complete the next word of the path typed so far.
        std::string sub;
        // Collects the words after "help" except CURRENT. "help colors ex" gives sub "colors", and
        // children("colors") filtered by "ex" offers "export".
        for (std::size_t i = 1; i + 1 < args.size(); ++i)
            if (args[i - 1] == "help" || !sub.empty()) sub = sub.empty() ? args[i] : sub + " " + args[i];
        for (const Command* c : children(sub)) offer(last_word(c->words), c->summary);
        return;
    }
    // For example, "colors export" followed by an empty CURRENT reaches operand 0, FORMAT, and
    // offers the palette formats; operand 1 is FILE and prints ":file".
    offer_value(operand_at(*leaf, operand));
}

// ---- parsing -------------------------------------------------------------------

struct Slot {
    // The table row this slot was built from.
    const Command* row = nullptr;
    // The subcommand CLI11 created for the row.
    CLI::App* app = nullptr;
    // Filled by CLI11 with the positional words; words after "--" are appended later.
    std::vector<std::string> operands;
    bool json = false;
    // One string per value option, written by CLI11. A std::map keeps the references valid as more
    // entries are added.
    std::map<std::string, std::string> values;
    // Each option's name and CLI11 handle; count() after parsing tells which were given.
    std::vector<std::pair<std::string, CLI::Option*>> given;
};

// A lone "-" counts as an operand.
bool is_option(const std::string& w) { return w.size() > 1 && w[0] == '-'; }

// An option of some command that takes the next word as its value.
bool takes_value(const std::string& w) {
    // Any command's value option counts, not only the current one's, so the split at "--" below
    // keeps an option's value with it.
    if (w == "--dir") return true;
    for (const auto& row : Commands())
        for (const auto& o : row.options)
            if (o.name == w && !o.value.empty()) return true;
    return false;
}

// Builds the CLI11 tree, parses, reports usage errors, and only then runs the chosen row with a
// filled Call.
int dispatch(Call& call, const std::vector<std::string>& args) {
    CLI::App app("", "pmx");
    app.set_help_flag("-h,--help");
    app.set_version_flag("--version", std::string("pmx ") + kVersion);
    app.allow_extras();
    // At most one subcommand at each level.
    app.require_subcommand(0, 1);
    std::optional<std::string> dir;
    app.add_option("--dir", dir);

    // Only the command trees whose first word is among the arguments: a name
    // that is not there cannot match, and building all of them was most of a
    // short run's own time. With none there (help, an unknown word), all.
    const auto first_word = [](std::string_view words) { return words.substr(0, words.find(' ')); };
    // The first word is compared with every argument, operands included, so an operand that
    // happens to be a command name also builds that tree.
    const auto named = [&](std::string_view words) {
        return std::find(args.begin(), args.end(), first_word(words)) != args.end();
    };
    const bool some =
        std::any_of(Commands().begin(), Commands().end(), [&](const Command& c) { return named(c.words); });
    std::map<std::string, Slot, std::less<>> slots;
    for (const auto& row : Commands()) {
        // A kept row's parent shares its first word, so it is kept too. The table lists group rows
        // before their children, so slots.at finds the parent.
        if (some && !named(row.words)) continue;
        const std::string_view parent = parent_words(row.words);
        CLI::App* under = parent.empty() ? &app : slots.at(std::string(parent)).app;
        Slot& slot = slots[std::string(row.words)];
        slot.row = &row;
        slot.app = under->add_subcommand(std::string(last_word(row.words)));
        slot.app->allow_extras();
        if (!row.run) {
            slot.app->require_subcommand(0, 1);
            continue;
        }
        // Counted here rather than by CLI11, for one message for too many.
        if (row.max > 0)
            slot.app->add_option("operands", slot.operands)->expected(0, CLI::detail::expected_max_vector_size);
        for (const auto& o : row.options) {
            const std::string name(o.name);
            slot.given.emplace_back(
                name, o.value.empty() ? slot.app->add_flag(name) : slot.app->add_option(name, slot.values[name]));
        }
        if (row.json) slot.app->add_flag("--json", slot.json);
    }

    // After "--" every word is an operand, one that starts with "-" too
    // (pmx css -- -webkit-link): kept from CLI11, which would take it for
    // an option or a command, and added to the command's operands.
    std::vector<std::string> before, after;
    {
        bool split = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& w = args[i];
            if (split) {
                after.push_back(w);
                continue;
            }
            if (w == "--") {
                split = true;
                continue;
            }
            before.push_back(w);
            // The value of a value-taking option is copied as is, even "--" or a word starting
            // with "-", so it is not taken for the split.
            if (takes_value(w) && i + 1 < args.size()) before.push_back(args[++i]);
        }
    }
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(before.rbegin(), before.rend());
    // Follows the first parsed subcommand down each level and returns the deepest slot, or nullptr
    // when no command word was parsed.
    const auto deepest = [&]() -> Slot* {
        Slot* found = nullptr;
        for (CLI::App* at = &app; !at->get_subcommands().empty();) {
            at = at->get_subcommands().front();
            for (auto& [words, slot] : slots)
                if (slot.app == at) found = &slot;
        }
        return found;
    };
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        const Slot* s = deepest();
        // "pmx colors --help" shows the colors group help; with no command, the program help.
        call.out << (s ? command_help(*s->row) : program_help());
        return kOk;
    } catch (const CLI::CallForVersion& e) {
        call.out << e.what() << '\n';
        return kOk;
    } catch (const CLI::ArgumentMismatch& e) {
        // "--dir: 1 required TEXT missing" and the like
        const std::string what = e.what();
        if (what.find("required") == std::string::npos) return call.usage(what);
        // The text before the first colon names the option: "--dir: 1 required TEXT missing"
        // becomes "--dir needs a value".
        return call.usage(what.substr(0, what.find(':')) + " needs a value");
    } catch (const CLI::ParseError& e) {
        // Setting the command first makes the hint point to that command's help.
        if (const Slot* s = deepest()) call.command = s->row->words;
        return call.usage(e.what());
    }

    Slot* slot = deepest();
    if (slot) call.command = slot->row->words;
    // Extras: unknown options at any level, unknown commands, too many operands.
    for (CLI::App* at = &app;;) {
        const auto extra = at->remaining();
        if (!extra.empty()) {
            const std::string& first = extra.front();
            if (is_option(first)) return call.usage("unknown option '" + ShownInput(first) + "'");
            if (at == &app) return call.usage("unknown command '" + ShownInput(first) + "'");
            const Command* row = nullptr;
            for (const auto& [words, s] : slots)
                if (s.app == at) row = s.row;
            // A group row with an unknown word gives, for example, "unknown command 'templates
            // foo'".
            if (!row->run)
                return call.usage("unknown command '" + std::string(row->words) + " " + ShownInput(first) + "'");
            // The count covers every leftover word at this level.
            return call.usage(std::string(row->words) + " takes no operands, got " + std::to_string(extra.size()));
        }
        if (at->get_subcommands().empty()) break;
        at = at->get_subcommands().front();
    }
    if (dir) {
        // An explicitly empty --dir is refused instead of falling back to the executable's folder.
        if (dir->empty()) return call.usage("--dir needs a folder, not an empty name");
        call.dir = *dir;
        call.dir_error.clear();
        call.dir_given = true;
    }
    // For example "pmx --dir x" with nothing after it.
    if (!slot) return call.usage("no command given");
    const Command& row = *slot->row;
    if (!row.run) {
        std::string names;
        for (const Command* c : children(row.words))
            names += (names.empty() ? "" : ", ") + std::string(last_word(c->words));
        // For example "templates needs one of: list, add, replace, delete, reindex, empty".
        return call.usage(std::string(row.words) + " needs one of: " + names);
    }
    if (!after.empty() && row.max == 0)
        return call.usage(std::string(row.words) + " takes no operands, got " + std::to_string(after.size()));
    // Words after "--" come after the parsed operands, so "pmx css -- -webkit-link" gives the
    // operands ["-webkit-link"].
    slot->operands.insert(slot->operands.end(), after.begin(), after.end());
    // kAny is the largest size_t, so such rows never exceed it; the upper bound is checked before
    // the lower one.
    if (slot->operands.size() > row.max)
        return call.usage(std::string(row.words) + " takes at most " + std::to_string(row.max) + " operands (" +
                          std::string(row.operands) + "), got " + std::to_string(slot->operands.size()));
    if (slot->operands.size() < row.min)
        return call.usage("missing operands: pmx " + std::string(row.words) + " " + std::string(row.operands));
    call.operands = slot->operands;
    call.json = slot->json;
    // Only options actually given enter call.options, so Call::has tells given from absent.
    for (const auto& [name, option] : slot->given)
        if (option->count() > 0) call.options[name] = slot->values[name];
    // The run function's return value is the status; its exceptions go up to Run.
    return row.run(call);
}

}  // namespace

// Unknown words give an empty string, which RunHelp takes as an unknown command.
std::string HelpText(std::string_view words) {
    if (words.empty()) return program_help();
    const Command* row = find_row(words);
    return row ? command_help(*row) : std::string();
}

int RunHelp(Call& call) {
    std::string words;
    // The operands are joined with blanks: "pmx help colors export" looks up "colors export".
    for (const auto& w : call.operands) words += (words.empty() ? "" : " ") + w;
    const std::string text = HelpText(words);
    if (text.empty()) {
        // Clearing the command makes the hint "(see pmx --help)" instead of naming the help
        // command's own help.
        call.command.clear();
        throw UsageError("unknown command '" + ShownInput(words) + "'");
    }
    call.out << text;
    return kOk;
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const ProgramFolder& folder) {
    // Completion skips parsing, and its status depends only on whether writing the offers
    // succeeded.
    if (!args.empty() && args.front() == "__complete") {
        complete(std::vector<std::string>(args.begin() + 1, args.end()), out);
        out.flush();
        return out ? kOk : kFailed;
    }
    // The fields in order: streams, empty command, operands and options, json false, the program
    // folder and its error, and dir_given false; reported keeps its default false.
    Call call{in, out, err, {}, {}, {}, false, folder.path, folder.error, false};
    int status;
    try {
        status = dispatch(call, args);
    } catch (const UsageError& e) {
        status = call.usage(e.what());
    } catch (const WriteError& e) {
        // Caught ahead of std::exception so the stream's reason, when present, follows the message
        // after ": ".
        status = call.fail(std::string(e.what()) + (e.reason().empty() ? "" : ": " + e.reason()));
    } catch (const std::exception& e) {
        status = call.fail(e.what());
    }
    // The last write and the final flush decide, as for a file.
    out.flush();
    // A read error is reported in preference to a write error. Only a kOk status becomes kFailed,
    // so an earlier status 2 stays, and fail prints nothing if a line was already printed.
    if (in.bad()) {
        call.fail("cannot read input: " + StreamErrorText(in, "read error"));
        status = status == kOk ? kFailed : status;
    } else if (!out) {
        call.fail("cannot write output: " + StreamErrorText(out, "write error"));
        status = status == kOk ? kFailed : status;
    }
    return status;
}

}  // namespace pm::cli
