#include "theme_tokens.h"

#include "qt_convert.h"

#include <QEasingCurve>
#include <QFontDatabase>
#include <QVariantAnimation>
#include <algorithm>

namespace corvel::ui {
namespace {

// Straight blend of each channel; the ends are returned as they are, so a theme at
// rest shows its colours exactly.
QColor lerp(const QColor& a, const QColor& b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t <= 0.0)
        return a;
    if (t >= 1.0)
        return b;
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor at(const theme::TokenPair& pair, qreal t)
{
    return lerp(argb(pair.light), argb(pair.dark), t);
}

// The family of a font in the resources. An icon font that does not load would show
// its ligature names as words, so that is said once.
QString loadFontFamily(const QString& resource)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
    if (families.isEmpty()) {
        qWarning("Theme: the font %s could not be loaded", qPrintable(resource));
        return {};
    }
    return families.constFirst();
}

const QString kIconFontResource = QStringLiteral(":/CorvelPms/fonts/MaterialIcons.ttf");
const QString kOutlinedIconFontResource = QStringLiteral(":/CorvelPms/fonts/MaterialIconsOutlined.woff");

}  // namespace

void reloadFonts()
{
    // Dropping the program's fonts makes the toolkit forget every family it has
    // enumerated, the system's included; the next lookup reads the installed fonts
    // as they are now, and the text of every window is laid out again. The
    // program's own fonts come back under the same family names.
    QFontDatabase::removeAllApplicationFonts();
    loadFontFamily(kIconFontResource);
    loadFontFamily(kOutlinedIconFontResource);
}

ToneColors::ToneColors(theme::Tone tone, QObject* parent) : QObject(parent), m_pairs(theme::toneColours(tone))
{
    update(0);
}

void ToneColors::update(qreal t)
{
    m_color = at(m_pairs.color, t);
    m_text = at(m_pairs.text, t);
    m_fill = at(m_pairs.fill, t);
    m_softFill = at(m_pairs.softFill, t);
    m_mark = at(m_pairs.mark, t);
    m_tint = at(m_pairs.tint, t);
    m_textTint = at(m_pairs.textTint, t);
    m_glaze = at(m_pairs.glaze, t);
    m_wash = at(m_pairs.wash, t);
    m_outline = at(m_pairs.outline, t);
    emit changed();
}

ThemeTokens::ThemeTokens(QObject* parent) : QObject(parent)
{
    for (std::size_t i = 0; i < kTokenCount; ++i) {
        m_pairs[i] = theme::tokenPair(static_cast<theme::Token>(i));
        m_colours[i] = at(m_pairs[i], 0);
    }
    for (std::size_t i = 0; i < m_tones.size(); ++i)
        m_tones[i] = new ToneColors(static_cast<theme::Tone>(i), this);

    m_switch = new QVariantAnimation(this);
    m_switch->setDuration(200);
    m_switch->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_switch, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setT(value.toReal()); });
}

void ThemeTokens::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    m_switch->stop();
    m_switch->setStartValue(m_t);
    m_switch->setEndValue(dark ? 1.0 : 0.0);
    m_switch->start();
}

void ThemeTokens::setT(qreal t)
{
    if (t == m_t)
        return;
    m_t = t;
    for (std::size_t i = 0; i < kTokenCount; ++i)
        m_colours[i] = at(m_pairs[i], t);
    for (ToneColors* tone : m_tones)
        tone->update(t);
    emit changed();
}

QString ThemeTokens::iconFont() const
{
    // Loaded once for the process; every engine's Theme shares the family.
    static const QString family = loadFontFamily(kIconFontResource);
    return family;
}

QString ThemeTokens::outlinedIconFont() const
{
    static const QString family = loadFontFamily(kOutlinedIconFontResource);
    return family;
}

ToneColors* ThemeTokens::tone(int tone) const
{
    if (tone < 0 || tone >= int(m_tones.size()))
        return m_tones[0];
    return m_tones[std::size_t(tone)];
}

ToneColors* ThemeTokens::status(const QString& word) const
{
    return tone(int(theme::statusTone(word.toStdString())));
}

QColor ThemeTokens::alpha(const QColor& color, qreal opacity) const
{
    return argb(theme::withOpacity(color.rgba(), opacity));
}

QColor ThemeTokens::glazeOf(const QColor& color) const
{
    return argb(theme::withOpacity(color.rgba(), theme::kGlazeOpacity));
}

QColor ThemeTokens::washOf(const QColor& color) const
{
    return argb(theme::withOpacity(color.rgba(), theme::kWashOpacity));
}

}  // namespace corvel::ui
