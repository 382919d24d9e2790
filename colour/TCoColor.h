// The conversion engine on colour lists: ordered lists of decimal texts, one
// per channel. Callers hand in one list, set its model and convert; afterwards
// all four lists are theirs to take (value semantics: move them out).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pm {

using ColourList = std::vector<std::string>;

class TCoColor {
public:
    ColourList RgbList;
    ColourList HsvList;
    ColourList CmyList;
    ColourList CmykList;

    void SetRgbList(ColourList list) { RgbList = std::move(list); }
    void SetHsvList(ColourList list) { HsvList = std::move(list); }
    void SetCmyList(ColourList list) { CmyList = std::move(list); }
    void SetCmykList(ColourList list) { CmykList = std::move(list); }
    void SetConvertType(std::int32_t type) { ConvertType = type; }
    std::int32_t GetConvertType() const { return ConvertType; }

    // Runs the chain of ConvertType (1 RGB, 2 HSV, 3 CMY, 4 CMYK) and appends
    // the results to the other three lists; any other type does nothing. The
    // input list is read as decimal numbers and left as it is. A text that is
    // not a decimal number throws std::invalid_argument (the callers' fields
    // never supply one).
    void ColorConvert();

private:
    std::int32_t ConvertType = 0;
};

// Reads a colour-list text as a decimal number; throws std::invalid_argument.
long double ReadDecimal(const std::string& text);

}  // namespace pm
