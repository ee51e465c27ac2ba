#pragma once
// Property checks for the fuzz harnesses: a broken property prints what broke and aborts, so
// libFuzzer keeps the input that broke it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzzing {

[[noreturn]] inline void property_failed(const char* expression, const std::string& detail,
                                         const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, expression,
                 detail.c_str());
    std::abort();
}

// Reads the fuzz input front to back: typed values first, whatever is left as text.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    double raw_double() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::uint32_t number(std::uint32_t below) {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n = (n << 8) | byte();
        return below == 0 ? n : n % below;
    }
    std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Shows a text with its unprintable bytes escaped, for the failure message.
inline std::string shown(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "\"";
}

// Digits without a leading zero; "0" itself only when zero_allowed.
inline bool whole_number(std::string_view text, bool zero_allowed) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    if (text[0] == '0')
        return zero_allowed && text.size() == 1;
    return true;
}

inline std::string number_text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

} // namespace fuzzing

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzzing::property_failed(#condition, (detail), __FILE__, __LINE__);                  \
    } while (0)
