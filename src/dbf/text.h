#pragma once

#include <QString>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace dbf {

/// The character that a byte of code page 1252 stands for.
inline char16_t character(char byte)
{
    static constexpr char16_t special[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
    const auto code = static_cast<unsigned char>(byte);
    return (code & 0xE0) == 0x80 ? special[code - 0x80] : code;
}

/// The byte of a character in code page 1252, or -1 when it has none.
int byteOf(QChar c);

inline bool isBlank(std::string_view bytes)
{
    std::size_t i = 0;
    for (std::uint64_t eight = 0; i + 8 <= bytes.size(); i += 8) {
        std::memcpy(&eight, bytes.data() + i, 8);
        if (eight != 0x2020202020202020)
            return false;
    }
    return bytes.find_first_not_of(' ', i) == std::string_view::npos;
}

/// A text field where it lies in the block being scanned. Comparisons are exact, ignore trailing blanks and copy
/// nothing.
class Text {
public:
    explicit Text(std::string_view padded) : padded_(padded) {}

    /// The stored bytes without their trailing blanks: a cheap key for a hash table.
    std::string_view bytes() const
    {
        std::string_view kept = padded_;
        while (kept.size() >= 8 && isBlank(kept.substr(kept.size() - 8, 8)))
            kept.remove_suffix(8);
        return kept.substr(0, kept.find_last_not_of(' ') + 1);
    }

    QString toString() const;
    operator QString() const { return toString(); }

    bool isEmpty() const { return isBlank(padded_); }

    /// Without its leading blanks either.
    Text trimmed() const
    {
        if (padded_.empty() || padded_.front() != ' ')
            return *this;
        return Text(isEmpty() ? std::string_view() : padded_.substr(padded_.find_first_not_of(' ')));
    }

    bool startsWith(QStringView start) const
    {
        if (std::size_t(start.size()) > padded_.size())
            return false;
        for (qsizetype i = 0; i < start.size(); ++i)
            if (character(padded_[std::size_t(i)]) != start[i].unicode())
                return false;
        return true;
    }

    bool operator==(const QString& text) const
    {
        QStringView wanted = text;
        while (wanted.endsWith(u' '))
            wanted.chop(1);
        return startsWith(wanted) && isBlank(padded_.substr(std::size_t(wanted.size())));
    }

private:
    std::string_view padded_;
};

} // namespace dbf
