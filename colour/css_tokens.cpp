/*
 * Splits CSS text into tokens by CSS Syntax's tokenizer rules and records, for each function or
 * bracket, the index of the token that closes it. Tokenize drives a Tokenizer, which walks the
 * text with a single cursor, skips comments before each token and picks a reader by the first
 * character. Each token's text is the span of the input it was read from. ComponentEnd and TextOf
 * depend on the close indices that Tokenize fills in, and KeywordIs compares names
 * case-insensitively in ASCII.
 */
#include "colour/css_tokens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "io/hex_text.h"
#include "io/text_codec.h"

namespace pm::css {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return HexDigitValue(c) >= 0; }
// \r and \f count as newlines, as CSS's preprocessing makes them.
bool is_newline(char c) { return c == '\n' || c == '\r' || c == '\f'; }
bool is_space(char c) { return c == ' ' || c == '\t' || is_newline(c); }
// NUL counts as the U+FFFD that CSS puts in its place.
bool is_name_start(char c) {
    // Every byte of 0x80 or above counts, so each byte of a non-ASCII UTF-8 character (lead and
    // continuation) is a name character.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '\0' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool is_name(char c) { return is_name_start(c) || is_digit(c) || c == '-'; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Each reader consumes at least one byte, so every call to next moves the cursor i_ forward.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view s) : s_(s) {}

    // Fills `t` with the next token; false at the end of the text.
    bool next(Token& t) {
        skip_comments();
        if (i_ >= s_.size()) return false;
        const std::size_t start = i_;
        // Tokenize reuses Token objects from earlier calls, so every field a reader may leave
        // unset is reset here.
        t.value.clear();
        t.integer = false;
        t.number = 0;
        t.close = 0;
        read(t);
        t.text = s_.substr(start, i_ - start);
        return true;
    }

private:
    // Past the end this reads as NUL, which is_name_start accepts, so tests where NUL would matter
    // check has() first.
    char at(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
    bool has(std::size_t k) const { return k < s_.size(); }

    void skip_comments() {
        // An unterminated comment runs to the end of the text.
        while (i_ + 1 < s_.size() && s_[i_] == '/' && s_[i_ + 1] == '*') {
            const auto end = s_.find("*/", i_ + 2);
            i_ = end == std::string_view::npos ? s_.size() : end + 2;
        }
    }

    // A backslash as the last byte counts as a valid escape, because at() gives NUL rather than a
    // newline; read_escape then yields U+FFFD.
    bool valid_escape(std::size_t k) const { return has(k) && s_[k] == '\\' && !is_newline(at(k + 1)); }
    bool starts_ident(std::size_t k) const {
        if (!has(k)) return false;
        const char c = s_[k];
        // A minus starts an identifier when it is followed by a name start, a second minus or an
        // escape: "--x" and "-a" do, "-)" does not.
        if (c == '-') return (has(k + 1) && (is_name_start(s_[k + 1]) || s_[k + 1] == '-')) || valid_escape(k + 1);
        if (is_name_start(c)) return true;
        return valid_escape(k);
    }
    bool starts_number(std::size_t k) const {
        if (!has(k)) return false;
        char c = s_[k];
        // The sign is optional: "+.5" and "-3" start numbers, "-.x" does not.
        if (c == '+' || c == '-') c = at(++k);
        if (is_digit(c)) return true;
        return c == '.' && has(k + 1) && is_digit(s_[k + 1]);
    }

    // After the backslash: one escaped code point into `out`.
    void read_escape(std::string& out) {
        if (!has(i_)) {
            AppendUtf8(out, kReplacement);
            return;
        }
        // Takes at most 6 hex digits and consumes one following blank, so "\41 b" gives "Ab" with
        // the space consumed.
        if (is_hex(s_[i_])) {
            char32_t cp = 0;
            for (int n = 0; n < 6 && has(i_) && is_hex(s_[i_]); ++n, ++i_)
                cp = cp * 16 + static_cast<char32_t>(HexDigitValue(s_[i_]));
            if (has(i_) && is_space(s_[i_])) {
                // "\r\n" counts as one blank.
                if (s_[i_] == '\r' && at(i_ + 1) == '\n') ++i_;
                ++i_;
            }
            // Zero, surrogates and values above 0x10FFFF become U+FFFD.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
            AppendUtf8(out, cp);
            return;
        }
        // The escaped character as it stands, a whole UTF-8 sequence.
        out += s_[i_++];
        while (has(i_) && (static_cast<unsigned char>(s_[i_]) & 0xC0) == 0x80) out += s_[i_++];
    }

    void read_name(std::string& out) {
        for (;;) {
            if (has(i_) && s_[i_] == '\0') {
                AppendUtf8(out, kReplacement);
                ++i_;
            } else if (has(i_) && is_name(s_[i_])) {
                out += s_[i_++];
            } else if (valid_escape(i_)) {
                ++i_;
                read_escape(out);
            } else {
                return;
            }
        }
    }

    // The fraction is taken only when a digit follows the dot, and the exponent only when a digit
    // follows e and its optional sign. So "3." reads 3 and leaves a dot delim, and "1e" reads 1
    // with "e" as its unit. The minus stays in the slice given to from_chars.
    void read_number(Token& t) {
        std::size_t k = i_;
        if (s_[k] == '+') ++k;  // from_chars takes no plus sign
        const std::size_t from = k;
        if (s_[k] == '-') ++k;
        bool integer = true;
        while (is_digit(at(k))) ++k;
        if (at(k) == '.' && is_digit(at(k + 1))) {
            integer = false;
            k += 2;
            while (is_digit(at(k))) ++k;
        }
        if (at(k) == 'e' || at(k) == 'E') {
            std::size_t e = k + 1;
            if (at(e) == '+' || at(e) == '-') ++e;
            if (is_digit(at(e))) {
                integer = false;
                k = e;
                while (is_digit(at(k))) ++k;
            }
        }
        t.integer = integer;
        t.number = to_double(s_.substr(from, k - from));
        i_ = k;
    }

    // Beyond a double's range a literal is the largest double of its sign
    // (too small: zero of its sign), as browsers clamp it.
    static double to_double(std::string_view digits) {
        double v = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (r.ec != std::errc::result_out_of_range) return v;
        const bool negative = digits.front() == '-';
        bool large = true;
        // read_number includes an e only when a digit follows it (after an optional sign), so e+1
        // is always in range.
        if (const auto e = digits.find_first_of("eE"); e != std::string_view::npos) large = digits[e + 1] != '-';
        const double m = large ? std::numeric_limits<double>::max() : 0.0;
        return negative ? -m : m;
    }

    // "10px" becomes a Dimension with value "px", "10%" a Percentage, and "10" a Number.
    void read_numeric(Token& t) {
        read_number(t);
        if (starts_ident(i_)) {
            t.type = TokenType::Dimension;
            read_name(t.value);
        } else if (at(i_) == '%') {
            ++i_;
            t.type = TokenType::Percentage;
        } else {
            t.type = TokenType::Number;
        }
    }

    void read_ident_like(Token& t) {
        read_name(t.value);
        if (at(i_) != '(') {
            t.type = TokenType::Ident;
            return;
        }
        ++i_;
        // When a quote follows url( and any blanks, this is an ordinary function; the cursor stays
        // just after the parenthesis, so the blanks come out as a whitespace token.
        if (KeywordIs(t.value, "url")) {
            std::size_t k = i_;
            while (is_space(at(k))) ++k;
            if (has(k) && (s_[k] == '"' || s_[k] == '\'')) {
                t.type = TokenType::Function;
                return;
            }
            read_url(t);
            return;
        }
        t.type = TokenType::Function;
    }

    void read_url(Token& t) {
        // Clears the value, which still holds the name "url".
        t.value.clear();
        while (is_space(at(i_))) ++i_;
        for (;;) {
            // Reaching the end of the text still gives a Url token.
            if (!has(i_)) {
                t.type = TokenType::Url;
                return;
            }
            const char c = s_[i_];
            if (c == ')') {
                ++i_;
                t.type = TokenType::Url;
                return;
            }
            if (is_space(c)) {
                while (is_space(at(i_))) ++i_;
                if (!has(i_) || s_[i_] == ')') {
                    if (has(i_)) ++i_;
                    t.type = TokenType::Url;
                    return;
                }
                // Blanks that are not followed by ")" make the url bad, as in "url(a b)".
                return bad_url(t);
            }
            if (c == '"' || c == '\'' || c == '(' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return bad_url(t);
            if (c == '\\') {
                if (!valid_escape(i_)) return bad_url(t);
                ++i_;
                read_escape(t.value);
                continue;
            }
            t.value += c;
            ++i_;
        }
    }
    // Skips through the first unescaped ")", so "\)" does not end a bad url.
    void bad_url(Token& t) {
        t.type = TokenType::BadUrl;
        while (has(i_)) {
            if (s_[i_] == ')') {
                ++i_;
                return;
            }
            if (valid_escape(i_)) {
                ++i_;
                std::string ignored;
                read_escape(ignored);
            } else {
                ++i_;
            }
        }
    }

    void read_string(Token& t, char quote) {
        t.type = TokenType::String;
        while (has(i_)) {
            const char c = s_[i_];
            if (c == quote) {
                ++i_;
                return;
            }
            // A bare newline ends the string as BadString without being consumed, so it becomes
            // the next whitespace token.
            if (is_newline(c)) {
                t.type = TokenType::BadString;
                return;
            }
            ++i_;
            if (c != '\\') {
                t.value += c;
            } else if (has(i_)) {
                // A backslash before a newline continues the line and adds nothing; a backslash as
                // the last byte adds nothing either.
                if (is_newline(s_[i_])) {
                    if (s_[i_] == '\r' && at(i_ + 1) == '\n') ++i_;
                    ++i_;
                } else {
                    read_escape(t.value);
                }
            }
        }
    }

    void delim(Token& t) {
        // One whole UTF-8 character, so a message shows what was typed.
        t.type = TokenType::Delim;
        ++i_;
        while (has(i_) && (static_cast<unsigned char>(s_[i_]) & 0xC0) == 0x80) ++i_;
    }

    void read(Token& t) {
        const char c = s_[i_];
        if (is_space(c)) {
            t.type = TokenType::Whitespace;
            while (has(i_) && is_space(s_[i_])) ++i_;
            return;
        }
        switch (c) {
            case '"':
            case '\'': ++i_; return read_string(t, c);
            case '#':
                // Because name characters include digits, "#123" is a Hash too, with value "123".
                if (has(i_ + 1) && (is_name(s_[i_ + 1]) || valid_escape(i_ + 1))) {
                    ++i_;
                    t.type = TokenType::Hash;
                    return read_name(t.value);
                }
                return delim(t);
            case '(':
                ++i_;
                t.type = TokenType::OpenParen;
                return;
            case ')':
                ++i_;
                t.type = TokenType::CloseParen;
                return;
            case '[':
                ++i_;
                t.type = TokenType::OpenSquare;
                return;
            case ']':
                ++i_;
                t.type = TokenType::CloseSquare;
                return;
            case '{':
                ++i_;
                t.type = TokenType::OpenCurly;
                return;
            case '}':
                ++i_;
                t.type = TokenType::CloseCurly;
                return;
            case ',':
                ++i_;
                t.type = TokenType::Comma;
                return;
            case ':':
                ++i_;
                t.type = TokenType::Colon;
                return;
            case ';':
                ++i_;
                t.type = TokenType::Semicolon;
                return;
            case '+':
            case '.':
                if (starts_number(i_)) return read_numeric(t);
                return delim(t);
            case '-':
                if (starts_number(i_)) return read_numeric(t);
                // Checked before the identifier test, which would otherwise read "--" as an ident
                // and leave ">" as a delim.
                if (at(i_ + 1) == '-' && at(i_ + 2) == '>') {
                    i_ += 3;
                    t.type = TokenType::Cdc;
                    return;
                }
                if (starts_ident(i_)) return read_ident_like(t);
                return delim(t);
            case '<':
                // substr stops at the end of the text, so a short tail just fails the comparison.
                if (s_.substr(i_, 4) == "<!--") {
                    i_ += 4;
                    t.type = TokenType::Cdo;
                    return;
                }
                return delim(t);
            case '@':
                if (starts_ident(i_ + 1)) {
                    ++i_;
                    t.type = TokenType::AtKeyword;
                    return read_name(t.value);
                }
                return delim(t);
            case '\\':
                // A backslash before a newline does not start an identifier and stays a delim.
                if (valid_escape(i_)) return read_ident_like(t);
                return delim(t);
            default: break;
        }
        if (is_digit(c)) return read_numeric(t);
        if (is_name_start(c)) return read_ident_like(t);
        delim(t);
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Function and OpenParen both close with a parenthesis, so they share the default branch.
TokenType closer_of(TokenType open) {
    switch (open) {
        case TokenType::OpenSquare: return TokenType::CloseSquare;
        case TokenType::OpenCurly: return TokenType::CloseCurly;
        default: return TokenType::CloseParen;
    }
}

bool opens(TokenType t) {
    return t == TokenType::Function || t == TokenType::OpenParen || t == TokenType::OpenSquare ||
           t == TokenType::OpenCurly;
}

}  // namespace

// out is reused: existing elements are overwritten and the list is cut to the token count at the
// end. A closer counts only when it matches the innermost open token, so in "(]" the "]" stays an
// ordinary token and "(" stays open.
bool Tokenize(std::string_view text, std::vector<Token>& out, std::string* error) {
    Tokenizer tz(text);
    std::size_t n = 0;
    // Indices of the open functions and blocks, innermost last; bounded.
    std::size_t open[kMaxNesting];
    int depth = 0;
    for (;;) {
        // The slot added for a failed next() is removed by the final resize.
        if (n == out.size()) out.emplace_back();
        Token& t = out[n];
        if (!tz.next(t)) break;
        if (opens(t.type)) {
            if (depth == kMaxNesting) {
                // The cut list keeps the opener that went too deep as its last token.
                out.resize(n + 1);
                if (error) *error = "functions and brackets nested more than " + std::to_string(kMaxNesting) + " deep";
                return false;
            }
            open[depth++] = n;
        } else if (depth > 0 && t.type == closer_of(out[open[depth - 1]].type)) {
            out[open[--depth]].close = n;
        }
        ++n;
    }
    out.resize(n);
    while (depth > 0) out[open[--depth]].close = n;
    return true;
}

// The index just after the component that starts at i. For the tokens "f(", "1", ")"
// ComponentEnd(0) is 3 and ComponentEnd(1) is 2; an unclosed opener reaches the end.
std::size_t ComponentEnd(const std::vector<Token>& tokens, std::size_t i) {
    if (i >= tokens.size()) return tokens.size();
    if (!opens(tokens[i].type)) return i + 1;
    return std::min(tokens[i].close + 1, tokens.size());
}

// Spans from the start of tokens[from] to the end of tokens[to-1] in the source, so comments
// between the tokens are included; to is clamped to the token count.
std::string_view TextOf(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
    if (from >= to || from >= tokens.size()) return {};
    const std::string_view last = tokens[std::min(to, tokens.size()) - 1].text;
    const char* begin = tokens[from].text.data();
    return {begin, static_cast<std::size_t>(last.data() + last.size() - begin)};
}

// Only text is lowered, so lower_keyword must already be lower case; letters outside ASCII must
// match exactly.
bool KeywordIs(std::string_view text, std::string_view lower_keyword) {
    if (text.size() != lower_keyword.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ascii_lower(text[i]) != lower_keyword[i]) return false;
    return true;
}

}  // namespace pm::css
