// Palette files other programs read: the custom colours as a GIMP palette,
// CSS custom properties, JSON or an Adobe Swatch Exchange file, and those
// files (or a plain list of CSS colour texts) read back as new colours.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "colour/css_colour.h"
#include "store/record_store.h"

namespace pm::palette {

enum class Format { Gpl, Css, Json, Ase };

class NotAPalette;
struct Imported;

// Everything the program knows of a palette format, one row a format in the
// order of Format (the order of the file dialogs' filters): the name pmx
// takes, what pmx's help calls it, the file extension, the language key and
// English text of its file dialog filter, the writer of the records, and the
// reader of a content in that format (nothing when the content is not in it;
// NotAPalette when it is, but broken).
struct FormatRow {
    Format format;
    std::string_view name;         // "gpl"
    std::string_view known_as;     // "GIMP"
    std::string_view extension;    // ".gpl"
    std::string_view filter_key;   // "line-13-03"
    std::string_view filter_name;  // "GIMP Palette"
    std::string (*write)(const std::vector<store::ColourRecord>& colours);
    std::optional<Imported> (*read)(std::string_view content);
};
const std::array<FormatRow, 4>& Formats();
const FormatRow& RowOf(Format format);

// "gpl", "css", "json", "ase"; nothing for any other text.
std::optional<Format> FormatNamed(std::string_view name);

// ".gpl", ".css", ".json", ".ase".
std::string_view ExtensionOf(Format format);

// The format names as pmx lists them: "gpl, css, json or ase"; `described`
// adds what each is known as: "gpl (GIMP), css (custom properties), ...".
std::string FormatNameList(bool described = false);

// Where an export is written and in which format: a file name whose
// extension is one of the four (any case) gets that format; a name without
// an extension gets `chosen` (the file dialog's filter) and its extension
// appended; any other name is kept and written as `chosen`.
struct ExportTarget {
    std::string file;
    Format format = Format::Gpl;
};
ExportTarget ExportTargetFor(std::string_view file, Format chosen);

// A record's colour, each channel read by DecimalChannel.
css::Rgb8 ColourOf(const store::ColourRecord& record);
// The reverse: a colour to add, its channels as the store writes them ("007").
store::NewColour NewColourOf(std::string name, std::string description, css::Rgb8 colour);

// The records in file order as a file of `format` (bytes; text is UTF-8).
// Names and descriptions are read as the window shows them (UTF-8, else
// Windows-1252); the colours as ColourOf reads them.
std::string Export(const std::vector<store::ColourRecord>& colours, Format format);

// A CSS custom property name for a colour name: lower case, every run of
// characters other than a-z and 0-9 one "-" ("color" when nothing is left).
std::string Slug(std::string_view name);

// A file Read refuses; the message says why ("not a palette: ...").
class NotAPalette : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What Read found: the colours, how many CSS custom properties it skipped
// because their value is not a colour, and how many colours had an alpha
// below 1, which a custom colour does not keep.
struct Imported {
    std::vector<store::NewColour> colours;
    std::size_t skipped = 0;
    std::size_t translucent = 0;
};

// Reads a palette file, its format told from the content: a GIMP palette,
// an ASE file (RGB, CMYK, Gray and LAB entries, groups in order), a JSON
// array of objects with "name", "description" and "rgb" or "hex", a style
// sheet with custom properties ("--name: colour;", an optional
// "/* description */" after the ";" on its line; comments, rule heads,
// other properties and "!important" as CSS has them; a custom property that
// is not a colour is skipped and counted), or a plain list of CSS colour
// texts, one a line, each optionally followed by a name. Names and
// descriptions come back cleaned for a record as typed names are
// (TidyText: no "|", no control characters, NUL included, line breaks and
// tabs as blanks), at most 50 and 200 characters; an empty name is "Color N", N
// the colour's 1-based place in the file. UTF-16 text (ASE names, the JSON
// escapes of UTF-16 units) is decoded by Utf8FromUtf16. Throws NotAPalette for anything
// else, or a file without colours.
Imported Read(std::string_view content);

// A file ReadFile cannot read; the message names it and says why.
class CannotRead : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most ReadFile reads.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Reads the palette file at `file` and then its content as Read does. Only
// a regular file or a FIFO is read (a FIFO without a writer reads as
// empty), and at most kMaxFileBytes. Throws CannotRead ("cannot read
// 'FILE': " and the system's reason, "not a regular file" or "larger than
// 64 MiB"), or NotAPalette ("FILE: not a palette: ..."); FILE is quoted by
// ShownInput.
Imported ReadFile(const std::filesystem::path& file);

}  // namespace pm::palette
