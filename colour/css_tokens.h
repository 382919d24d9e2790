// CSS text as the browsers cut it into tokens: comments dropped, escapes
// resolved, numbers read with their unit, and every function, parenthesis,
// bracket and brace paired with what closes it. Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm::css {

enum class TokenType : std::uint8_t {
    Ident,
    Function,  // the name followed by "(": the name is in `value`
    AtKeyword,
    Hash,
    String,
    BadString,
    Url,
    BadUrl,
    Delim,  // one character that is none of the others, `text` holds it
    Number,
    Percentage,
    Dimension,  // a number and its unit, the unit in `value`
    Whitespace,
    Cdo,
    Cdc,
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
};

struct Token {
    TokenType type = TokenType::Whitespace;
    bool integer = false;   // a number written without "." or exponent
    double number = 0;      // finite: beyond a double it is the largest double of its sign
    std::string value;      // name, hash, string or unit, escapes resolved
    std::string_view text;  // the token as written (comments inside it excluded)
    // For Function, OpenParen, OpenSquare and OpenCurly: the index of the
    // token that closes it, or the token count when the text ends first
    // (the end of the text closes it, as CSS closes it).
    std::size_t close = 0;
};

// Deeper nesting of functions and blocks than this is refused: a hostile
// text could otherwise make every later stage recurse without bound.
inline constexpr int kMaxNesting = 64;

// Cuts `text` into tokens, replacing the contents of `out` (its storage is
// reused). Never fails on the characters themselves: what CSS calls a parse
// error becomes a Delim, BadString or BadUrl token. Returns false, with a
// one-line reason in `error` when given, only when the nesting is deeper
// than kMaxNesting. Runs in time linear in the text.
bool Tokenize(std::string_view text, std::vector<Token>& out, std::string* error = nullptr);

// The index just after the component value that starts at `i`: after its
// closing token for a function or block, else i + 1; never past the end.
std::size_t ComponentEnd(const std::vector<Token>& tokens, std::size_t i);
// The text of tokens[from, to) as written, comments between them included.
std::string_view TextOf(const std::vector<Token>& tokens, std::size_t from, std::size_t to);

// ASCII case-insensitive comparison with a lower-case keyword, as CSS
// compares keywords.
bool KeywordIs(std::string_view text, std::string_view lower_keyword);

}  // namespace pm::css
