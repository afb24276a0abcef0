/*
 * Keeps a proportional line height on a text document: a new document, a new factor or an edit
 * each lead to apply, which rewrites the block format.
 */
#include "text_line_height.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace corvel::ui {

void TextLineHeight::setDocument(QQuickTextDocument* document)
{
    if (m_document == document)
        return;
    // Otherwise edits to the former document would still call apply.
    if (m_text)
        disconnect(m_text, nullptr, this, nullptr);
    m_document = document;
    m_text = document ? document->textDocument() : nullptr;
    if (m_text)
        connect(m_text, &QTextDocument::contentsChanged, this, &TextLineHeight::apply);
    apply();
    emit documentChanged();
}

void TextLineHeight::setFactor(qreal factor)
{
    if (qFuzzyCompare(m_factor, factor))
        return;
    m_factor = factor;
    apply();
    emit factorChanged();
}

void TextLineHeight::apply()
{
    // Changing the block format changes the contents again; one pass is enough.
    if (!m_text || m_applying)
        return;
    m_applying = true;
    QTextCursor cursor(m_text);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // The height is a percentage: a factor of 1.5 becomes 150. Merging leaves the blocks' other
    // properties alone.
    format.setLineHeight(m_factor * 100.0, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
    m_applying = false;
}

}  // namespace corvel::ui
