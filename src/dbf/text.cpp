/*
 * Converts between code page 1252 bytes and Qt characters, relying both ways on character().
 */
#include "dbf/text.h"

namespace dbf {

int byteOf(QChar c)
{
    if (c.unicode() < 0x100 && character(char(c.unicode())) == c.unicode())
        return c.unicode();
    // The euro sign lies above 0xFF, so the first test misses it and this loop finds 0x80.
    for (int code = 0x80; code < 0xA0; ++code)
        if (character(char(code)) == c.unicode())
            return code;
    return -1;
}

QString Text::toString() const
{
    const std::string_view stored = bytes();
    if (stored.empty())
        return {};
    QString text(qsizetype(stored.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : stored)
        *out++ = character(byte);
    return text;
}

} // namespace dbf
