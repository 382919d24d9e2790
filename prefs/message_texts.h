// The translatable texts and captions of the program's message boxes, one per
// "dialog-NN" key. Every message box takes its caption and text from here.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace pm {

struct MessageKey {
    std::string_view key;      // "dialog-04"
    std::string_view english;  // "Confirm"
};

// The 18 keys in order, with their built-in English texts.
const std::array<MessageKey, 18>& MessageKeys();

class TMessageTexts {
public:
    TMessageTexts();  // starts with the English texts
    // The current text (UTF-8); an unknown key gives an empty text.
    const std::string& Get(std::string_view key) const;
    void Set(std::string_view key, std::string text);
    void ResetToEnglish();

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// The process-wide table.
TMessageTexts& MessageTexts();

}  // namespace pm
