// The command table of pmx.
//
// To add a command: write `int RunThing(Call&)` in a cli/cmd_*.cpp file of its
// own (add it to cli/CMakeLists.txt), declare it below and add a row:
//   {"words", "OPERANDS", min, max, "One sentence for help.", "pmx words example",
//    {{"--flag", "", "what it does"}, {"--out", "FILE", "what it does"}}, json, RunThing}
// - words: "css", or "colors export" (the group row "colors" must exist).
// - OPERANDS shows in help; FORMAT, FILE, DIR and COMMAND also choose what
//   shell completion offers. A count outside min..max (kAny: no limit) is
//   status 2 before the run function is called.
// - json true adds --json: print one JSON document (cli/json.h) when call.json.
// - Status: return kOk; throw Failure (or any std::exception: store errors)
//   for 1, UsageError for 2, or return call.fail(...) / call.usage(...). Quote
//   input through ShownInput (io/text_codec.h). Print only to call.out:
//   write and read errors are checked after the run function returns.
// - Help (pmx --help, pmx help words, pmx words --help) and completion come
//   from the row; describe the command in docs/man/pmx.1.in too (a test checks).
#include <string>

#include "cli/pmx_command.h"
#include "store/palette.h"

namespace pm::cli {

int RunHelp(Call&);
int RunConvert(Call&);
int RunNotations(Call&);
int RunExpand(Call&);
int RunTemplatesList(Call&);
int RunTemplatesAdd(Call&);
int RunTemplatesReplace(Call&);
int RunTemplatesDelete(Call&);
int RunTemplatesReindex(Call&);
int RunTemplatesEmpty(Call&);
int RunColorsList(Call&);
int RunColorsAdd(Call&);
int RunColorsReplace(Call&);
int RunColorsDelete(Call&);
int RunColorsReindex(Call&);
int RunColorsEmpty(Call&);
int RunColorsExport(Call&);
int RunColorsImport(Call&);
int RunCounters(Call&);
int RunWhere(Call&);
int RunCss(Call&);
int RunContrast(Call&);
int RunPick(Call&);
int RunVision(Call&);
int RunColorsCheck(Call&);
int RunSteps(Call&);
int RunScheme(Call&);

namespace {

// The palette formats as the table of formats names them.
std::string_view ExportSummary() {
    static const std::string text =
        "Writes every custom colour in file order as a palette: " + palette::FormatNameList(true) +
        ", to FILE or standard output.";
    return text;
}

}  // namespace

const std::vector<Command>& Commands() {
    // clang-format off
    static const std::vector<Command> table{
        {"convert", "FORMAT V1 V2 V3 [V4]", 0, kAny,
         "Converts a colour to RGB [dec], RGB [hex], HSV, CMY and CMYK; FORMAT css takes one CSS colour text.",
         "pmx convert rgb 255 128 0",
         {{"--batch", "", "convert each line FORMAT V1 V2 V3 [V4] of standard input to a line R,G,B;RR,GG,BB;H,S,V;C,M,Y;C,M,Y,K"},
          {"--dark", "", "read light-dark(A, B) in a css TEXT as B, the dark scheme's colour"}},
         true, RunConvert},
        {"notations", "FORMAT V1 V2 V3 [V4]", 1, kAny, "Writes the colour in the six programming notations.",
         "pmx notations rgb 255 128 0", {}, true, RunNotations},
        {"expand", "TEMPLATE FORMAT V1 V2 V3 [V4]", 2, kAny, "Expands a template for the colour.",
         "pmx expand 'rgb(%r, %g, %b) #%R%G%B' hsv 30 100 255", {}, true, RunExpand},
        {"templates", "", 0, 0, "Lists and changes the stored templates.", "", {}, false, nullptr},
        {"templates list", "", 0, 0, "Lists the templates: id, name and template, one per line.",
         "pmx templates list", {}, true, RunTemplatesList},
        {"templates add", "NAME TEXT", 2, 2, "Adds a template.", "pmx --dir ~/pigmenta templates add Hash '#%R%G%B'",
         {}, false, RunTemplatesAdd},
        {"templates replace", "POS TEXT", 2, 2, "Replaces the text of the template at POS.",
         "pmx templates replace 0 '#%R%G%B'", {}, false, RunTemplatesReplace},
        {"templates delete", "POS", 1, 1, "Deletes the template at POS.", "pmx templates delete 0", {}, false,
         RunTemplatesDelete},
        {"templates reindex", "", 0, 0, "Numbers the templates' ids 1, 2, 3, ... in file order.",
         "pmx templates reindex", {}, false, RunTemplatesReindex},
        {"templates empty", "", 0, 0, "Deletes every template.", "pmx templates empty", {}, false, RunTemplatesEmpty},
        {"colors", "", 0, 0, "Lists and changes the stored custom colours.", "", {}, false, nullptr},
        {"colors list", "", 0, 0,
         "Lists the custom colours: id, name, red, green, blue and description, one per line.", "pmx colors list", {},
         true, RunColorsList},
        {"colors add", "NAME DESCRIPTION FORMAT V1 V2 V3 [V4]", 3, kAny, "Adds a custom colour.",
         "pmx colors add Sky 'Page header' rgb 135 206 235", {}, false, RunColorsAdd},
        {"colors replace", "POS FORMAT V1 V2 V3 [V4]", 2, kAny, "Replaces the colour of the custom colour at POS.",
         "pmx colors replace 0 hsv 30 100 255", {}, false, RunColorsReplace},
        {"colors delete", "POS", 1, 1, "Deletes the custom colour at POS.", "pmx colors delete 0", {}, false,
         RunColorsDelete},
        {"colors reindex", "", 0, 0, "Numbers the custom colours' ids 1, 2, 3, ... in file order.",
         "pmx colors reindex", {}, false, RunColorsReindex},
        {"colors empty", "", 0, 0, "Deletes every custom colour.", "pmx colors empty", {}, false, RunColorsEmpty},
        {"colors check", "", 0, 0,
         "Lists the pairs of custom colours that people with a colour-vision anomaly may confuse: type, the two "
         "positions and their OKLab distance (x100) as they see them, tab-separated.",
         "pmx colors check --severity 0.8",
         {{"--severity", "S", "how strong the anomaly is, 0 to 1 (default 1)"}}, true, RunColorsCheck},
        {"colors export", "FORMAT [FILE]", 1, 2,
         ExportSummary(),
         "pmx colors export gpl ~/.config/GIMP/palettes/pigmenta.gpl", {}, false, RunColorsExport},
        {"colors import", "FILE", 1, 1,
         "Adds every colour of a palette file (GIMP, ASE, JSON, CSS custom properties or one CSS colour text a "
         "line, optionally followed by a name) as a new custom colour, all or none. Custom properties that are "
         "not colours are skipped and counted; an alpha below 1 is dropped and counted. Reads at most 64 MiB, and "
         "only a file or a pipe.",
         "pmx colors import swatches.ase", {}, false, RunColorsImport},
        {"css", "TEXT", 0, kAny,
         "Writes a CSS colour text (hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), "
         "color-mix(), relative colours, light-dark(), CSS math, a name) as hex, rgb, hsl, hwb, lab, lch, oklab, "
         "oklch and its colour name; a text that starts with - goes after --.",
         "pmx css 'oklch(0.7 0.15 50)'",
         {{"--batch", "", "read one colour text per line of standard input and write its nine forms joined by ;"},
          {"--dark", "", "read light-dark(A, B) as B, the dark scheme's colour"}},
         true, RunCss},
        {"steps", "A B N", 3, 3,
         "Writes the N colours (2 to 256) from CSS colour A to B at equal steps of CSS's interpolation in a space "
         "(default oklab), gamut-mapped to sRGB, one #rrggbb a line.",
         "pmx steps '#ff8000' navy 5 --in oklch --hue longer",
         {{"--in", "SPACE", "interpolate in srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, lab, oklab, "
                            "xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch"},
          {"--hue", "METHOD", "the hue arc of a polar space: shorter (default), longer, increasing or decreasing"},
          {"--css", "", "write a linear-gradient() from A to B in the space and, on the next line, the steps as a "
                        "fallback list"}},
         true, RunSteps},
        {"scheme", "COLOR KIND", 2, 2,
         "Writes the colour scheme of a CSS colour on its OKLCH lightness, chroma and hue, gamut-mapped to sRGB, one "
         "#rrggbb a line. KIND: complementary, analogous, triadic, split, tetradic or monochrome.",
         "pmx scheme rebeccapurple triadic", {}, true, RunScheme},
        {"contrast", "A B", 2, 2,
         "Writes the WCAG contrast ratio of two CSS colour texts (rounded down) and its AA and AAA verdicts for "
         "normal and large text.",
         "pmx contrast '#777' white",
         {{"--suggest", "", "also write the colour nearest to A in OKLCH lightness that passes AA normal against B"},
          {"--apca", "", "also write the APCA lightness contrast (0.0.98G-4g) of text A on background B"}},
         true, RunContrast},
        {"vision", "COLOR", 0, kAny,
         "Writes a CSS colour text as people with protanopia, deuteranopia, tritanopia (or, with --severity, the "
         "anomalies) and achromatopsia see it.",
         "pmx vision '#3366cc' --severity 0.6",
         {{"--severity", "S", "how strong the anomaly is, 0 (normal vision) to 1 (the default: dichromacy)"},
          {"--batch", "", "read one colour text per line of standard input and write #protan;#deutan;#tritan;#achroma"}},
         true, RunVision},
        {"pick", "", 0, 0,
         "Picks a colour from the screen with the program's picker and writes it as convert does; Escape or a "
         "right click cancels (status 1).",
         "pmx pick --template '#%R%G%B'",
         {{"--copy", "", "also copy the colour as the picker's \"copy after picking\" setting says"},
          {"--template", "TEXT", "write this template expanded for the colour instead"}},
         true, RunPick},
        {"counters", "", 0, 0, "Writes the next id and the total of both stores.", "pmx counters", {}, true,
         RunCounters},
        {"where", "", 0, 0,
         "Writes the folders pmx and the window use: program (languages, help), config (settings.ini, "
         "workspace.ini, indexes.ini) and data (database/).",
         "pmx where", {}, true, RunWhere},
        {"help", "[COMMAND...]", 0, kAny, "Shows the help of pmx or of a command.", "pmx help convert", {}, false,
         RunHelp},
    };
    // clang-format on
    return table;
}

}  // namespace pm::cli
