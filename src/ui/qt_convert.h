#pragma once

// Conversions at the boundary between the Qt-free core (UTF-8 std::string) and Qt.

#include <QColor>
#include <QString>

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

// First character of a name for an avatar ("U" when empty); keeps a surrogate pair whole.
inline QString initialOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("U");
    if (name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate())
        return name.left(2);
    return name.left(1);
}

}  // namespace corvel::ui
