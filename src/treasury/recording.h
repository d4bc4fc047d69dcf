// What the recording rules of this folder are made of.
#pragma once

#include "data/ledger.h"

namespace korvale::treasury {

inline Verdict refuseIf(bool wrong, const QString& title, const QString& text)
{
    return wrong ? Verdict(Refusal{title, text}) : Verdict();
}

inline Verdict firstOf(std::initializer_list<Verdict> checks)
{
    for (const Verdict& verdict : checks)
        if (verdict)
            return verdict;
    return {};
}

/// Answers the first refusal; when there is none, commits the writes, which record what `recording` names.
inline Verdict commitUnless(Books& books, const QString& recording, std::initializer_list<Verdict> checks,
                            const std::function<void()>& writes)
{
    const Verdict verdict = firstOf(checks);
    if (!verdict)
        books.commit(recording.toStdString(), writes);
    return verdict;
}

/// Today's movement of a box, by the current user.
inline CashEntry boxEntry(const Books& books, const QString& op, const QString& box, Money amount, const QString& text)
{
    return {.date = today(), .op = op, .des = text, .mont = amount, .uti = currentUser(books), .caisse = box};
}

} // namespace korvale::treasury
