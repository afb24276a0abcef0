/*
 * Flattens text to a single line and keeps a cursor in step with it, both as a plain function and
 * as a Qt validator. The validator rewrites the field's text in place first, then lets an optional
 * second validator judge or fix the result, and passes that validator's changed signal on as its
 * own.
 */
#include "one_line_text.h"

#include <algorithm>

namespace corvel::ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

QString oneLineText(const QString& text, int* cursor)
{
    // Without a break the cursor is left exactly as given, even when it lies outside the text.
    const auto first = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    if (first == text.cend())
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    // For "a\r\nb" with the cursor at 2, the pair becomes one space, the skip reaches position 2
    // and the new cursor is 2, before "b".
    const qsizetype at = cursor ? std::clamp<qsizetype>(*cursor, 0, size) : -1;
    qsizetype newCursor = -1;
    for (qsizetype i = 0; i < size; ++i) {
        if (i == at)
            newCursor = out.size();
        const QChar c = text.at(i);
        if (!isLineBreak(c)) {
            out.append(c);
            continue;
        }
        out.append(u' ');
        // "\r\n" is one break; a cursor between the two follows the space.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') {
            ++i;
            if (i == at)
                newCursor = out.size();
        }
    }
    // A cursor at the very end is not met inside the loop, so it falls back to the length of the
    // result.
    if (cursor)
        *cursor = int(newCursor < 0 ? out.size() : newCursor);
    return out;
}

void OneLineValidator::setNext(QValidator* next)
{
    if (m_next == next)
        return;
    if (m_next)
        disconnect(m_next, &QValidator::changed, this, &QValidator::changed);
    m_next = next;
    if (m_next)
        connect(m_next, &QValidator::changed, this, &QValidator::changed);
    emit nextChanged();
    emit changed();
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    input = oneLineText(input, &pos);
    return m_next ? m_next->validate(input, pos) : Acceptable;
}

void OneLineValidator::fixup(QString& input) const
{
    input = oneLineText(input);
    if (m_next)
        m_next->fixup(input);
}

}  // namespace corvel::ui
