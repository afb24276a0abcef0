#pragma once

// Conversions at the boundary between the Qt-free core (UTF-8 std::string) and Qt.

#include <QColor>
#include <QString>
#include <QTextBoundaryFinder>

#include <cstdint>
#include <optional>
#include <string>

namespace corvel::ui {

inline QString q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string s(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

inline QString q(const std::optional<std::string>& s, const QString& fallback = {})
{
    return s ? q(*s) : fallback;
}

inline QColor argb(std::uint32_t value)
{
    return QColor::fromRgba(value);
}

// First character of a name for an avatar ("U" when empty), as a reader sees it: a
// whole grapheme cluster, so an accent typed as a combining mark, a flag or a family
// emoji stays whole.
inline QString initialOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("U");
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = graphemes.toNextBoundary();
    return name.left(end > 0 ? end : 1);
}

}  // namespace corvel::ui
