#pragma once

#include <QFontDatabase>
#include <QString>

namespace corvel::ui {

// The platform's fixed-pitch family, for keys, addresses and code.
inline QString monospaceFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace corvel::ui
