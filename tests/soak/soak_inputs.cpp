/*
 * Supplies the random values for a soak run: numbers, yes/no decisions and texts for input fields.
 * The fixed pools and small generators feed randomInput, which first chooses a category by the
 * field's kind and then an entry or generator in it. The draws here come from the caller's Rng, so
 * the sequence of calls decides the result, and one extra draw shifts those after it. describeText
 * draws nothing and turns a text into printable ASCII.
 */
#include "soak_inputs.h"

#include <QList>

#include <array>

namespace corvel::soak {
namespace {

const std::array kMarkup = {
    QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\"><b>b</b>"),
    QStringLiteral("<a href=\"file:///etc/passwd\">link</a><script>alert(1)</script>"),
    QStringLiteral("<font color=\"red\" size=\"72\">BIG</font><br><hr>"),
    QStringLiteral("&amp;&lt;&gt;&#x202E;&nbsp;"),
    QStringLiteral("%1 %2 %n %s %d {0} ${name} \\n \\t"),
    QStringLiteral("Robert'); DROP TABLE guests;--"),
    QStringLiteral("<style>*{display:none}</style><img src=x onerror=alert(1)>"),
};

// One entry wraps Latin letters in U+202E and U+202C, which reverse their display order without
// changing the stored text.
const std::array kRightToLeft = {
    QStringLiteral("مرحبا بكم في الفندق"),
    QStringLiteral("שלום, חדר 101 מוכן"),
    QStringLiteral("فاطمة الزهراء 42"),
    QStringLiteral("abc \u202Eevil\u202C def"),
    QStringLiteral("דוד בן-גוריון ‏123‎"),
};

// One visible symbol here can span many UTF-16 units, through joiners, flag pairs or stacked
// combining marks.
const std::array kEmoji = {
    QStringLiteral("😀🏨🛎️"),
    QStringLiteral("👨‍👩‍👧‍👦 family suite"),
    QStringLiteral("🇬🇧🇯🇵🏳️‍🌈"),
    QStringLiteral("Zoë 💳 ₿ €100"),
    QStringLiteral("e\u0301\u0301\u0301\u0301 Z\u0335\u0336a\u0337l\u0338g\u0334o"),
};

// Values at the edges of double: 1.8e308 and 1e309 exceed its largest finite value, 4.9e-324 is
// about its smallest, and 1e-400 is too small to represent.
const std::array kOddNumbers = {
    QStringLiteral("1e308"),
    QStringLiteral("-1e308"),
    QStringLiteral("1.7976931348623157e308"),
    QStringLiteral("1.8e308"),
    QStringLiteral("1e309"),
    QStringLiteral("99999999999999999999"),
    QStringLiteral("-99999999999999999999"),
    QStringLiteral("4.9e-324"),
    QStringLiteral("1e-400"),
    QStringLiteral("-1"),
    QStringLiteral("-0"),
    QStringLiteral("0"),
    QStringLiteral("0.00"),
    QStringLiteral("0.001"),
    QStringLiteral("0.005"),
    QStringLiteral("nan"),
    QStringLiteral("NaN"),
    QStringLiteral("-nan"),
    QStringLiteral("inf"),
    QStringLiteral("-inf"),
    QStringLiteral("Infinity"),
    QStringLiteral("0x1p10"),
    QStringLiteral("1,000.50"),
    QStringLiteral(" 12.5 "),
    QStringLiteral("12.5.6"),
    QStringLiteral("1e"),
    QStringLiteral("+"),
    QStringLiteral("٣٤٥"),
    QStringLiteral("１２３"),
};

// Characters of a long random text: every script the console might meet.
const QString kAlphabet = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-_@+'\"!?/\\()[]{}<>&;:#%*=~"
    "äöüßéèçñøåÆŒ€£¥©®™°±µ"
    "אבגדהוזחטיכלמנסעפצקרשת"
    "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
    "中文字符测试日本語カタカナ한국어"
    "\u200B\u200D\u200E\u200F\u00AD\u2028\uFEFF");

// The result has at least `length` UTF-16 units. It can run over, because an emoji entry is
// appended whole.
QString longText(Rng& rng, int length)
{
    QString out;
    out.reserve(length + 8);
    while (out.size() < length) {
        if (chance(rng, 0.03)) {
            out += kEmoji[pick(rng, int(kEmoji.size()))];
            continue;
        }
        // Takes a single UTF-16 unit, so characters that need a surrogate pair belong in kEmoji,
        // not in kAlphabet, or they would be split in half.
        out += kAlphabet.at(pick(rng, int(kAlphabet.size())));
    }
    return out;
}

// Joins one to four words, repeats allowed. The entry of two spaces gives runs of blanks, also at
// the start or end.
QString plainWords(Rng& rng)
{
    static const std::array words = {"Grand",       "suite", "late", "check",  "Ana",   "O'Neil", "guest@example.com",
                                     "+44 20 7946", "room",  "VIP",  "Müller", "night", "bar",    "  "};
    QString out;
    const int n = 1 + pick(rng, 4);
    for (int i = 0; i < n; ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::fromUtf8(words[pick(rng, int(words.size()))]);
    }
    return out;
}

QString goodAmount(Rng& rng)
{
    // Cents or whole units, from small change to a big bill.
    const int cents = 1 + pick(rng, 500000);
    // Integer division drops the cents: 12345 gives "123" here and "123.45" below.
    if (chance(rng, 0.3))
        return QString::number(cents / 100);
    return QString::number(cents / 100.0, 'f', 2);
}

}  // namespace

int pick(Rng& rng, int n)
{
    // Both bounds of the distribution are inclusive, hence n - 1; with n = 0 the range would be
    // invalid.
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

bool chance(Rng& rng, double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p;
}

QString randomInput(Rng& rng, FieldKind kind)
{
    // Of ten equal draws, four give a good amount, three an odd number and one nothing; the last
    // two fall through to the mix for text fields.
    if (kind == FieldKind::Amount) {
        switch (pick(rng, 10)) {
        case 0:
        case 1:
        case 2:
        case 3: return goodAmount(rng);
        case 4:
        case 5:
        case 6: return kOddNumbers[pick(rng, int(kOddNumbers.size()))];
        case 7: return QString();
        default: break;  // now and then anything at all
        }
    }
    switch (pick(rng, 9)) {
    case 0: return QString();
    case 1: return longText(rng, 200 + pick(rng, 500));
    case 2: return kEmoji[pick(rng, int(kEmoji.size()))];
    case 3: return kRightToLeft[pick(rng, int(kRightToLeft.size()))];
    case 4: return kMarkup[pick(rng, int(kMarkup.size()))];
    case 5: return kOddNumbers[pick(rng, int(kOddNumbers.size()))];
    case 6: return longText(rng, 1 + pick(rng, 30));
    default: return plainWords(rng);
    }
}

QString describeText(const QString& text)
{
    constexpr int kShown = 48;
    QString out = QStringLiteral("\"");
    const QList<uint> codePoints = text.left(kShown).toUcs4();
    for (const uint c : codePoints) {
        if (c == '"' || c == '\\')
            out += QLatin1Char('\\') + QChar(char16_t(c));
        else if (c >= 0x20 && c < 0x7F)
            out += QChar(char16_t(c));
        else
            out += QStringLiteral("\\u{%1}").arg(c, 0, 16);
    }
    out += QLatin1Char('"');
    if (text.size() > kShown)
        out += QStringLiteral("... (%1 UTF-16 units)").arg(text.size());
    return out;
}

}  // namespace corvel::soak
