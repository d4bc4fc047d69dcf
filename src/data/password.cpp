/*
 * Prepares, hashes, checks and generates passwords with libsodium. Neither hashing nor checking
 * normalises its input, so callers must pass both through `normalisedPassword` for case and outer
 * spaces not to matter. An empty password is stored as an empty text and matches nothing else.
 */
#include "data/password.h"

#include "data/words.h"

#include <QRegularExpression>

#include <sodium.h>

#include <new>
#include <stdexcept>

namespace korvale {
namespace {

void startSodium()
{
    // Calling this again is fine: the library returns 1 when already started, and only a negative
    // result is a failure.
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
    // The library draws a new salt each time, so one password gives different texts and two hashes
    // cannot be compared directly. It fails when it cannot get the memory it needs.
    if (crypto_pwhash_str(hash, bytes.constData(), std::size_t(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& password, const QString& stored, const dbf::TableBase& table)
{
    if (password.isEmpty() || stored.isEmpty())
        return password.isEmpty() && stored.isEmpty();
    // The form that the library writes and reads: variant, version (which may be left out), memory in kibibytes,
    // passes and lanes, then the salt and the hash.
    static const QRegularExpression form(R"(^\$argon2id?\$(?:v=\d+\$)?m=(\d+),t=(\d+),p=(\d+)\$)");
    const QRegularExpressionMatch parameters = form.match(stored);
    if (!parameters.hasMatch())
        return false;
    // A number too long to be read counts as above the limit.
    const auto above = [&](int rank, unsigned long long most) {
        bool read = false;
        const unsigned long long value = parameters.captured(rank).toULongLong(&read);
        return !read || value > most;
    };
    const unsigned long long kibibytes = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
    const unsigned long long passes = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    // The cost is read from the stored text, so it is tested before the library spends that memory
    // and time.
    if (above(1, kibibytes) || above(2, passes) || above(3, 1)) {
        bool read = false;
        const unsigned long long memory = parameters.captured(1).toULongLong(&read);
        // Rounded up, so that 65537 KiB reads as 65 Mio and not as the permitted 64.
        const QString asked =
            read ? QString::number(memory / 1024 + (memory % 1024 != 0)) + " Mio" : parameters.captured(1) + " Kio";
        throw dbf::Error(table.path(),
                         QString("un mot de passe y est enregistré dont la vérification demanderait %1 de "
                                 "mémoire, %2 passes et %3 voie(s), au-delà de ce que Korvale écrit "
                                 "(%4 Mio, %5 passes, 1 voie) ; il est refusé sans être vérifié")
                             .arg(asked, parameters.captured(2), parameters.captured(3))
                             .arg(kibibytes / 1024)
                             .arg(passes)
                             .toStdString());
    }
    startSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), std::size_t(bytes.size())) == 0;
}

QString randomPassword()
{
    startSodium();
    // Leaves out I, L, O, 0 and 1, which are easily confused. Capitals and digits alone come
    // through `normalisedPassword` unchanged.
    const QString alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    QString password;
    while (password.size() < 10)
        password += alphabet[randombytes_uniform(uint32_t(alphabet.size()))];
    return password;
}

} // namespace korvale
