/*
 * Gives fuzz targets a way to turn a broken property into a crash, and a recursive-descent check
 * of JSON syntax that builds no values. The reader's methods share one cursor into the text: each
 * consumes what it recognises and returns false at the first mismatch, which ends the whole check.
 * The cursor is not rewound, so a reader serves for a single call of valid().
 */
#pragma once

// Shared pieces of the fuzz targets: a property check that stops the run with a
// message, and a strict JSON reader to prove a text is valid JSON.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace corvel::fuzz {

// A broken property is a finding: print it and abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition, what)                                                          \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)

// The view does not own the bytes and has no terminating null, so it must not outlive the buffer.
inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Strict JSON (RFC 8259) check: one value, nothing after it but white space.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    bool valid()
    {
        skipSpace();
        if (!value(0))
            return false;
        skipSpace();
        return m_pos == m_text.size();
    }

private:
    // Expects white space to be skipped already. The depth limit bounds the recursion, so long
    // runs of brackets cannot exhaust the stack: 65 nested arrays pass (depths 0 to 64), a 66th is
    // refused.
    bool value(int depth)
    {
        if (depth > 64 || m_pos >= m_text.size())
            return false;
        switch (m_text[m_pos]) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }
    bool object(int depth)
    {
        ++m_pos;
        skipSpace();
        // An empty object is accepted only here. After a comma the loop demands another key, so
        // {"a":1,} fails.
        if (take('}'))
            return true;
        for (;;) {
            skipSpace();
            if (!string())
                return false;
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (take('}'))
                return true;
            if (!take(','))
                return false;
        }
    }
    bool array(int depth)
    {
        ++m_pos;
        skipSpace();
        if (take(']'))
            return true;
        for (;;) {
            skipSpace();
            // A trailing comma fails here: in [1,] the closing bracket reaches number(), which
            // finds no digit.
            if (!value(depth + 1))
                return false;
            skipSpace();
            if (take(']'))
                return true;
            if (!take(','))
                return false;
        }
    }
    bool string()
    {
        if (!take('"'))
            return false;
        while (m_pos < m_text.size()) {
            // Unsigned, because bytes from 0x80 up could be negative as plain char and be mistaken
            // for control characters below.
            const auto c = static_cast<unsigned char>(m_text[m_pos++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_pos >= m_text.size())
                    return false;
                const char e = m_text[m_pos++];
                if (e == 'u') {
                    // The bounds test comes first in the condition, so an escape cut off by the
                    // end of the text is refused without reading past it.
                    for (int i = 0; i < 4; ++i)
                        if (m_pos >= m_text.size() || !std::isxdigit(static_cast<unsigned char>(m_text[m_pos++])))
                            return false;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool number()
    {
        const std::size_t start = m_pos;
        take('-');
        // A leading zero ends the integer part. For 01 the 1 stays unread, and the caller rejects
        // it as trailing text.
        if (take('0')) {
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            // Takes at most one sign, so 1e+-2 fails for want of digits.
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        return m_pos > start;
    }
    bool digits()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
            ++m_pos;
        return m_pos > start;
    }
    bool literal(std::string_view word)
    {
        // substr shortens itself at the end of the text, so "tru" simply compares unequal.
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }
    bool take(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void skipSpace()
    {
        // Only the four JSON space characters count; std::isspace would also let form feeds and
        // vertical tabs through.
        while (m_pos < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_pos]) != std::string_view::npos)
            ++m_pos;
    }

    std::string_view m_text;
    // Never exceeds the text's size, which keeps the substr call in literal() from throwing.
    std::size_t m_pos = 0;
};

}  // namespace corvel::fuzz
