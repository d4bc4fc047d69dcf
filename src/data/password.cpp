#include "data/password.h"

#include "data/words.h"

#include <sodium.h>

#include <new>
#include <stdexcept>

namespace korvale {
namespace {

void startSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
}

} // namespace

QString normalisedPassword(const QString& typed)
{
    return upper(typed.trimmed());
}

QString hashPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    startSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), std::size_t(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& password, const QString& stored)
{
    if (password.isEmpty() || stored.isEmpty())
        return password.isEmpty() && stored.isEmpty();
    startSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), std::size_t(bytes.size())) == 0;
}

QString randomPassword()
{
    startSodium();
    const QString alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    QString password;
    while (password.size() < 10)
        password += alphabet[randombytes_uniform(uint32_t(alphabet.size()))];
    return password;
}

} // namespace korvale
