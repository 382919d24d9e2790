// What one pmx command is (a row of the command table) and what its run
// function gets (a Call): operands, options, streams, the program folder and
// the two ways to fail.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "colour/colour_input.h"
#include "colour/css_colour.h"
#include "io/json.h"
#include "io/user_folders.h"

namespace pm::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;  // the command ran and failed
inline constexpr int kUsage = 2;   // the command line itself is wrong

inline constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// Thrown by a run function to fail with status 1; the text is the message.
// Any other std::exception fails the same way.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown to fail with status 2 (the command line is wrong).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Call {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    std::string command;                                      // the command words, "templates add"
    std::vector<std::string> operands;                        // as typed
    std::map<std::string, std::string, std::less<>> options;  // given options: "--batch" -> "", "--out" -> value
    bool json = false;                                        // --json was given
    std::string dir;                                          // program folder ("" when unknown)
    std::string dir_error;                                    // why it is unknown
    bool dir_given = false;                                   // --dir: every file lives in that folder
    bool reported = false;                                    // a failure line was printed

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    // Prints "pmx: MESSAGE" and returns kFailed. Quote user input through
    // ShownInput (io/text_codec.h); the line is escaped again anyway.
    int fail(std::string_view message);
    // Prints "pmx: MESSAGE (see pmx COMMAND --help)" and returns kUsage.
    int usage(std::string_view message);
    // The program folder (--dir or the executable's); throws Failure when unknown.
    std::filesystem::path folder() const;
    // Where the files are: all in --dir, else as the window decides them.
    Folders folders() const;
};

// An option of a command: a flag when `value` is empty, otherwise it takes a
// value named `value` in help ("FILE", "DIR" and "FORMAT" also tell completion
// what to offer).
struct Option {
    std::string_view name;  // "--batch"
    std::string_view value;
    std::string_view help;
};

struct Command {
    std::string_view words;     // "templates add"; a group row ("templates") has no run
    std::string_view operands;  // for help and completion: "NAME TEXT", "[V4]" optional, "V..." repeated
    std::size_t min = 0;        // operand counts; outside them is status 2 (kAny: no upper bound)
    std::size_t max = 0;
    std::string_view summary;  // one sentence for help
    std::string_view example;  // a whole command line, "" for none
    std::vector<Option> options;
    bool json = false;  // offers --json
    int (*run)(Call&) = nullptr;
};

// FORMAT V1 V2 V3 [V4] from call.operands[first..]: a wrong number of values
// throws UsageError; an unknown format or a value that is not a channel value
// throws Failure ("bad colour: ...").
ColourInput ColourOperands(const Call& call, std::size_t first);

// A CSS colour text, the operands from `first` on joined by blanks, read
// with the command's --dark; a text that is not a colour throws Failure
// ("bad colour: ...").
css::Rgb8 CssColour(const Call& call, std::size_t first);

// A CSS colour text, the operands from `first` on joined by blanks, as the
// RGB input of a conversion (as the Web Colors window's paste field reads
// it); a text that is not a colour throws Failure ("bad colour: ...").
ColourInput CssOperand(const Call& call, std::size_t first);

// One CSS colour text as the exact colour it names (alpha included); a text
// that is not a colour throws Failure ("bad colour: ...").
css::Colour CssExact(std::string_view text);

// The nine forms of `colour` as the JSON object of pmx css --json; with an
// alpha below 1 the forms show it and "alpha" holds it.
Json FormsJson(css::Rgb8 colour, double alpha = 1);

// The command table (cli/pmx_commands.cpp).
const std::vector<Command>& Commands();

}  // namespace pm::cli
