#include "data/words.h"

#include "dbf/text.h"

namespace korvale {

QString upper(QString text)
{
    for (QChar& c : text)
        if (dbf::byteOf(c.toUpper()) >= 0)
            c = c.toUpper();
    return text;
}

} // namespace korvale
