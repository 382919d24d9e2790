// colors export / import: the custom colours as palette files other
// programs read, and such files added as new custom colours.
#include <ostream>

#include "cli/pmx_command.h"
#include "io/atomic_file.h"
#include "io/text_codec.h"
#include "prefs/message_texts.h"
#include "store/palette.h"
#include "store/record_store.h"

namespace pm::cli {

int RunColorsExport(Call& call) {
    const auto format = palette::FormatNamed(call.operands.at(0));
    if (!format)
        throw UsageError("FORMAT must be " + palette::FormatNameList() + ", not '" + ShownInput(call.operands.at(0)) +
                         "'");
    const std::string content =
        palette::Export(StoresNotMadeYet(call.folders()) ? std::vector<store::ColourRecord>()
                                                         : store::LoadColours(StoreLocation(call.folders())),
                        *format);
    if (call.operands.size() < 2) {
        call.out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return kOk;
    }
    WriteUserFile(call.operands[1], content);
    return kOk;
}

int RunColorsImport(Call& call) {
    const palette::Imported read = palette::ReadFile(call.operands.at(0));
    // One locked store operation for the whole file.
    const Folders folders = call.folders();
    PrepareForWrite(folders);
    store::AddColours(StoreLocation(folders), read.colours);
    if (const std::string summary = ImportSummary(read.colours.size(), read.skipped, read.translucent);
        !summary.empty())
        call.out << summary << '\n';
    return kOk;
}

}  // namespace pm::cli
